#include "game/ConfigurationFile.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// The text form shows value and scale together, so a table entry built at the wrong scale
// (4.50 for 4.5) fails here as surely as a wrong digit.
struct Row {
    const char* output;
    const char* price;
};
const std::array<Row, ConfigurationFile::tableSize> rows = {{
    {"1.2", "0"},
    {"4", "1"},
    {"12", "4.5"},
    {"30", "12"},
    {"64", "35"},
    {"130", "95"},
    {"270", "260"},
    {"550", "750"},
    {"1120", "2200"},
    {"2400", "6000"},
    {"5000", "16800"},
    {"10200", "47040"},
    {"20500", "131710"},
    {"41300", "368790"},
    {"83100", "1030000"},
    {"167100", "2890000"},
    {"335900", "8100000"},
    {"675200", "22670000"},
    {"1360000", "63470000"},
    {"2730000", "177720000"},
    {"5490000", "497610000"},
    {"11030000", "1390000000"},
    {"22160000", "3900000000"},
    {"44530000", "10920000000"},
    {"89510000", "30590000000"},
    {"179900000", "85640000000"},
    {"361600000", "239790000000"},
    {"726810000", "671420000000"},
    {"1470000000", "1880000000000"},
    {"2960000000", "5260000000000"},
    {"5940000000", "14740000000000"},
    {"11930000000", "41270000000000"},
    {"23970000000", "115550000000000"},
    {"48170000000", "323550000000000"},
    {"96820000000", "905950000000000"},
    {"194610000000", "2540000000000000"},
    {"391150000000", "7100000000000000"},
    {"786210000000", "19890000000000000"},
    {"1590000000000", "55680000000000000"},
    {"3200000000000", "155920000000000000"},
}};

TEST(ConfigurationFile, TablesHoldExactValuesAndScales)
{
    for (std::size_t n = 0; n < ConfigurationFile::tableSize; ++n) {
        EXPECT_EQ(ConfigurationFile::threeSecondOutputDecimal[n].toString(), rows[n].output) << "entry " << n;
        EXPECT_EQ(ConfigurationFile::priceBasicDecimal[n].toString(), rows[n].price) << "entry " << n;
    }
}

// A store row's base price is its entry times 1000; row 3 keeps scale 1 into the balance.
TEST(ConfigurationFile, BasePricesKeepTheirScale)
{
    const CoinAmount thousand(1000);
    EXPECT_EQ((ConfigurationFile::priceBasicDecimal[2 - 1] * thousand).toString(), "1000");
    EXPECT_EQ((ConfigurationFile::priceBasicDecimal[3 - 1] * thousand).toString(), "4500.0");
    EXPECT_EQ((ConfigurationFile::priceBasicDecimal[40 - 1] * thousand).toString(), "155920000000000000000");
    EXPECT_EQ((CoinAmount(10000) - ConfigurationFile::priceBasicDecimal[3 - 1] * thousand).toString(), "5500.0");
}

TEST(ConfigurationFile, OutputIsIndexedByLevel)
{
    EXPECT_EQ(ConfigurationFile::threeSecondOutputDecimal[1], CoinAmount(4));
    EXPECT_EQ(ConfigurationFile::threeSecondOutputDecimal[10], CoinAmount(5000));
    EXPECT_EQ(ConfigurationFile::threeSecondOutputDecimal[39], CoinAmount(int64_t{3200000000000}));
}

}  // namespace
