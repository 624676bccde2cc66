#include <gtest/gtest.h>

#include <string>

#include "ScriptHarness.h"

using nlohmann::json;

namespace {

// A board at level 24 with all 24 points holding high spinners, so every coin-up shows a long figure.
std::string fullBoard(int firstLevel) {
    std::string s = kJustLeft + "set-int isHelp 7\nset-int level 24\nset-int MaxID 39\n";
    for (int i = 1; i <= 24; ++i) s += "set-int Point_" + std::to_string(i) + " " + std::to_string(firstLevel + i % 16) + "\n";
    return s;
}

const json* findNode(const json& node, std::string_view name) {
    if (node["name"] == name) return &node;
    for (const auto& c : node["children"])
        if (const json* found = findNode(c, name)) return found;
    return nullptr;
}

// Left and right edge of a coin-up: its coin and the drawn part of its left-aligned figure.
std::pair<double, double> coinUpExtent(const json& coinUp) {
    const json& coin = *dumpChild(coinUp, "0");
    const json& figure = *dumpChild(coinUp, "1");
    const json& label = figure["components"]["Label"];
    const double coinLeft = coin["pos"][0].get<double>() - coin["components"]["Sprite"]["width"].get<double>() / 2;
    const double textLeft = figure["pos"][0].get<double>() - label["width"].get<double>() / 2;
    return {coinLeft, textLeft + label["textWidth"].get<double>()};
}

} // namespace

// The longest texts the game shows stay inside their labels' boxes.
TEST(LabelFitScenario, LongFiguresShrinkIntoTheirBoxes) {
    struct Case {
        const char* what;
        std::string script;
        const char* label;
    };
    const std::vector<Case> cases{
        {"balance of 1e20", kJustLeft + "set-str numCoin \"100000000000000000000\"\nset-int Point_1 1\nload 1\nwait 3.2\n",
         "CoinText"},
        {"store balance of 1e20", kJustLeft + "set-str numCoin \"100000000000000000000\"\nload 1\ntap StoreBtn\nframes 2\n",
         "GameCtrl/StoreWindow/StoreCoinText"},
        // Row 40 opens at level 44, past the last level: row 35 is the highest a player can buy from.
        {"price of the highest open row", kJustLeft + "set-int MaxID 39\nset-int BuyNum_35 80\nload 1\ntap StoreBtn\nframes 2\n",
         "GameCtrl/StoreWindow/GoodsList/GoodsScrollView/Goods_35/price"},
        {"coin-up of a level-35 spinner", fullBoard(24) + "load 1\nwait 3.2\n", "GameCtrl/LandingPoints/Point11/Spinner/CoinUp/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScriptResult r = runScript(c.script + "dump " + c.label + "\nquit\n");
        ASSERT_EQ(r.status, 0);
        const json& label = r.lastDump()["components"]["Label"];
        EXPECT_GT(label["text"].get<std::string>().size(), 9u) << "a long text: " << label["text"];
        EXPECT_LT(label["drawnFontSize"].get<double>(), label["fontSize"].get<double>()) << "it had to shrink";
        EXPECT_LE(label["textWidth"].get<double>(), label["width"].get<double>());
    }
}

TEST(LabelFitScenario, CoinUpsOfNeighbouringPointsOnAFullBoardDoNotOverlap) {
    const ScriptResult r = runScript(fullBoard(24) + "load 1\nwait 3.2\ndump GameCtrl/LandingPoints\nquit\n");
    ASSERT_EQ(r.status, 0);
    // Points by row (their height on screen), each row ordered left to right.
    std::map<long, std::map<double, std::pair<double, double>>> rows;
    for (const auto& point : r.lastDump()["children"]) {
        const json* coinUp = findNode(point, "CoinUp");
        ASSERT_NE(coinUp, nullptr) << point["name"];
        ASSERT_EQ((*coinUp)["active"], true) << point["name"] << " paid";
        rows[std::lround(point["pos"][1].get<double>())][point["pos"][0].get<double>()] = coinUpExtent(*coinUp);
    }
    ASSERT_EQ(rows.size(), 6u);
    for (const auto& [y, row] : rows) {
        ASSERT_EQ(row.size(), 4u) << "row at " << y;
        const std::pair<double, double>* left = nullptr;
        for (const auto& [x, extent] : row) {
            EXPECT_GE(extent.first, -360.0) << "on screen";
            EXPECT_LE(extent.second, 360.0) << "on screen";
            if (left) {
                EXPECT_LT(left->second, extent.first) << "row at " << y << ", point at " << x;
            }
            left = &extent;
        }
    }
}
