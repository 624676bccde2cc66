#include "AdsFixture.h"

#include "ads/ClickAD.h"
#include "ads/PlayVideoIcon.h"
#include "ads/ShowADOnTriggers.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Rect.h"
#include "platform/canvas/Toggle.h"
#include "platform/physics/BoxCollider2D.h"

namespace {

class TriggerTest : public AdsFixture {
protected:
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(1.0f / 60);
    }
    // A pressable object at the screen's centre.
    engine::SceneObject& pressable(const std::string& name) {
        engine::SceneObject& o = engine.createRoot(name);
        o.addComponent<physics::BoxCollider2D>().size = {100, 100};
        return o;
    }
    void press() {
        engine.input().queuePointer({engine::PointerInput::Type::Down, engine.viewport().worldToScreen({0, 0})});
        frames();
        engine.input().queuePointer({engine::PointerInput::Type::Up, engine.viewport().worldToScreen({0, 0})});
        frames();
    }
};

TEST_F(TriggerTest, ClickADAsksForItsKindOnThePressAfterItsCount) {
    struct Case {
        ADClass kind;
        int count;
        int presses;
        std::vector<int> askedOn;
        const char* method;
    };
    const Case cases[] = {
        {ADClass::ShowADOnAnyWhere, 0, 3, {1, 2, 3}, "ShowADOnAnyWhere"},
        {ADClass::ShowTestTable, 2, 9, {3, 6, 9}, "ShowTestTable"},
        {ADClass::ShowOV, 1, 4, {2, 4}, "ShowOV"},
    };
    for (const Case& c : cases) {
        engine::SceneObject& o = pressable("Clickable");
        auto& ad = o.addComponent<ClickAD>();
        ad._adtype = c.kind;
        ad.弹出广告的点击次数 = c.count;
        frames();
        std::vector<int> askedOn;
        for (int i = 1; i <= c.presses; ++i) {
            scriptHost.clearCalls();
            press();
            if (!scriptHost.calls().empty()) {
                EXPECT_EQ(hostMethods(), std::vector<std::string>{c.method});
                askedOn.push_back(i);
            }
        }
        EXPECT_EQ(askedOn, c.askedOn) << c.method;
        engine.destroy(o);
        frames();
    }
}

TEST_F(TriggerTest, ClickADWithoutAHostSaysNothingAndKeepsCounting) {
    hostPresent = false;
    auto& ad = pressable("Clickable").addComponent<ClickAD>();
    ad.弹出广告的点击次数 = 5;
    frames();
    for (int i = 0; i < 3; ++i) press();
    EXPECT_EQ(ad.ClickTime, 3);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(TriggerTest, OVClickADTakesPressesSilentlyAndItsHostCallHasItsOwnLine) {
    pressable("OV").addComponent<OV_ClickAD>();
    frames();
    press();
    EXPECT_TRUE(scriptHost.calls().empty());
    hostPresent = false;
    OV_ClickAD::ShowAD(engine, "ShowOV");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"接口：ShowOV没有实现。"});
}

TEST_F(TriggerTest, PlayAndAnywhereComponentsWireEveryControlThatExistsWhenTheyStart) {
    struct Case {
        const char* method;
        void (*add)(engine::SceneObject&);
        const char* name;
    };
    const Case cases[] = {
        {"ShowADOnPlay", [](engine::SceneObject& o) { o.addComponent<ShowADOnPlay>().setUp(); }, "ShowADOnPlay"},
        {"ShowADOnAnyWhere", [](engine::SceneObject& o) { o.addComponent<ShowADOnAnyWhere>().setUp(); },
         "ShowADOnAnyWhere"},
    };
    for (const Case& c : cases) {
        engine::SceneObject& controls = engine.createRoot("Controls");
        auto& button = controls.addChild("Button").addComponent<canvas::Button>();
        engine::SceneObject& hidden = controls.addChild("Hidden");
        auto& toggle = hidden.addComponent<canvas::Toggle>();
        hidden.setActive(false);
        engine::SceneObject& trigger = engine.createRoot("Trigger");
        trigger.transform().setLocalPosition({5, 6, 7});
        c.add(trigger);
        EXPECT_EQ(trigger.name(), c.name);
        EXPECT_EQ(trigger.transform().position(), (engine::Vec3{0, 0, 0}));
        frames();
        auto& late = controls.addChild("Late").addComponent<canvas::Button>();
        button.onClick.emit();
        toggle.setIsOn(false);
        toggle.setIsOn(true);
        late.onClick.emit();
        EXPECT_EQ(hostMethods(), std::vector<std::string>(3, c.method)) << c.method;
        scriptHost.clearCalls();
        engine.destroy(controls);
        engine.destroy(trigger);
        frames();
    }
}

TEST_F(TriggerTest, ShowADOnFinishAsksEachTimeItsObjectIsShown) {
    engine::SceneObject& view = engine.createRoot("View");
    view.addComponent<ShowADOnFinish>();
    for (int i = 0; i < 2; ++i) {
        view.setActive(false);
        view.setActive(true);
    }
    EXPECT_EQ(hostMethods(), std::vector<std::string>(3, "ShowADOnFinish"));
}

TEST_F(TriggerTest, VideoIconsFollowTheRequestWhileEnabled) {
    PlayVideoIcon::ShowVideoIcon(engine, true);   // nobody listens: nothing happens
    std::vector<engine::SceneObject*> icons;
    std::vector<PlayVideoIcon*> managers;
    {
        engine::Engine::Construction building(engine);
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& holder = engine.createRoot("Holder");
            icons.push_back(&holder.addChild("Icon"));
            holder.addChild("Other");
            managers.push_back(&holder.addComponent<PlayVideoIcon>());
            managers.back()->setUp();
            EXPECT_EQ(holder.name(), "Orv_PlayVideoIconManager");
        }
    }
    frames();
    for (auto* icon : icons) EXPECT_FALSE(icon->activeSelf());
    managers[2]->setEnabled(false);
    PlayVideoIcon::ShowVideoIcon(engine, true);
    EXPECT_TRUE(icons[0]->activeSelf());
    EXPECT_TRUE(icons[1]->activeSelf());
    EXPECT_FALSE(icons[2]->activeSelf());
    PlayVideoIcon::ShowVideoIcon(engine, false);
    EXPECT_FALSE(icons[0]->activeSelf());
    EXPECT_FALSE(icons[1]->activeSelf());
}

} // namespace
