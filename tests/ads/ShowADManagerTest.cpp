#include "AdsFixture.h"

#include <algorithm>

#include "ads/ADList.h"
#include "ads/ShowADManager.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Rect.h"
#include "platform/canvas/Toggle.h"

namespace {

// A scene list of plain scenes: each holds canvas buttons by the given names; scene 0 also
// the ad object.
class ScannerTest : public AdsFixture {
protected:
    ScannerTest() {
        engine.scenes().buildList().add(0, "First", [this](engine::Engine& e) {
            e.createRoot("Orv_ADManager").addComponent<OrvADManager>().setUp();
            addButtons(e, {"Plain", "Other"});
        });
        engine.scenes().buildList().add(1, "Second", [this](engine::Engine& e) { addButtons(e, {"Later"}); });
    }

    void addButtons(engine::Engine& e, std::initializer_list<const char*> names) {
        engine::SceneObject& root = e.createRoot("Canvas");
        root.addComponent<canvas::Canvas>();
        for (const char* name : names) {
            engine::SceneObject& o = root.addChild(name);
            o.addComponent<canvas::Rect>();
            buttons[name] = &o.addComponent<canvas::Button>();
        }
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0f / 60);
    }
    void click(const char* name) { buttons.at(name)->onClick.emit(); }
    // The loaded groups, as the scanner sees them.
    ADList& groups() { return *ShowADManager::groups(engine); }
    void hold(std::initializer_list<const char*> keys, bool down = true) {
        for (const char* k : keys) engine.input().setKey(*engine::keyFromName(k), down);
        frames(1);
    }

    std::map<std::string, canvas::Button*> buttons;
};

TEST_F(ScannerTest, ANameInSeveralGroupsFiresEachActionInGroupOrder) {
    engine.scenes().loadNow(0);
    for (ADType g : {ADType::更新列表的按钮, ADType::游戏操作的按钮, ADType::测试插屏的按钮, ADType::测试原生的按钮,
                     ADType::VIVO广告的按钮, ADType::OPPO广告的按钮, ADType::OV都弹广告按钮})
        groups().group(g)->Add("Plain");
    log.clear();
    click("Plain");
    EXPECT_EQ(hostMethods(), (std::vector<std::string>{"ShowOPPO", "ShowVIVO", "ShowOPPO", "ShowVIVO", "ShowTestNative",
                                                       "ShowTestChaPing", "ShowADOnPlay"}));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"更新列表"});
}

TEST_F(ScannerTest, AddingNeverDuplicatesAndRemovingTakesOneCopyFromEveryGroup) {
    engine.scenes().loadNow(0);
    hold({"H", "D"});
    click("Plain");
    click("Plain");
    hold({"H", "D"}, false);
    const auto copies = [&](ADType g) {
        const auto& names = groups().group(g)->按钮列表;
        return std::count(names.begin(), names.end(), "Plain");
    };
    EXPECT_EQ(copies(ADType::不接广告的按钮), 1);

    groups().group(ADType::不接广告的按钮)->Add("Plain");   // held twice, as an asset may hold it
    groups().group(ADType::OPPO广告的按钮)->Add("Plain");
    hold({"T", "D"});
    scriptHost.clearCalls();
    click("Plain");
    EXPECT_EQ(copies(ADType::不接广告的按钮), 1);
    EXPECT_EQ(copies(ADType::OPPO广告的按钮), 0);
    EXPECT_EQ(hostMethods(), std::vector<std::string>{});   // still in group 7
}

TEST_F(ScannerTest, AnAssetWithFewerGroupsFindsNothingBeyondThem) {
    auto shortList = ADList::Parse(R"({"按钮列表": [{"按钮列表": ["Plain"]}]})");
    ASSERT_TRUE(shortList);
    engine.scenes().loadNow(0);
    ShowADManager::instance(engine)->_ADList = shortList;
    hold({"H", "D"});   // group 7 is missing: nothing to add to
    click("Plain");
    EXPECT_EQ(hostMethods(), (std::vector<std::string>{"ShowOPPO", "ShowVIVO", "ShowADOnAnyWhere"}));
    EXPECT_EQ(shortList->按钮列表.size(), 1u);
}

TEST_F(ScannerTest, EachLoadOfASceneIsScannedOnceAndItsOwnControlsAskForThemselves) {
    engine.scenes().loadNow(0);
    frames(40);
    EXPECT_EQ(log.count("新场景已加载，场景名字First"), 1);
    canvas::Button* plain = buttons.at("Plain");
    engine.keepAcrossScenes(plain->object());   // a control that survives into later scenes
    engine.scenes().loadNow(1);
    engine.scenes().loadNow(1);   // the same scene again is a new scene
    frames(40);
    EXPECT_EQ(log.count("新场景已加载，场景名字Second"), 2);
    ShowADManager::groups(engine)->group(ADType::不接广告的按钮)->Add("Later");
    scriptHost.clearCalls();
    // Three scans found the survivor; it was wired once and decides for its own name.
    plain->onClick.emit();
    EXPECT_EQ(hostMethods(), std::vector<std::string>{"ShowADOnAnyWhere"});
    EXPECT_EQ(plain->onClick.connectionCount(), 1u);
    scriptHost.clearCalls();
    click("Later");
    EXPECT_EQ(hostMethods(), std::vector<std::string>{});
}

TEST_F(ScannerTest, ARefreshWiresOnlyWhatIsNewOneSecondLater) {
    engine.scenes().loadNow(0);
    addButtons(engine, {"New"});
    frames(1);
    ShowADManager::RefreshBtnList(engine);
    frames(50);
    click("New");
    EXPECT_TRUE(scriptHost.calls().empty());
    frames(15);
    click("New");
    click("Plain");
    EXPECT_EQ(hostMethods(), (std::vector<std::string>(2, "ShowADOnAnyWhere")));
    EXPECT_EQ(ShowADManager::instance(engine)->_allButton.size(), 3u);
}

TEST_F(ScannerTest, ToggleChangesBothWaysDecideAndSetUpStepsMakeOneNamedAdObject) {
    {
        // Authored as a scene is: the set-up steps run before anything is created.
        engine::Engine::Construction building(engine);
        engine::SceneObject& holder = engine.createRoot("Holder");
        holder.addComponent<ShowADManager>().setUp();
        EXPECT_EQ(holder.name(), "Orv_ADManager");
        EXPECT_NE(holder.getComponent<OrvADManager>(), nullptr);
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"按钮检测器已就绪", "广告管理器已就绪"}));
    }

    engine.scenes().buildList().add(2, "Toggles", [](engine::Engine& e) {
        engine::SceneObject& t = e.createRoot("Canvas").addChild("Switch");
        t.addComponent<canvas::Rect>();
        t.addComponent<canvas::Toggle>();
        t.setActive(false);   // inactive controls are wired too
    });
    engine.scenes().loadNow(2);
    canvas::Toggle* toggle = engine.roots().back()->child("Switch")->getComponent<canvas::Toggle>();
    toggle->setIsOn(false);
    toggle->setIsOn(true);
    EXPECT_EQ(hostMethods(), (std::vector<std::string>(2, "ShowADOnAnyWhere")));
}

} // namespace
