#include "game/ConfigurationFile.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace {

// The table entry at `index`, held to first..last with a log line when it lies outside.
const CoinAmount& checkedEntry(const std::array<CoinAmount, ConfigurationFile::tableSize>& table, int index, int first,
                               int last, const char* what) {
    if (index < first || index > last) {
        const int nearest = std::clamp(index, first, last);
        engine::Log::line(std::string(what) + " " + std::to_string(index) + " has no table entry; using " +
                          std::to_string(nearest));
        index = nearest;
    }
    return table[static_cast<std::size_t>(index)];
}

} // namespace

// Each entry is built from the narrowest integer type that holds it, and 1.2 and 4.5 keep
// scale 1: the scale shows in the text form of every balance they touch.
constinit const std::array<CoinAmount, ConfigurationFile::tableSize> ConfigurationFile::threeSecondOutputDecimal{
    CoinAmount(12, 0, 0, false, 1),
    CoinAmount(4),
    CoinAmount(12),
    CoinAmount(30),
    CoinAmount(64),
    CoinAmount(130),
    CoinAmount(270),
    CoinAmount(550),
    CoinAmount(1120),
    CoinAmount(2400),
    CoinAmount(5000),
    CoinAmount(10200),
    CoinAmount(20500),
    CoinAmount(41300),
    CoinAmount(83100),
    CoinAmount(167100),
    CoinAmount(335900),
    CoinAmount(675200),
    CoinAmount(1360000),
    CoinAmount(2730000),
    CoinAmount(5490000),
    CoinAmount(11030000),
    CoinAmount(22160000),
    CoinAmount(44530000),
    CoinAmount(89510000),
    CoinAmount(179900000),
    CoinAmount(361600000),
    CoinAmount(726810000),
    CoinAmount(1470000000),
    CoinAmount(uint32_t{2960000000}),
    CoinAmount(int64_t{5940000000}),
    CoinAmount(int64_t{11930000000}),
    CoinAmount(int64_t{23970000000}),
    CoinAmount(int64_t{48170000000}),
    CoinAmount(int64_t{96820000000}),
    CoinAmount(int64_t{194610000000}),
    CoinAmount(int64_t{391150000000}),
    CoinAmount(int64_t{786210000000}),
    CoinAmount(int64_t{1590000000000}),
    CoinAmount(int64_t{3200000000000}),
};

constinit const std::array<CoinAmount, ConfigurationFile::tableSize> ConfigurationFile::priceBasicDecimal{
    CoinAmount::zero,
    CoinAmount::one,
    CoinAmount(45, 0, 0, false, 1),
    CoinAmount(12),
    CoinAmount(35),
    CoinAmount(95),
    CoinAmount(260),
    CoinAmount(750),
    CoinAmount(2200),
    CoinAmount(6000),
    CoinAmount(16800),
    CoinAmount(47040),
    CoinAmount(131710),
    CoinAmount(368790),
    CoinAmount(1030000),
    CoinAmount(2890000),
    CoinAmount(8100000),
    CoinAmount(22670000),
    CoinAmount(63470000),
    CoinAmount(177720000),
    CoinAmount(497610000),
    CoinAmount(1390000000),
    CoinAmount(uint32_t{3900000000}),
    CoinAmount(int64_t{10920000000}),
    CoinAmount(int64_t{30590000000}),
    CoinAmount(int64_t{85640000000}),
    CoinAmount(int64_t{239790000000}),
    CoinAmount(int64_t{671420000000}),
    CoinAmount(int64_t{1880000000000}),
    CoinAmount(int64_t{5260000000000}),
    CoinAmount(int64_t{14740000000000}),
    CoinAmount(int64_t{41270000000000}),
    CoinAmount(int64_t{115550000000000}),
    CoinAmount(int64_t{323550000000000}),
    CoinAmount(int64_t{905950000000000}),
    CoinAmount(int64_t{2540000000000000}),
    CoinAmount(int64_t{7100000000000000}),
    CoinAmount(int64_t{19890000000000000}),
    CoinAmount(int64_t{55680000000000000}),
    CoinAmount(int64_t{155920000000000000}),
};

namespace {
struct EngineTables {
    std::shared_ptr<const ConfigurationFile::Tables> tables;
};
const ConfigurationFile::Tables* tablesOf(const engine::Engine& engine) {
    const EngineTables* own = engine.locals().find<EngineTables>();
    return own ? own->tables.get() : nullptr;
}
} // namespace

ConfigurationFile::Tables ConfigurationFile::builtIn() { return {threeSecondOutputDecimal, priceBasicDecimal}; }

void ConfigurationFile::useTables(engine::Engine& engine, std::shared_ptr<const Tables> tables) {
    engine.locals().get<EngineTables>().tables = std::move(tables);
}

const CoinAmount& ConfigurationFile::outputOf(const engine::Engine& engine, int level) {
    const Tables* own = tablesOf(engine);
    return checkedEntry(own ? own->output : threeSecondOutputDecimal, level, 1, static_cast<int>(tableSize) - 1,
                        "spinner level");
}

const CoinAmount& ConfigurationFile::basePriceOf(const engine::Engine& engine, int row) {
    const Tables* own = tablesOf(engine);
    return checkedEntry(own ? own->basePrice : priceBasicDecimal, row - 1, 0, static_cast<int>(tableSize) - 1,
                        "store row");
}
