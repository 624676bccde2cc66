#include "AdsFixture.h"

#include "ads/ADTools.h"
#include "ads/ShowADManager.h"
#include "ads/TouchDetection.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Camera.h"
#include "support/TestPanelTemplate.h"

namespace {

class TouchTest : public AdsFixture {
protected:
    TouchTest() { registerTestPanelTemplate(engine); }
    TouchDetection& addDetector() { return engine.createRoot("Touch").addComponent<TouchDetection>(); }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(1.0f / 60);
    }
    void camera(const std::string& name, float z) {
        engine::SceneObject& o = engine.createRoot(name);
        o.transform().setPosition({0, 0, z});
        o.addComponent<physics::Camera>();
    }
    void touchAt(engine::Vec2 world) {
        engine.input().queuePointer({engine::PointerInput::Type::Down, engine.viewport().worldToScreen(world)});
        frames();
        engine.input().queuePointer({engine::PointerInput::Type::Up, engine.viewport().worldToScreen(world)});
        frames();
    }
};

TEST_F(TouchTest, EachTouchReportsWhatEveryCameraHitAndDecidesForIt) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, float>> cameras;
        engine::Vec2 at;
        std::string report;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"nothing under the touch", {{"Main", -5}}, {300, 300}, "1你点击到了这些按钮：\n", {}},
        {"no camera at all", {}, {0, 0}, "1你点击到了这些按钮：\n", {}},
        {"one camera", {{"Main", -5}}, {0, 0}, "1你点击到了这些按钮：\nCube;\n", {"ShowADOnAnyWhere"}},
        {"two cameras see it twice", {{"Main", -5}, {"Second", -1}}, {0, 0}, "1你点击到了这些按钮：\nCube;\nCube;\n",
         {"ShowADOnAnyWhere", "ShowADOnAnyWhere"}},
        {"farther than the ray", {{"Far", -10.5f}}, {0, 0}, "1你点击到了这些按钮：\n", {}},
    };
    for (const Case& c : cases) {
        engine::Engine fresh;
        fresh.setSettings(&store);
        fresh.setHostProvider([this]() -> host::HostActivity* { return &scriptHost; });
        registerTestPanelTemplate(fresh);
        const TouchDetection& detector = fresh.createRoot("Touch").addComponent<TouchDetection>();
        for (const auto& [name, z] : c.cameras) {
            engine::SceneObject& o = fresh.createRoot(name);
            o.transform().setPosition({0, 0, z});
            o.addComponent<physics::Camera>();
        }
        engine::SceneObject& target = fresh.createRoot("Cube");
        target.addComponent<physics::BoxCollider2D>().size = {100, 100};
        scriptHost.clearCalls();
        fresh.input().queuePointer({engine::PointerInput::Type::Down, fresh.viewport().worldToScreen(c.at)});
        fresh.frame(1.0f / 60);
        EXPECT_EQ(testPanelText(fresh), c.report) << c.what;
        EXPECT_EQ(hostMethods(), c.calls) << c.what;
        EXPECT_EQ(detector.n, 1) << c.what;
    }
}

TEST_F(TouchTest, TouchesCountUpAndKeysReportCamerasAndCloseThePanel) {
    const TouchDetection* touch = &addDetector();
    camera("Main", -5);
    camera("Ui", -2);
    touchAt({0, 0});
    touchAt({0, 0});
    EXPECT_EQ(touch->n, 2);
    EXPECT_EQ(testPanelText(engine), "2你点击到了这些按钮：\n");

    engine.input().setKey(*engine::keyFromName("P"), true);
    frames();
    engine.input().setKey(*engine::keyFromName("P"), false);
    frames(70);
    EXPECT_EQ(testPanelText(engine), "正在使用的摄像机们为：\nMain;Ui;");
    EXPECT_EQ(log.count("Camera 1 Name:Main"), 1);
    EXPECT_EQ(log.count("Camera 2 Name:Ui"), 1);
    EXPECT_TRUE(testPanel(engine)._openPanel);
    engine.input().setKey(*engine::keyFromName("L"), true);
    frames(70);
    EXPECT_FALSE(testPanel(engine)._openPanel);
}

TEST_F(TouchTest, ALaterDetectorRemovesItselfAndTheFirstSurvivesSceneChanges) {
    const TouchDetection* touch = &addDetector();
    engine.createRoot("Second").addComponent<TouchDetection>();
    frames();
    EXPECT_EQ(engine.findObject("Second"), nullptr);
    EXPECT_EQ(TouchDetection::instance(engine), touch);
    EXPECT_TRUE(touch->object().survivesSceneChange());
}

TEST_F(TouchTest, PressedNamesShowOnTheTestPanelEveryTime) {
    ADTools::PressButton(engine, "StoreBtn");
    EXPECT_EQ(testPanelText(engine), "触发弹窗的对象名称为：StoreBtn");
    frames(70);
    ADTools::PressButton(engine);
    EXPECT_EQ(testPanelText(engine), "触发弹窗的对象名称为：UnKnowObject");
    ADTools::state(engine).pressedBtnName = {"Held", "Held"};
    ADTools::PressButton(engine, "Held");   // a name counted as pressed shows nothing
    EXPECT_EQ(testPanelText(engine), "触发弹窗的对象名称为：UnKnowObject");
    ADTools::PressButtonFinish(engine, "Held");
    EXPECT_EQ(ADTools::state(engine).pressedBtnName, std::vector<std::string>{"Held"});
    ADTools::InitTools(engine);
    EXPECT_TRUE(ADTools::state(engine).pressedBtnName.empty());
    ADTools::PressButtonFinish(engine);
    EXPECT_TRUE(ADTools::state(engine)._isInited);
}

} // namespace
