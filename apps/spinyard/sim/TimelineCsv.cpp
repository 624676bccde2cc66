#include "TimelineCsv.h"

#include <fstream>
#include <sstream>

#include "CsvNumber.h"

namespace sim {
namespace {

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) out.push_back(field);
    if (!line.empty() && line.back() == ',') out.emplace_back();
    return out;
}

constexpr std::size_t kLeadingColumns = 7;   // player to experience
constexpr std::size_t kColumns =
    kLeadingColumns + std::size(PlayerTally::kCounts) + std::size(PlayerTally::kAmounts);

} // namespace

std::string TimelineCsv::header() {
    std::string h = "player,bot,minute,balance,level,max_id,experience";
    for (const auto& count : PlayerTally::kCounts) h += std::string(",") + count.column;
    for (const auto& amount : PlayerTally::kAmounts) h += std::string(",") + amount.column;
    return h;
}

bool TimelineCsv::write(const std::vector<PlayerRecord>& players, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    out << header() << '\n';
    for (const PlayerRecord& p : players)
        for (const TimelineRow& r : p.rows) {
            out << p.player << ',' << p.bot << ',' << r.minute << ',' << r.balance << ',' << r.level << ',' << r.maxId
                << ',' << r.experience;
            for (const auto& count : PlayerTally::kCounts) out << ',' << r.tally.*count.field;
            for (const auto& amount : PlayerTally::kAmounts) out << ',' << exactNumber(r.tally.*amount.field);
            out << '\n';
        }
    return static_cast<bool>(out);
}

std::optional<std::vector<PlayerRecord>> TimelineCsv::read(const std::filesystem::path& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot read " + file.string();
        return std::nullopt;
    }
    std::string line;
    if (!std::getline(in, line) || line != header()) {
        why = file.string() + " does not start with the timeline's header";
        return std::nullopt;
    }
    std::vector<PlayerRecord> players;
    for (int number = 2; std::getline(in, line); ++number) {
        const auto f = fields(line);
        try {
            if (f.size() != kColumns) throw std::invalid_argument("fields");
            const int player = std::stoi(f[0]);
            if (players.empty() || players.back().player != player) players.push_back({player, f[1], {}});
            TimelineRow r;
            r.minute = std::stoi(f[2]);
            r.balance = f[3];
            r.balanceValue = std::stod(f[3]);
            r.level = std::stoi(f[4]);
            r.maxId = std::stoi(f[5]);
            r.experience = std::stoi(f[6]);
            std::size_t column = kLeadingColumns;
            for (const auto& count : PlayerTally::kCounts) r.tally.*count.field = std::stoll(f[column++]);
            for (const auto& amount : PlayerTally::kAmounts) r.tally.*amount.field = std::stod(f[column++]);
            players.back().rows.push_back(std::move(r));
        } catch (const std::exception&) {
            why = file.string() + " line " + std::to_string(number) + " is not a timeline line";
            return std::nullopt;
        }
    }
    return players;
}

} // namespace sim
