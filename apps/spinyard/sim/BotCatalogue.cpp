#include "BotCatalogue.h"

#include <functional>
#include <utility>

#include "AdsBot.h"
#include "CasualBot.h"
#include "GreedyBot.h"
#include "IdleBot.h"
#include "RestarterBot.h"

namespace sim {
namespace {

template <class T>
std::unique_ptr<Bot> makeBot() {
    return std::make_unique<T>();
}

using Maker = std::unique_ptr<Bot> (*)();
const std::pair<std::string_view, Maker> kBots[] = {
    {"greedy", makeBot<GreedyBot>}, {"casual", makeBot<CasualBot>},       {"idle", makeBot<IdleBot>},
    {"ads", makeBot<AdsBot>},       {"restarter", makeBot<RestarterBot>},
};

} // namespace

std::unique_ptr<Bot> BotCatalogue::make(std::string_view name) {
    for (const auto& [botName, maker] : kBots)
        if (botName == name) return maker();
    return nullptr;
}

const std::vector<std::string_view>& BotCatalogue::names() {
    static const std::vector<std::string_view> all = [] {
        std::vector<std::string_view> n;
        for (const auto& entry : kBots) n.push_back(entry.first);
        return n;
    }();
    return all;
}

} // namespace sim
