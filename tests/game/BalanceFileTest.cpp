#include "game/BalanceFile.h"
#include "support/FileText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

std::string assetText() { return fileText(std::filesystem::path(SPINYARD_CONTENT_DIR) / "assets" / "balance.json"); }

// The built-in balance with one field of its file replaced (or removed, with a null value).
std::string withField(const nlohmann::json::json_pointer& field, const nlohmann::json& value) {
    nlohmann::ordered_json file = nlohmann::ordered_json::parse(BalanceFile::text(*Balance::builtIn()));
    if (value.is_null() && file.at(field.parent_pointer()).is_array())
        file.at(field.parent_pointer()).erase(std::stoul(field.back()));
    else if (value.is_null())
        file.at(field.parent_pointer()).erase(field.back());
    else
        file[field] = value;
    return file.dump();
}

} // namespace

// The game's balance file holds exactly the built-in numbers, and a file reads back as the
// balance it was written from.
TEST(BalanceFile, TheGamesFileIsTheBuiltInBalanceAndReadsBackToIt) {
    const std::string builtIn = BalanceFile::text(*Balance::builtIn());
    EXPECT_EQ(assetText(), builtIn);
    std::string why;
    const auto read = BalanceFile::parse(builtIn, why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(BalanceFile::text(*read), builtIn);
    EXPECT_EQ(read->output, Balance::builtIn()->output);
    EXPECT_EQ(read->basePrice[2].toString(), "4.5");   // the scale is kept
    EXPECT_EQ(read->store.growth.toString(), "1.15");
    EXPECT_EQ(read->boardGrowth.size(), Balance::builtIn()->boardGrowth.size());
    EXPECT_EQ(read->experience.need(7), 273.0f);
    EXPECT_EQ(read->experience.need(1), 40.0f);
}

// Each malformed field (wrong kind, out of range, missing, unknown) is one line that names it.
TEST(BalanceFile, AMalformedFieldIsRefusedByName) {
    using P = nlohmann::json::json_pointer;
    const struct {
        const char* field;
        nlohmann::json value;   // null: the field is left out
        const char* named;
    } cases[] = {
        {"/store/growth", "fast", "\"store.growth\" must be an amount above 0, not \"fast\""},
        {"/store/growth", 0, "\"store.growth\" must be an amount above 0, not \"0\""},
        {"/dropper/seconds", -5, "\"dropper.seconds\" must be above 0"},
        {"/dropper/seconds", "10", "\"dropper.seconds\" must be a number"},
        {"/dropper/giftEvery", 1.5, "\"dropper.giftEvery\" must be a whole number"},
        {"/offline/share", "-0.1", "\"offline.share\" must be an amount of 0 or more, not \"-0.1\""},
        {"/offline/capSeconds", nullptr, "\"offline.capSeconds\" is missing"},
        {"/boost", nullptr, "\"boost\" is missing"},
        {"/boost/length", 300, "\"boost.length\" is no field of the balance"},
        {"/output/3", "-30", "\"output[3]\" must be an amount of 0 or more, not \"-30\""},
        {"/output/39", nullptr, "\"output\" must hold 40 entries, not 39"},
        {"/offline/boxLevels/0", 40, "\"offline.boxLevels[0]\" must be 1 to 39"},
        {"/experience/coefficients/3", -300, "\"experience\" gives level 2 a need of 0 or less"},
        {"/boardGrowth/0/newPoints/0/visible", 1, "\"boardGrowth[0].newPoints[0].visible\" must be true or false"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(BalanceFile::parse(withField(P(c.field), c.value), why)) << c.field;
        EXPECT_EQ(why, c.named) << c.field;
    }
    std::string why;
    EXPECT_FALSE(BalanceFile::parse("{\"output\": [", why));
    EXPECT_EQ(why, "not JSON");
}

// Amounts come as text or numbers, also in the E-notation a spreadsheet writes, and keep the
// digits written.
TEST(BalanceFile, AmountsMayBeWrittenInENotation) {
    const struct {
        const char* text;
        const char* amount;   // nullptr: no amount
    } cases[] = {
        {"1.092e+10", "10920000000"}, {"1.092E10", "10920000000"}, {"5e-1", "0.5"},   {"-2e2", "-200"},
        {"4.50", "4.50"},             {"12e0", "12"},             {"1.5e-3", "0.0015"}, {"e5", nullptr},
        {"1e", nullptr},              {"1.2.3e1", nullptr},       {"1e+x", nullptr},   {"abc", nullptr},
    };
    for (const auto& c : cases) {
        const auto amount = BalanceFile::parseAmount(c.text);
        if (c.amount == nullptr) {
            EXPECT_FALSE(amount) << c.text;
        } else {
            ASSERT_TRUE(amount) << c.text;
            EXPECT_EQ(amount->toString(), c.amount) << c.text;
        }
    }
    using P = nlohmann::json::json_pointer;
    std::string why;
    const auto spreadsheet = BalanceFile::parse(withField(P("/basePrice/23"), 1.092e+10), why);
    ASSERT_TRUE(spreadsheet) << why;
    EXPECT_EQ(spreadsheet->basePrice[23].toString(), "10920000000");
}

// Each purchase multiplies a row's price by the growth, but the cheapest row's first price,
// which steps to a rounder number: a smaller growth makes the tenth purchase cheaper.
TEST(BalanceFile, TheGrowthSetsWhatEachPurchaseCosts) {
    Balance slow = *Balance::builtIn();
    slow.store.growth = CoinAmount(105, 0, 0, false, 2);
    const Balance& usual = *Balance::builtIn();
    CoinAmount slowPrice{35000}, usualPrice{35000};
    for (int purchase = 1; purchase < 10; ++purchase) {
        slowPrice = slow.nextPrice(slowPrice, nullptr);
        usualPrice = usual.nextPrice(usualPrice, nullptr);
    }
    EXPECT_LT(slowPrice, usualPrice);
    EXPECT_EQ(usual.nextPrice(CoinAmount(1000), nullptr), CoinAmount(1500));
    EXPECT_EQ(usual.nextPrice(CoinAmount(1500), nullptr).toString(), "1725.00");
    EXPECT_EQ(slow.nextPrice(CoinAmount(1500), nullptr).toString(), "1575.00");
}
