#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Bot.h"

namespace sim {

// The bots a run can play, by name: the built-in ones, and those a bots file adds.
class BotCatalogue {
public:
    // greedy, casual, idle, ads, restarter, restarter70 and tapper, in that order.
    static const BotCatalogue& builtIn();

    // The bot of that name, or nullptr.
    std::unique_ptr<Bot> make(std::string_view name) const;
    const BotHabits* find(std::string_view name) const;
    // Every bot, in the order players take them.
    const std::vector<BotHabits>& all() const { return bots_; }

    // Adds the bots of a JSON file: a list of objects, each a "name" and any of the habits
    // (the rest as the greedy bot's). False, with the reason naming the field in `why`, when
    // the file is no such list or a name is taken.
    bool add(const std::filesystem::path& file, std::string& why);
    // The habits as a bots file writes them, and back: false with the reason in `why` (naming
    // the field) when the entry is malformed.
    static nlohmann::ordered_json toJson(const BotHabits& habits);
    static bool fromJson(const nlohmann::ordered_json& entry, const std::string& where, BotHabits& habits, std::string& why);

private:
    std::vector<BotHabits> bots_;
};

} // namespace sim
