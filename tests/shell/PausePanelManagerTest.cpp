#include <gmock/gmock.h>

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Rect.h"
#include "platform/canvas/Scaler.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Engine.h"
#include "shell/Orv_PausePanelManager.h"
#include "shell/TipGate.h"
#include "support/LogCapture.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Answers the held-back message and counts what it got.
class Receiver : public engine::Component {
public:
    std::vector<std::string> got;
    void Reward(const std::string& value) { got.push_back(value); }
    std::span<const engine::MessageEntry> messages() const override {
        static const engine::MessageEntry entries[] = {{"Reward", engine::messageHandler<&Receiver::Reward>()}};
        return entries;
    }
};

class PausePanelManagerTest : public ::testing::Test {
protected:
    PausePanelManagerTest() {
        engine::SceneObject& root = engine.createRoot("Canvas");
        root.addComponent<canvas::Canvas>();
        root.addComponent<canvas::Scaler>();
        root.addComponent<canvas::Rect>();
        manager = &root.addComponent<Orv_PausePanelManager>();
        manager->setUp();
        receiver = &engine.createRoot("Chest").addComponent<Receiver>();
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    engine::SceneObject& tip() { return *manager->object().child("TipPanel"); }
    engine::SceneObject& pause() { return *manager->object().child("Orv_PausePanel"); }
    canvas::Button& okButton() { return *tip().getComponentInChildren<canvas::Button>(true); }
    std::string okCaption() { return okButton().object().getComponentInChildren<canvas::Text>(true)->text; }
    std::string tipText() { return tip().child("Text")->getComponent<canvas::Text>()->text; }
    void click(canvas::Button& button) { button.onPointerClick({}); }

    engine::Engine engine;
    LogCapture log;
    Orv_PausePanelManager* manager = nullptr;
    Receiver* receiver = nullptr;
};

TEST_F(PausePanelManagerTest, TheSetUpBuildsTheTipAndThePausePanelsAsWritten) {
    EXPECT_EQ(manager->object().name(), "Orv_PausePanelManager");
    EXPECT_EQ(manager->object().getComponent<canvas::Canvas>()->sortingOrder(), 32767);
    EXPECT_EQ(tipText(), "记得修改一下这个的尺寸");
    EXPECT_EQ(okCaption(), "好的");
    EXPECT_FALSE(tip().activeSelf());
    EXPECT_FALSE(pause().activeSelf());
    EXPECT_EQ(pause().getComponentInChildren<canvas::Button>(true)->object().getComponentInChildren<canvas::Text>(true)->text,
              "继续游戏");
}

TEST_F(PausePanelManagerTest, ACountdownLocksTheButtonOneRealSecondANumber) {
    engine.time().setTimeScale(0);   // real seconds: it counts down with the game held still
    manager->ShowTip("休息一下", 3);
    EXPECT_TRUE(tip().activeSelf());
    EXPECT_EQ(tipText(), "休息一下");
    std::vector<std::string> captions{okCaption()};
    for (int i = 0; i < 3; ++i) {
        seconds(1);
        captions.push_back(okCaption());
    }
    EXPECT_THAT(captions, ::testing::ElementsAre("好的(3)", "好的(2)", "好的(1)", "好的"));
    EXPECT_TRUE(okButton().interactable());
    manager->ShowTip("x", 0);
    EXPECT_EQ(okCaption(), "好的");
    EXPECT_TRUE(okButton().interactable());
}

TEST_F(PausePanelManagerTest, AHeldBackMessageReachesItsObjectAfterThePausePanelWithItsNameBack) {
    engine::SceneObject& chest = receiver->object();
    manager->ShowTip(chest, "Reward", "10", "看完再领");
    EXPECT_EQ(chest.name(), "Chest_ZUKA");
    EXPECT_EQ(log.count("Chest(Chest_ZUKA)的 Reward 方法调用了弹窗.\n值为：10 ,提示信息为： 看完再领"), 1);
    manager->ShowTip("别的提示");
    EXPECT_EQ(tipText(), "看完再领") << "nothing else shows while a message is held back";

    click(okButton());
    EXPECT_TRUE(pause().activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 0);
    frames(1);
    seconds(2.1f);
    // The object went inactive meanwhile: it is held by reference, so it still gets the message.
    chest.setActive(false);
    click(*pause().getComponentInChildren<canvas::Button>(true));
    EXPECT_FALSE(pause().activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 1);
    frames(3);
    EXPECT_TRUE(receiver->got.empty()) << "0.1 game seconds later";
    frames(5);
    EXPECT_THAT(receiver->got, ::testing::ElementsAre("10"));
    EXPECT_EQ(chest.name(), "Chest");
    EXPECT_EQ(log.count("CallBack：Reward10Chest"), 1);
}

TEST_F(PausePanelManagerTest, AHeldBackMessageForAnObjectThatIsGoneIsDroppedWithOneLine) {
    manager->ShowTip(receiver->object(), "Reward", "10", "看完再领");
    engine.destroy(receiver->object());
    frames(1);
    click(okButton());
    frames(1);
    seconds(2.1f);
    click(*pause().getComponentInChildren<canvas::Button>(true));
    log.clear();
    frames(10);
    EXPECT_THAT(log.lines(), ::testing::ElementsAre("CallBack", "CallBack：Chest 已不存在，Reward 未发送"));
    manager->ShowTip("之后的提示");
    EXPECT_EQ(tipText(), "之后的提示") << "nothing is held back any more";
}

// ---------------------------------------------------------------- timed tips

// A manager of its own engine whose timed tips are on from its first frame.
struct TimedTips {
    TimedTips(int tipDelay, int firstTipDelay) {
        engine::SceneObject& root = engine.createRoot("Canvas");
        root.addComponent<canvas::Canvas>();
        root.addComponent<canvas::Rect>();
        manager = &root.addComponent<Orv_PausePanelManager>();
        manager->setUp();
        manager->定时提示 = true;
        manager->TipDelay = tipDelay;
        manager->firstTipDelay = firstTipDelay;
        engine.frame(kFrame);
    }
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.frame(kFrame);
    }
    // Game seconds from now until the tip panel opens (it is closed again at once), or -1.
    double secondsToNextTip(double within) {
        const double from = engine.time().time();
        while (engine.time().time() - from < within) {
            engine.frame(kFrame);
            if (tip().activeSelf()) {
                tip().setActive(false);
                return engine.time().time() - from;
            }
        }
        return -1;
    }
    engine::SceneObject& tip() { return *manager->object().child("TipPanel"); }
    std::string tipText() { return tip().child("Text")->getComponent<canvas::Text>()->text; }

    engine::Engine engine;
    Orv_PausePanelManager* manager = nullptr;
};

TEST(TimedTips, TheFirstComesAfterOneAndAHalfDelaysUnlessItsOwnDelayIsAuthoredThenOneEveryDelay) {
    const struct {
        int tipDelay, firstTipDelay;
        double first;
    } cases[] = {{30, -1, 45}, {30, 0, 0}, {20, 5, 5}, {1800, 1800, 1800}};
    for (const auto& c : cases) {
        TimedTips tips(c.tipDelay, c.firstTipDelay);
        EXPECT_NEAR(tips.secondsToNextTip(c.first + 1), c.first, 0.05) << c.tipDelay << " " << c.firstTipDelay;
        EXPECT_EQ(tips.tipText(), "健康游戏提醒：请合理安排游戏时间。");
        EXPECT_NEAR(tips.secondsToNextTip(c.tipDelay + 1), c.tipDelay, 0.05) << c.tipDelay << " " << c.firstTipDelay;
    }
}

TEST(TimedTips, ADueTipWaitsForEachHolderAndOpensOnTheFirstFrameNoneHolds) {
    TimedTips tips(30, 10);
    engine::Engine& engine = tips.engine;
    LogCapture log;
    engine::SceneObject& window = engine.createRoot("StoreWindow");
    window.setActive(false);
    bool tutorial = false;
    TipGate::of(engine).waitWhileShown(window);
    TipGate::of(engine).waitWhile(window, "tutorial", [&tutorial] { return tutorial; });
    auto pointer = [&engine](engine::PointerInput::Type type) { engine.input().queuePointer({type, {5, 5}}); };

    const struct {
        const char* holder;
        std::function<void(bool)> hold;
    } holders[] = {
        {"pointer held", [&](bool on) { pointer(on ? engine::PointerInput::Type::Down : engine::PointerInput::Type::Up); }},
        {"StoreWindow", [&](bool on) { window.setActive(on); }},
        {"tutorial", [&](bool on) { tutorial = on; }},
    };
    double due = 10;
    for (const auto& h : holders) {
        EXPECT_EQ(tips.secondsToNextTip(due - 1), -1) << "none before it is due; " << h.holder;
        // Held from a second before the tip is due until five seconds past it.
        h.hold(true);
        log.clear();
        tips.seconds(6);
        EXPECT_FALSE(tips.tip().activeSelf()) << h.holder;
        EXPECT_EQ(log.count(std::string("定时提示等待：") + h.holder), 1) << "logged once; " << h.holder;
        h.hold(false);
        engine.frame(kFrame);
        EXPECT_TRUE(tips.tip().activeSelf()) << h.holder << ": opens on the first frame it may";
        tips.tip().setActive(false);
        // The next is due a whole delay after this one opened, however long it waited.
        due = 30;
    }
}

TEST(TimedTips, ATipDueWhileAnotherIsUpStandsForItAndLeavesItsText) {
    TimedTips tips(30, 10);
    LogCapture log;
    tips.manager->ShowTip("来自宿主");
    tips.seconds(11);
    EXPECT_EQ(tips.tipText(), "来自宿主");
    EXPECT_EQ(log.count("定时提示等待：TipPanel"), 0);
    tips.tip().setActive(false);
    // The one due while it was up counts as shown: the next comes a whole delay after it.
    EXPECT_NEAR(tips.secondsToNextTip(30), 29, 0.05);
}

TEST(TipGate, WhatRegistersGoesWithItsOwnerAndAShownObjectHoldsOnlyWhileActiveInTheScene) {
    engine::Engine engine;
    TipGate& gate = TipGate::of(engine);
    engine::SceneObject& view = engine.createRoot("View");
    engine::SceneObject& card = view.addChild("Card");
    engine::SceneObject& owner = engine.createRoot("Owner");
    gate.waitWhileShown(card);
    gate.waitWhile(owner, "busy", [] { return true; });
    EXPECT_EQ(gate.holdingBack(engine), "Card") << "in the order registered";
    engine.time().scale().hold("Ad");
    EXPECT_EQ(gate.holdingBack(engine), TipGate::kTimeStill);
    engine.input().queuePointer({engine::PointerInput::Type::Down, {5, 5}});
    engine.frame(kFrame);
    EXPECT_EQ(gate.holdingBack(engine), TipGate::kPointerHeld);
    engine.input().queuePointer({engine::PointerInput::Type::Up, {5, 5}});
    engine.time().scale().release("Ad");
    engine.frame(kFrame);
    view.setActive(false);
    EXPECT_EQ(gate.holdingBack(engine), "busy") << "a card of a hidden view is not shown";
    engine.destroy(owner);
    engine.frame(kFrame);
    EXPECT_EQ(gate.holdingBack(engine), "");
    view.setActive(true);
    engine.destroy(view);
    engine.frame(kFrame);
    EXPECT_EQ(gate.holdingBack(engine), "") << "gone with its object";
}

} // namespace
