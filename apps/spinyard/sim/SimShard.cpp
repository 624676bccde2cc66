#include "SimShard.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "RunInfo.h"
#include "RunOutputs.h"
#include "TimelineCsv.h"
#include "game/BalanceFile.h"

namespace sim {
namespace {

using Json = nlohmann::ordered_json;

std::string textOf(const std::filesystem::path& file, bool& read) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    read = static_cast<bool>(in);
    return text.str();
}

// What a slice says of the run it belongs to; every slice of one run says the same but its number.
struct Manifest {
    int shard = 0, shards = 0;
    Json run;   // players, seed, hours, bot, balance hash, build, command
};

std::optional<Manifest> readManifest(const std::filesystem::path& folder, std::string& why) {
    bool read = false;
    const std::string text = textOf(folder / SimShard::kFileName, read);
    const Json json = read ? Json::parse(text, nullptr, false) : Json();
    if (!read || json.is_discarded() || !json.is_object()) {
        why = folder.string() + " is no slice of a run (no readable " + SimShard::kFileName + ")";
        return std::nullopt;
    }
    try {
        Manifest m;
        m.shard = json.at("shard").get<int>();
        m.shards = json.at("shards").get<int>();
        m.run = json;
        m.run.erase("shard");
        if (m.shards < 1 || m.shard < 1 || m.shard > m.shards) throw std::invalid_argument("numbers");
        return m;
    } catch (const std::exception&) {
        why = folder.string() + "/" + SimShard::kFileName + " is not a slice's";
        return std::nullopt;
    }
}

// The command differs from slice to slice (its --shard, its --out): the rest must not.
bool sameRun(Json a, Json b) {
    a.erase("command");
    b.erase("command");
    return a == b;
}

} // namespace

bool SimShard::parse(std::string_view text, int& shard, int& shards, std::string& why) {
    const auto slash = text.find('/');
    const auto number = [](std::string_view digits, int& out) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        return error == std::errc() && end == digits.data() + digits.size() && !digits.empty();
    };
    if (slash == std::string_view::npos || !number(text.substr(0, slash), shard) || !number(text.substr(slash + 1), shards) ||
        shards < 1 || shard < 1 || shard > shards) {
        why = "--shard takes K/N, the K-th of N slices (1 <= K <= N), not \"" + std::string(text) + "\"";
        return false;
    }
    return true;
}

std::string SimShard::wholeRunCommand(const std::string& command) {
    std::istringstream words(command);
    std::string out, word;
    while (words >> word) {
        if (word == "--shard" || word == "--out") {
            words >> word;
            continue;
        }
        if (word.starts_with("--shard=") || word.starts_with("--out=")) continue;
        out += (out.empty() ? "" : " ") + word;
    }
    return out;
}

bool SimShard::writeManifest(const std::filesystem::path& folder, const SimOptions& options, const std::string& balanceHash,
                             std::string& why) {
    const Json json = {{"shard", options.shard},          {"shards", options.shards},
                       {"players", options.players},      {"seed", options.seed},
                       {"hours", options.hours},          {"bot", options.bot},
                       {"balanceHash", balanceHash},      {"build", options.build},
                       {"command", wholeRunCommand(options.command)}};
    std::ofstream out(folder / kFileName, std::ios::binary);
    out << json.dump(2) << '\n';
    if (!out) why = "cannot write " + (folder / kFileName).string();
    return static_cast<bool>(out);
}

int SimShard::merge(const std::vector<std::filesystem::path>& slices, const std::filesystem::path& out, std::ostream& errors) {
    const auto refuse = [&](const std::string& why) {
        errors << "sim merge: " << why << '\n';
        return 2;
    };
    if (slices.empty()) return refuse("name the slices' folders");
    std::string why;
    std::optional<Manifest> first;
    std::map<int, std::filesystem::path> byNumber;
    std::string command;   // slice 1's
    for (const auto& folder : slices) {
        auto m = readManifest(folder, why);
        if (!m) return refuse(why);
        if (!first) first = m;
        if (m->shards != first->shards || !sameRun(m->run, first->run))
            return refuse(folder.string() + " is a slice of another run than " + slices.front().string());
        if (!byNumber.emplace(m->shard, folder).second)
            return refuse("slice " + std::to_string(m->shard) + " of " + std::to_string(m->shards) + " is given twice");
        if (m->shard == 1) command = m->run.value("command", "");
    }
    for (int k = 1; k <= first->shards; ++k)
        if (!byNumber.contains(k))
            return refuse("slice " + std::to_string(k) + " of " + std::to_string(first->shards) + " is missing");

    std::vector<PlayerRecord> players;
    RunInfo info;
    std::string balanceText;
    for (const auto& [k, folder] : byNumber) {
        auto records = TimelineCsv::read(folder / TimelineCsv::kFileName, why);
        if (!records) return refuse(why);
        for (PlayerRecord& p : *records) {
            if (p.player % first->shards != k - 1)
                return refuse(folder.string() + " holds player " + std::to_string(p.player) + ", who is not in slice " +
                              std::to_string(k));
            players.push_back(std::move(p));
        }
        auto sliceInfo = RunInfo::read(folder / RunInfo::kFileName, why);
        if (!sliceInfo) return refuse(why);
        // Every bot's habits, whichever slice its players are in.
        for (RunInfo::Mix& mix : sliceInfo->bots)
            if (std::none_of(info.bots.begin(), info.bots.end(), [&](const RunInfo::Mix& m) { return m.bot.name == mix.bot.name; }))
                info.bots.push_back(std::move(mix));
        if (k == 1) {
            bool read = false;
            balanceText = textOf(folder / RunOutputs::kBalanceFileName, read);
            if (!read) return refuse("cannot read " + (folder / RunOutputs::kBalanceFileName).string());
        }
    }
    std::sort(players.begin(), players.end(), [](const PlayerRecord& a, const PlayerRecord& b) { return a.player < b.player; });
    const int expected = first->run.at("players").get<int>();
    if (static_cast<int>(players.size()) != expected || std::adjacent_find(players.begin(), players.end(), [](const auto& a, const auto& b) {
                                                            return a.player == b.player;
                                                        }) != players.end())
        return refuse("the slices hold " + std::to_string(players.size()) + " players, the run " + std::to_string(expected));
    const auto balance = BalanceFile::parse(balanceText, why);
    if (!balance) return refuse("the slices' balance file: " + why);
    if (RunInfo::hashOf(BalanceFile::text(*balance)) != first->run.at("balanceHash").get<std::string>())
        return refuse("the slices' balance file is not the one they played");

    info.command = command;
    info.build = first->run.at("build").get<std::string>();
    info.seed = first->run.at("seed").get<uint64_t>();
    info.hours = first->run.at("hours").get<double>();
    if (!RunOutputs::write(out, players, *balance, std::move(info), why)) {
        errors << "sim merge: " << why << '\n';
        return 1;
    }
    return 0;
}

} // namespace sim
