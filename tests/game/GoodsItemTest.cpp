#include <gtest/gtest.h>

#include "game/GoodsItem.h"

TEST(GoodsItem, TheLevelIsTheWholeTextAfterTheFirstUnderscore) {
    const struct {
        const char* name;
        std::optional<int> level;
    } cases[] = {
        {"Goods_2", 2},   {"Goods_40", 40},      {"Goods_", std::nullopt}, {"Goods", std::nullopt},
        {"Goods_7x", std::nullopt}, {"A_B_3", std::nullopt}, {"_12", 12}, {"Goods_-1", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(GoodsItem::LevelOfRow(c.name), c.level) << c.name;
}

TEST(GoodsItem, EachPurchaseMakesTheRowFifteenPercentDearerExceptTheFirstThousand) {
    const struct {
        const char* before;
        const char* after;
    } steps[] = {
        {"1000", "1500"},        {"1000.00", "1500"},        // by value, whatever the scale
        {"1500", "1725.00"},     {"1725.00", "1983.7500"},
        {"1150", "1322.50"},     {"45000", "51750.00"},
        {"999.99", "1149.9885"},
    };
    for (const auto& s : steps) {
        GoodsItem row;
        row.price = *CoinAmount::parse(s.before);
        row.ChangePrice();
        EXPECT_EQ(row.price.toString(), s.after) << s.before;
    }
}
