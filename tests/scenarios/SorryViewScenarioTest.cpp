#include <gtest/gtest.h>

#include <string>

#include "ScriptHarness.h"

// The sorry view names the one reason a purchase failed.
TEST(SorryViewScenario, SaysWhetherCoinsOrRoomAreMissing) {
    // The seven points a first board shows.
    std::string fullBoard;
    for (int i : {1, 2, 3, 4, 5, 6, 8}) fullBoard += "set-int Point_" + std::to_string(i) + " 1\n";
    struct Case {
        const char* what;
        std::string setUp;
        const char* message;
    };
    const std::vector<Case> cases{
        {"no coins, room on the board", "set-str numCoin \"0\"\n", "金币不足"},
        {"coins, a full board", fullBoard + "set-str numCoin \"1000000\"\n", "没有空位了"},
        {"neither", fullBoard + "set-str numCoin \"0\"\n", "金币不足"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScriptResult r = runScript(kJustLeft + "set-int isHelp 7\n" + c.setUp +
                                         "load 1\ntap StoreBtn\nframes 2\ntap Goods_2/BuyBtn\nframes 2\n"
                                         "dump GameCtrl/SorryView\nquit\n");
        ASSERT_EQ(r.status, 0);
        const nlohmann::json& view = r.lastDump();
        EXPECT_EQ(view["active"], true);
        const nlohmann::json* message = dumpChild(view, "Message");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ((*message)["components"]["Label"]["text"], c.message);
    }
}
