#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/GameCtrl.h"
#include "game/GoodsCtrl.h"
#include "game/GoodsItem.h"
#include "game/SpinnerItem.h"
#include "platform/engine/Engine.h"
#include "support/LogCapture.h"

// Game parts that cannot work without the engine's controller, used where there is none
// (a stray copy outside the game scene, an engine whose scene is not the game's): each does
// nothing and says so in one line, and the engine runs on.
TEST(GameCtrlAccess, WithoutAControllerEachPartLogsOneLineAndDoesNothing) {
    const struct {
        const char* line;
        std::function<void(engine::Engine&)> use;
    } cases[] = {
        {"SpinnerItem.AddCoin: there is no game controller; nothing done", [](engine::Engine& e) { e.createRoot("S").addComponent<SpinnerItem>().AddCoin(); }},
        {"merge refused: no game controller in this scene",
         [](engine::Engine& e) {
             auto& first = e.createRoot("A").addComponent<SpinnerItem>();
             auto& second = e.createRoot("B").addComponent<SpinnerItem>();
             first.DrogToSpinner(second);
             EXPECT_EQ(first.ID, 1);
             EXPECT_EQ(second.ID, 1);
         }},
        {"GoodsCtrl.RefreshInterface: there is no game controller; nothing done", [](engine::Engine& e) { e.createRoot("G").addComponent<GoodsCtrl>().RefreshInterface(); }},
        {"GoodsItem.RefreshInterface: there is no game controller; nothing done", [](engine::Engine& e) { e.createRoot("R").addComponent<GoodsItem>().RefreshInterface(); }},
    };
    for (const auto& c : cases) {
        engine::Engine engine;
        LogCapture log;
        c.use(engine);
        EXPECT_EQ(log.count(c.line), 1) << c.line;
        EXPECT_EQ(GameCtrl::find(engine), nullptr);
        engine.frame(1.0f / 60);
    }
}
