#include "TimelineCsv.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace sim {
namespace {

std::string number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) out.push_back(field);
    if (!line.empty() && line.back() == ',') out.emplace_back();
    return out;
}

} // namespace

std::string TimelineCsv::header() {
    return "player,bot,minute,balance,level,max_id,experience,purchases,videos,boxes,merges,"
           "coins_spinners,coins_offline,coins_boost,coins_free_goods";
}

bool TimelineCsv::write(const std::vector<PlayerRecord>& players, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    out << header() << '\n';
    for (const PlayerRecord& p : players)
        for (const TimelineRow& r : p.rows) {
            const PlayerTally& t = r.tally;
            out << p.player << ',' << p.bot << ',' << r.minute << ',' << r.balance << ',' << r.level << ',' << r.maxId
                << ',' << r.experience << ',' << t.purchases << ',' << t.videos << ',' << t.boxes << ',' << t.merges
                << ',' << number(t.fromSpinners) << ',' << number(t.fromOffline) << ',' << number(t.fromBoost) << ','
                << number(t.fromFreeGoods) << '\n';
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
            if (f.size() != 15) throw std::invalid_argument("fields");
            const int player = std::stoi(f[0]);
            if (players.empty() || players.back().player != player) players.push_back({player, f[1], {}});
            TimelineRow r;
            r.minute = std::stoi(f[2]);
            r.balance = f[3];
            r.balanceValue = std::stod(f[3]);
            r.level = std::stoi(f[4]);
            r.maxId = std::stoi(f[5]);
            r.experience = std::stoi(f[6]);
            r.tally = {std::stoll(f[7]), std::stoll(f[8]), std::stoll(f[9]), std::stoll(f[10]), 0,
                       std::stod(f[11]),  std::stod(f[12]), std::stod(f[13]), std::stod(f[14])};
            players.back().rows.push_back(std::move(r));
        } catch (const std::exception&) {
            why = file.string() + " line " + std::to_string(number) + " is not a timeline line";
            return std::nullopt;
        }
    }
    return players;
}

} // namespace sim
