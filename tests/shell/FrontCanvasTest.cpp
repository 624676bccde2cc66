#include <gmock/gmock.h>

#include "platform/canvas/Button.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Engine.h"
#include "shell/Orv_CanvasController.h"

namespace {

// A start scene with the front canvas, and a game scene of `stages` empty stages.
class FrontCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().buildList().add(0, "Start", [](engine::Engine& e) {
            engine::SceneObject& root = e.createRoot("Canvas");
            auto& front = root.addComponent<Orv_CanvasController>();
            front.HomePanel = &root.addChild("HomePanel");
            front.StartButton = &front.HomePanel->addChild("StartBtn").addComponent<canvas::Button>();
            front.LoadingPanel = &root.addChild("LoadingPanel");
            front.LoadingSlider = &front.LoadingPanel->addChild("Slider").addComponent<canvas::Slider>();
            front.PausePanel = &root.addChild("PausePanel");
            front._infoText = &front.PausePanel->addChild("Info").addComponent<canvas::Text>();
            front.setUp();
        });
        std::vector<engine::SceneList::Builder> stages(8, [](engine::Engine& e) { e.createRoot("Part"); });
        engine.scenes().buildList().add(1, "Game", stages);
        engine.scenes().loadNow(0);
        engine.frame(kFrame);
    }
    int roots(const std::string& name) const {
        int n = 0;
        for (const auto& r : engine.roots()) n += r->name() == name;
        return n;
    }
    Orv_CanvasController& front() { return *Orv_CanvasController::instance(engine); }
    static constexpr float kFrame = 1.0f / 60;
    engine::Engine engine;
};

TEST_F(FrontCanvasTest, ALoadLongerThanTheMinimumEndsWithoutHoldingTime) {
    engine.frame(kFrame);
    front().StartButton->onPointerClick({});
    bool everHeld = false;
    for (int i = 0; i < 12; ++i) {
        engine.frame(0.3f);   // eight stages at 0.3 s: 2.4 s of frame time
        everHeld = everHeld || engine.time().scale().isHeld();
    }
    EXPECT_FALSE(everHeld);
    EXPECT_TRUE(front().PausePanel->activeSelf());
    EXPECT_EQ(front()._infoText->text, "进入游戏");
}

TEST_F(FrontCanvasTest, ASecondCanvasClosesThePanelsAndGoesAtTheEndOfItsFrame) {
    Orv_CanvasController* first = &front();
    EXPECT_TRUE(first->HomePanel->activeSelf());
    engine.scenes().loadNow(0);
    EXPECT_EQ(roots(Orv_CanvasController::kObjectName), 2);
    engine.frame(kFrame);
    EXPECT_EQ(roots(Orv_CanvasController::kObjectName), 1);
    EXPECT_EQ(Orv_CanvasController::instance(engine), first);
    EXPECT_FALSE(first->HomePanel->activeSelf()) << "the newcomer closed every canvas's panels";
    Orv_CanvasController::ShowPausePanel(engine).emit("暂停");
    EXPECT_EQ(first->_infoText->text, "暂停") << "only the first hears the events now";
}

} // namespace
