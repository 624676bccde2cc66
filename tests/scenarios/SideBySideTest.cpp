#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>

#include "ScriptHarness.h"
#include "coin/CoinAmount.h"
#include "game/GameCtrl.h"
#include "platform/host/ScriptHost.h"
#include "platform/settings/StoredSettings.h"
#include "spinyard/GameSession.h"

namespace {

// Two different games: one merges, buys and watches a boost video; the other comes back
// after two hours away, takes its offline earnings doubled and opens what dropped.
const std::string kMerger = kJustLeft +
                            "seed 7\nset-int Point_1 1\nset-int Point_2 1\nset-str numCoin \"5000\"\nload 1\n"
                            "drag GameCtrl/LandingPoints/Point1/Spinner GameCtrl/LandingPoints/Point2/Spinner\n"
                            "tap StoreBtn\ntap Goods_2/BuyBtn\ntap Goods_2/BuyBtn\ntap CloseBtn\ntap VideoBtn\n"
                            "message Orv_RewardManager RewardCallBack \"\"\nwait 20\ndump GameCtrl\nsettings\nquit\n";
const std::string kReturner =
    "seed 99\nclock \"2026-06-01 12:00:00\"\nset-str leaveTime \"2026-06-01 10:00:00\"\nset-int level 3\n"
    "set-int Point_3 4\nset-int Point_4 4\nload 1\nwait 2\ntap Gain/GainWindow/GainVideoBtn\n"
    "message Orv_RewardManager RewardCallBack \"\"\nwait 30\ndump GameCtrl\nsettings\nquit\n";

std::string runnerOutput(const std::string& script) {
    std::ostringstream out;
    std::istringstream in(script);
    app::ScriptRunner runner({}, out);
    runner.run(in);
    return out.str();
}

} // namespace

// Whatever one game does, whatever the other: every line each prints, logs and host calls
// included, is the line it prints when it runs alone.
TEST(SideBySide, TwoGamesOnTwoThreadsPrintWhatEachPrintsAlone) {
    const std::string merger = runnerOutput(kMerger);
    const std::string returner = runnerOutput(kReturner);
    ASSERT_NE(merger, returner);
    for (const std::string* alone : {&merger, &returner}) {
        EXPECT_EQ(alone->find("\"error\""), std::string::npos) << *alone;
        EXPECT_NE(alone->find("\"host\":\"ShowVideo\""), std::string::npos) << *alone;
    }
    for (int round = 0; round < 3; ++round) {
        std::string mergerBeside, returnerBeside;
        std::thread a([&] { mergerBeside = runnerOutput(kMerger); });
        std::thread b([&] { returnerBeside = runnerOutput(kReturner); });
        a.join();
        b.join();
        EXPECT_EQ(mergerBeside, merger) << "round " << round;
        EXPECT_EQ(returnerBeside, returner) << "round " << round;
    }
}

// Two games stepped in turn on one thread: each reaches its own controller, store, relay and
// host, and a reward answered in one pays nothing in the other.
TEST(SideBySide, TwoEnginesOnOneThreadKeepTheirOwnGames) {
    app::GameSession first({.seed = 1, .host = app::GameSession::HostKind::Script});
    app::GameSession second({.seed = 2, .host = app::GameSession::HostKind::Script});
    for (app::GameSession* s : {&first, &second}) {
        s->engine().clock().set({2026, 6, 1, 12, 0, 0}, 0);
        s->store().setString("leaveTime", "2026-06-01 12:00:00");
    }
    first.store().setString("numCoin", "100");
    second.store().setString("numCoin", "900");
    first.engine().scenes().loadNow(1);
    second.engine().scenes().loadNow(1);
    for (int i = 0; i < 30; ++i) {
        first.frame(1.0f / 60);
        second.frame(1.0f / 60);
    }
    GameCtrl* a = GameCtrl::find(first.engine());
    GameCtrl* b = GameCtrl::find(second.engine());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(&a->engine(), &first.engine());
    EXPECT_EQ(b->numCoin, CoinAmount(900));
    EXPECT_LT(a->numCoin, CoinAmount(900));

    // The boost's video is asked for in the first game only; its answer reaches that game.
    const std::size_t secondCalls = second.scriptHost()->calls().size();
    a->Addition();
    first.frame(1.0f / 60);
    ASSERT_FALSE(first.scriptHost()->calls().empty());
    EXPECT_EQ(first.scriptHost()->calls().back().method, "ShowVideo");
    EXPECT_EQ(second.scriptHost()->calls().size(), secondCalls);
    second.engine().messages().post({"Orv_RewardManager", "RewardCallBack", ""});
    second.frame(1.0f / 60);
    EXPECT_EQ(b->addition, 1.0f);
    first.engine().messages().post({"Orv_RewardManager", "RewardCallBack", ""});
    first.frame(1.0f / 60);
    EXPECT_GT(a->addition, 1.0f);

    // Each saves to its own store.
    first.setAppPaused(true);
    second.setAppPaused(true);
    EXPECT_EQ(*CoinAmount::parse(first.store().getString("numCoin")), a->numCoin);
    EXPECT_EQ(*CoinAmount::parse(second.store().getString("numCoin")), b->numCoin);
    EXPECT_NE(a->numCoin, b->numCoin);
}
