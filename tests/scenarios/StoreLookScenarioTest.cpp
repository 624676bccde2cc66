// The store reads right: what the balance cannot pay looks so, and a row's free offer and its
// buy button are both there to see.
#include <gtest/gtest.h>

#include <map>

#include "DumpRects.h"
#include "ScriptHarness.h"

using nlohmann::json;

namespace {

const char* const kRows = "GameCtrl/StoreWindow/GoodsList/GoodsScrollView";

std::map<int, const json*> rowsByLevel(const json& rows) {
    std::map<int, const json*> out;
    for (const auto& row : rows["children"]) out[row["components"]["GoodsItem"]["ID"]] = &row;
    return out;
}

std::string buyPicture(const json& row) { return dumpAt(row, "BuyBtn")["components"]["Sprite"]["spriteName"]; }
json priceColour(const json& row) { return dumpAt(row, "price")["components"]["Label"]["color"]; }

} // namespace

TEST(StoreLook, ABuyButtonTheBalanceCannotPayIsGreyedAndStillSaysWhy) {
    // 20,000 coins: levels 2 to 4 (1,000, 4,500, 12,000) are affordable, 5 (35,000) and 6 are not.
    const ScriptResult r = runScript(kJustLeft + "set-int MaxID 10\nset-str numCoin \"20000\"\nload 1\ntap StoreBtn\nwait 0.3\n"
                                                 "dump " + std::string(kRows) + "\n"
                                                 "tap Goods_4/BuyBtn\nframes 1\ndump " + kRows + "\n"
                                                 "tap Goods_5/BuyBtn\nframes 1\ndump GameCtrl\n");
    ASSERT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 3u);
    const auto before = rowsByLevel(dumps[0]["dump"]);
    for (int level : {2, 3, 4}) EXPECT_EQ(buyPicture(*before.at(level)), "btn_green") << level;
    for (int level : {5, 6}) EXPECT_EQ(buyPicture(*before.at(level)), "btn_grey") << level;
    EXPECT_NE(priceColour(*before.at(5)), priceColour(*before.at(4))) << "the price the balance cannot pay is muted";

    // 8,000 left after the purchase: the level-4 row, now 13,800, greys while the window is open.
    const auto after = rowsByLevel(dumps[1]["dump"]);
    EXPECT_EQ(buyPicture(*after.at(4)), "btn_grey");
    EXPECT_EQ(priceColour(*after.at(4)), priceColour(*before.at(5)));
    EXPECT_EQ(buyPicture(*after.at(3)), "btn_green");

    // A tap on a greyed button tells the player why, as before, and charges nothing.
    const json& game = dumps[2]["dump"];
    EXPECT_TRUE(dumpAt(game, "SorryView")["active"]);
    EXPECT_EQ(dumpAt(game, "SorryView/Message")["components"]["Label"]["text"], "金币不足");
    EXPECT_FALSE(dumpAt(game, "StoreWindow")["active"]);
    EXPECT_EQ(game["components"]["GameCtrl"]["numCoin"], "8000");
}

TEST(StoreLook, TheFreeOfferAndTheBuyButtonSitSideBySide) {
    // The offer goes to a row four to seven levels below the highest one reached.
    for (const int maxId : {7, 8, 12, 20}) {
        SCOPED_TRACE(maxId);
        const ScriptResult r = runScript(kJustLeft + "set-int MaxID " + std::to_string(maxId) +
                                         "\nset-str numCoin \"100000000\"\nload 1\ntap StoreBtn\nwait 0.3\ndump " + kRows + "\n");
        ASSERT_EQ(r.status, 0);
        int offers = 0;
        for (const auto& row : r.lastDump()["children"]) {
            const bool offered = row["components"]["GoodsItem"]["isAD"];
            if (!offered || row["components"]["GoodsItem"]["isLock"]) continue;
            ++offers;
            const DumpRect free = spriteRect(dumpAt(row, "free")), buy = spriteRect(dumpAt(row, "BuyBtn")),
                       plate = spriteRect(dumpAt(row, "bg")), icon = spriteRect(dumpAt(row, "spinner")), whole = spriteRect(row);
            EXPECT_TRUE(dumpAt(row, "free")["active"]);
            EXPECT_TRUE(dumpAt(row, "BuyBtn")["active"]);
            EXPECT_FALSE(free.overlaps(buy));
            EXPECT_FALSE(free.overlaps(plate));
            EXPECT_FALSE(plate.overlaps(icon));
            for (const DumpRect& part : {free, buy, plate}) EXPECT_TRUE(part.inside(whole));
        }
        EXPECT_EQ(offers, 1);
    }
}
