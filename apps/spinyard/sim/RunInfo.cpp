#include "RunInfo.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "BotCatalogue.h"

namespace sim {

std::string RunInfo::hashOf(const std::string& text) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    char digits[32];
    std::snprintf(digits, sizeof digits, "fnv1a64:%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

bool RunInfo::write(const std::filesystem::path& file) const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Mix& mix : bots) {
        nlohmann::ordered_json bot = BotCatalogue::toJson(mix.bot);
        bot["players"] = mix.players;
        list.push_back(std::move(bot));
    }
    const nlohmann::ordered_json run = {{"command", command}, {"build", build},     {"seed", seed},
                                        {"players", players}, {"hours", hours},     {"balanceHash", balanceHash},
                                        {"bots", list}};
    std::ofstream out(file, std::ios::binary);
    out << run.dump(2) << '\n';
    return static_cast<bool>(out);
}

std::optional<RunInfo> RunInfo::read(const std::filesystem::path& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        why = "cannot read " + file.string();
        return std::nullopt;
    }
    const auto run = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    RunInfo info;
    try {
        if (run.is_discarded() || !run.is_object()) throw std::invalid_argument("no object");
        info.command = run.at("command").get<std::string>();
        info.build = run.at("build").get<std::string>();
        info.seed = run.at("seed").get<uint64_t>();
        info.players = run.at("players").get<int>();
        info.hours = run.at("hours").get<double>();
        info.balanceHash = run.at("balanceHash").get<std::string>();
        for (const auto& entry : run.at("bots")) {
            nlohmann::ordered_json habits = entry;
            Mix mix;
            mix.players = habits.at("players").get<int>();
            habits.erase("players");
            if (!BotCatalogue::fromJson(habits, file.string(), mix.bot, why)) return std::nullopt;
            info.bots.push_back(std::move(mix));
        }
    } catch (const std::exception&) {
        why = file.string() + " is not a run's run.json";
        return std::nullopt;
    }
    return info;
}

} // namespace sim
