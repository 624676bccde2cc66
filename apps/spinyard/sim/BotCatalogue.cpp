#include "BotCatalogue.h"

#include "AdsBot.h"
#include "GreedyBot.h"
#include "PeriodicBot.h"

namespace sim {
namespace {

// A bot's name and how to make it; a periodic bot's visits come with its line.
struct Entry {
    std::string_view name;
    std::unique_ptr<Bot> (*make)(const Entry&);
    double period = 0;   // seconds from one visit's start to the next
    double visit = 0;    // seconds each visit lasts
};

template <class T>
std::unique_ptr<Bot> makeBot(const Entry&) {
    return std::make_unique<T>();
}

std::unique_ptr<Bot> makePeriodic(const Entry& entry) {
    return std::make_unique<PeriodicBot>(entry.name, entry.period, entry.visit);
}

// Players take bots in this order, player by player.
const Entry kBots[] = {
    {"greedy", makeBot<GreedyBot>},
    {"casual", makePeriodic, 3 * 3600, 10 * 60},
    {"idle", makePeriodic, 24 * 3600, 10 * 60},
    {"ads", makeBot<AdsBot>},
    // Quits and restarts every two minutes to collect the boxes that time away brings: 20 s
    // away is two boxes' worth.
    {"restarter", makePeriodic, 120, 100},
};

} // namespace

std::unique_ptr<Bot> BotCatalogue::make(std::string_view name) {
    for (const Entry& entry : kBots)
        if (entry.name == name) return entry.make(entry);
    return nullptr;
}

const std::vector<std::string_view>& BotCatalogue::names() {
    static const std::vector<std::string_view> all = [] {
        std::vector<std::string_view> n;
        for (const Entry& entry : kBots) n.push_back(entry.name);
        return n;
    }();
    return all;
}

} // namespace sim
