#include "HourlyCsv.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include "CsvNumber.h"

namespace sim {
namespace {

const PlayerTally* tallyAt(const PlayerRecord& p, int minute) {
    static const PlayerTally nothing;
    if (minute == 0) return &nothing;
    if (minute < 0 || static_cast<std::size_t>(minute) > p.rows.size()) return nullptr;
    const TimelineRow& r = p.rows[static_cast<std::size_t>(minute) - 1];
    return r.minute == minute ? &r.tally : nullptr;
}

} // namespace

bool HourlyCsv::write(const std::vector<PlayerRecord>& players, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    out << "bot,hour,players";
    for (const auto& count : PlayerTally::kCounts) out << ',' << count.column;
    for (const auto& amount : PlayerTally::kAmounts) out << ',' << amount.column;
    out << '\n';
    std::vector<std::string> order;
    std::map<std::string, std::vector<const PlayerRecord*>> byBot;
    for (const PlayerRecord& p : players) {
        if (!byBot.contains(p.bot)) order.push_back(p.bot);
        byBot[p.bot].push_back(&p);
    }
    for (const std::string& bot : order) {
        std::size_t longest = 0;
        for (const PlayerRecord* p : byBot[bot]) longest = std::max(longest, p->rows.size());
        for (int hour = 1; static_cast<std::size_t>(hour * 60) <= longest; ++hour) {
            int lived = 0;
            PlayerTally sum;
            for (const PlayerRecord* p : byBot[bot]) {
                const PlayerTally* from = tallyAt(*p, (hour - 1) * 60);
                const PlayerTally* to = tallyAt(*p, hour * 60);
                if (from == nullptr || to == nullptr) continue;
                ++lived;
                for (const auto& count : PlayerTally::kCounts) sum.*count.field += to->*count.field - from->*count.field;
                for (const auto& amount : PlayerTally::kAmounts) sum.*amount.field += to->*amount.field - from->*amount.field;
            }
            if (lived == 0) continue;
            out << bot << ',' << hour << ',' << lived;
            for (const auto& count : PlayerTally::kCounts) out << ',' << csvNumber(static_cast<double>(sum.*count.field) / lived);
            for (const auto& amount : PlayerTally::kAmounts) out << ',' << csvNumber(sum.*amount.field / lived);
            out << '\n';
        }
    }
    return static_cast<bool>(out);
}

} // namespace sim
