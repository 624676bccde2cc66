#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "Bot.h"

namespace sim {

// Every bot by name. A new bot is one line in the table, and its own file unless it only
// plays greedily in visits of fixed length and period.
class BotCatalogue {
public:
    // The bot of that name, or nullptr.
    static std::unique_ptr<Bot> make(std::string_view name);
    static const std::vector<std::string_view>& names();
};

} // namespace sim
