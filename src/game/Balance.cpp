#include "game/Balance.h"

#include <algorithm>
#include <string>

#include "game/BalanceFile.h"
#include "game/CoinCeiling.h"
#include "game/ConfigurationFile.h"
#include "platform/core/Log.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"

namespace {

struct EngineBalance {
    std::shared_ptr<const Balance> balance;
};

// The table entry at `index`, held to first..last with a log line when it lies outside.
const CoinAmount& checkedEntry(const std::array<CoinAmount, Balance::kTableSize>& table, int index, int first, int last,
                               const char* what) {
    if (index < first || index > last) {
        const int nearest = std::clamp(index, first, last);
        engine::Log::line(std::string(what) + " " + std::to_string(index) + " has no table entry; using " +
                          std::to_string(nearest));
        index = nearest;
    }
    return table[static_cast<std::size_t>(index)];
}

std::shared_ptr<const Balance> fromAsset(engine::Engine& engine) {
    const auto text = engine.assets().text(BalanceFile::kAssetName);
    if (!text) return Balance::builtIn();
    std::string why;
    if (auto balance = BalanceFile::parse(*text, why)) return balance;
    engine::Log::line(std::string(BalanceFile::kAssetName) + ": " + why + "; playing with the built-in balance");
    return Balance::builtIn();
}

} // namespace

float Balance::Experience::need(int level) const {
    if (level <= 1) return levelOneNeed;
    const double L = level;
    const auto& c = coefficients;
    return static_cast<float>((((c[0] * L + c[1]) * L + c[2]) * L + c[3]) / divisor);
}

std::shared_ptr<const Balance> Balance::builtIn() {
    static const std::shared_ptr<const Balance> numbers = [] {
        auto b = std::make_shared<Balance>();
        b->output = ConfigurationFile::threeSecondOutputDecimal;
        b->basePrice = ConfigurationFile::priceBasicDecimal;
        return b;
    }();
    return numbers;
}

const Balance& Balance::of(const engine::Engine& engine) {
    if (const EngineBalance* own = engine.locals().find<EngineBalance>(); own && own->balance) return *own->balance;
    // Read once per engine, at its first use: a cache of the engine's own, like a loaded asset.
    auto& mutableEngine = const_cast<engine::Engine&>(engine);
    auto& slot = mutableEngine.locals().get<EngineBalance>();
    slot.balance = fromAsset(mutableEngine);
    return *slot.balance;
}

void Balance::use(engine::Engine& engine, std::shared_ptr<const Balance> balance) {
    engine.locals().get<EngineBalance>().balance = std::move(balance);
}

const CoinAmount& Balance::outputOf(int level) const {
    return checkedEntry(output, level, 1, static_cast<int>(kTableSize) - 1, "spinner level");
}

const CoinAmount& Balance::basePriceOf(int row) const {
    return checkedEntry(basePrice, row - 1, 0, static_cast<int>(kTableSize) - 1, "store row");
}

CoinAmount Balance::nextPrice(const CoinAmount& price, CoinCeiling* ceiling) const {
    if (price == store.firstPrice) return store.secondPrice;
    return ceiling ? ceiling->multiply(price, store.growth) : price * store.growth;
}

int Balance::lastGrowthNumber() const {
    int last = 0;
    for (const BoardGrowth::Step& step : boardGrowth) last = std::max(last, step.last);
    return last;
}

const BoardGrowth::Step* Balance::growthStep(int64_t scheduleNumber) const {
    for (const BoardGrowth::Step& step : boardGrowth)
        if (scheduleNumber >= step.first && scheduleNumber <= step.last) return &step;
    return nullptr;
}
