#include "RunSummary.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "CsvNumber.h"

namespace sim {
namespace {

Spread spreadOf(std::vector<double> values, int players) {
    Spread s;
    s.players = players;
    s.reached = static_cast<int>(values.size());
    std::sort(values.begin(), values.end());
    const auto n = static_cast<std::size_t>(players);
    s.p10 = RunSummary::percentile(values, n, 0.1);
    s.median = RunSummary::percentile(values, n, 0.5);
    s.p90 = RunSummary::percentile(values, n, 0.9);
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

// The row of the minute, when the player lived to it.
const TimelineRow* rowAt(const PlayerRecord& p, int minute) {
    if (minute < 1 || static_cast<std::size_t>(minute) > p.rows.size()) return nullptr;
    const TimelineRow& r = p.rows[static_cast<std::size_t>(minute) - 1];
    return r.minute == minute ? &r : nullptr;
}

std::string number(const std::optional<double>& value) { return value ? csvNumber(*value) : ""; }

std::vector<std::string> totalColumns() {
    std::vector<std::string> columns;
    for (const auto& count : PlayerTally::kCounts) columns.emplace_back(count.column);
    for (const auto& amount : PlayerTally::kAmounts) columns.emplace_back(amount.column);
    return columns;
}

} // namespace

const Spread& BotSummary::total(std::string_view column) const {
    static const std::vector<std::string> columns = totalColumns();
    static const Spread none;
    for (std::size_t i = 0; i < columns.size() && i < totals.size(); ++i)
        if (columns[i] == column) return totals[i];
    return none;
}

std::optional<double> RunSummary::percentile(const std::vector<double>& sorted, std::size_t players, double p) {
    if (players == 0) return std::nullopt;
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(players)));
    const std::size_t index = rank == 0 ? 0 : rank - 1;
    if (index >= sorted.size()) return std::nullopt;
    return sorted[index];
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
        const int n = static_cast<int>(mine.size());
        BotSummary s;
        s.bot = bot;
        s.players = n;
        s.toLevel = timesTo(mine, &TimelineRow::level);
        s.toMaxId = timesTo(mine, &TimelineRow::maxId);
        int longest = 0;
        for (const PlayerRecord* p : mine)
            if (!p->rows.empty()) longest = std::max(longest, p->rows.back().minute);
        for (const int hour : kHours) {
            if (hour * 60 > longest) break;
            std::vector<double> levels, maxIds;
            for (const PlayerRecord* p : mine)
                if (const TimelineRow* r = rowAt(*p, hour * 60)) {
                    levels.push_back(r->level);
                    maxIds.push_back(r->maxId);
                }
            s.atHours.push_back({hour, spreadOf(levels, n), spreadOf(maxIds, n)});
        }
        std::vector<const TimelineRow*> last;
        for (const PlayerRecord* p : mine)
            if (!p->rows.empty()) last.push_back(&p->rows.back());
        const auto totalOf = [&](auto read) {
            std::vector<double> values;
            for (const TimelineRow* r : last) values.push_back(read(*r));
            return spreadOf(std::move(values), n);
        };
        for (const auto& count : PlayerTally::kCounts)
            s.totals.push_back(totalOf([&](const TimelineRow& r) { return static_cast<double>(r.tally.*count.field); }));
        for (const auto& amount : PlayerTally::kAmounts)
            s.totals.push_back(totalOf([&](const TimelineRow& r) { return r.tally.*amount.field; }));
        s.boxesPerHour = totalOf([](const TimelineRow& r) { return static_cast<double>(r.tally.boxes) / (r.minute / 60.0); });
        out.push_back(std::move(s));
    }
    return out;
}

bool RunSummary::write(const std::vector<BotSummary>& summary, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    out << "bot,measure,value,players,reached,p10,median,p90\n";
    const auto line = [&](const std::string& bot, const char* measure, const std::string& value, const Spread& s) {
        out << bot << ',' << measure << ',' << value << ',' << s.players << ',' << s.reached << ',' << number(s.p10) << ','
            << number(s.median) << ',' << number(s.p90) << '\n';
    };
    const std::vector<std::string> columns = totalColumns();
    for (const BotSummary& s : summary) {
        for (std::size_t i = 0; i < s.toLevel.size(); ++i) line(s.bot, "hours_to_level", std::to_string(i + 1), s.toLevel[i]);
        for (std::size_t i = 0; i < s.toMaxId.size(); ++i) line(s.bot, "hours_to_max_id", std::to_string(i + 1), s.toMaxId[i]);
        for (const auto& at : s.atHours) line(s.bot, "level_at_hour", std::to_string(at.hour), at.level);
        for (const auto& at : s.atHours) line(s.bot, "max_id_at_hour", std::to_string(at.hour), at.maxId);
        for (std::size_t i = 0; i < s.totals.size(); ++i) line(s.bot, "total", columns[i], s.totals[i]);
        line(s.bot, "boxes_per_hour", "opened", s.boxesPerHour);
    }
    return static_cast<bool>(out);
}

} // namespace sim
