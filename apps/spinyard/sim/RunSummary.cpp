#include "RunSummary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>

namespace sim {
namespace {

Spread spreadOf(std::vector<double> values, int players) {
    Spread s;
    s.players = players;
    s.reached = static_cast<int>(values.size());
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    s.p10 = RunSummary::percentile(values, 0.1);
    s.median = RunSummary::percentile(values, 0.5);
    s.p90 = RunSummary::percentile(values, 0.9);
    return s;
}

// Hours until the value first reaches each of 1..highest, for every player of a bot.
std::vector<Spread> timesTo(const std::vector<const PlayerRecord*>& players, int TimelineRow::*field) {
    int highest = 0;
    for (const PlayerRecord* p : players)
        for (const TimelineRow& r : p->rows) highest = std::max(highest, r.*field);
    std::vector<Spread> out;
    for (int value = 1; value <= highest; ++value) {
        std::vector<double> hours;
        for (const PlayerRecord* p : players) {
            const auto it = std::find_if(p->rows.begin(), p->rows.end(), [&](const TimelineRow& r) { return r.*field >= value; });
            if (it != p->rows.end()) hours.push_back(it->minute / 60.0);
        }
        out.push_back(spreadOf(std::move(hours), static_cast<int>(players.size())));
    }
    return out;
}

std::string number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

} // namespace

double RunSummary::percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size())));
    return sorted[std::min(sorted.size() - 1, rank == 0 ? 0 : rank - 1)];
}

std::vector<BotSummary> RunSummary::of(const std::vector<PlayerRecord>& players) {
    std::vector<std::string> order;
    std::map<std::string, std::vector<const PlayerRecord*>> byBot;
    for (const PlayerRecord& p : players) {
        if (!byBot.contains(p.bot)) order.push_back(p.bot);
        byBot[p.bot].push_back(&p);
    }
    std::vector<BotSummary> out;
    for (const std::string& bot : order) {
        const auto& mine = byBot[bot];
        BotSummary s;
        s.bot = bot;
        s.players = static_cast<int>(mine.size());
        s.toLevel = timesTo(mine, &TimelineRow::level);
        s.toMaxId = timesTo(mine, &TimelineRow::maxId);
        std::vector<double> spinners, offline, boost, freeGoods, boxes;
        for (const PlayerRecord* p : mine) {
            if (p->rows.empty()) continue;
            const TimelineRow& last = p->rows.back();
            spinners.push_back(last.tally.fromSpinners);
            offline.push_back(last.tally.fromOffline);
            boost.push_back(last.tally.fromBoost);
            freeGoods.push_back(last.tally.fromFreeGoods);
            boxes.push_back(static_cast<double>(last.tally.boxes) / (last.minute / 60.0));
        }
        const int n = s.players;
        s.spinners = spreadOf(spinners, n);
        s.offline = spreadOf(offline, n);
        s.boost = spreadOf(boost, n);
        s.freeGoods = spreadOf(freeGoods, n);
        s.boxesPerHour = spreadOf(boxes, n);
        out.push_back(std::move(s));
    }
    return out;
}

bool RunSummary::write(const std::vector<BotSummary>& summary, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    out << "bot,measure,value,players,reached,p10,median,p90\n";
    const auto line = [&](const std::string& bot, const char* measure, const std::string& value, const Spread& s) {
        out << bot << ',' << measure << ',' << value << ',' << s.players << ',' << s.reached << ',' << number(s.p10)
            << ',' << number(s.median) << ',' << number(s.p90) << '\n';
    };
    for (const BotSummary& s : summary) {
        for (std::size_t i = 0; i < s.toLevel.size(); ++i) line(s.bot, "hours_to_level", std::to_string(i + 1), s.toLevel[i]);
        for (std::size_t i = 0; i < s.toMaxId.size(); ++i) line(s.bot, "hours_to_max_id", std::to_string(i + 1), s.toMaxId[i]);
        line(s.bot, "coins_earned", "spinners", s.spinners);
        line(s.bot, "coins_earned", "offline", s.offline);
        line(s.bot, "coins_earned", "boost", s.boost);
        line(s.bot, "coins_earned", "free_goods", s.freeGoods);
        line(s.bot, "boxes_per_hour", "opened", s.boxesPerHour);
    }
    return static_cast<bool>(out);
}

} // namespace sim
