#include "game/StoredBox.h"

#include <charconv>

#include "game/GameCtrl.h"

std::string StoredBox::toString() const { return std::string(templateName()) + " " + std::to_string(level); }

std::optional<StoredBox> StoredBox::parse(std::string_view text) {
    const auto space = text.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view kind = text.substr(0, space), number = text.substr(space + 1);
    StoredBox box;
    if (kind == kGiftBoxTemplate)
        box.gift = true;
    else if (kind != kBoxTemplate)
        return std::nullopt;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), box.level);
    if (error != std::errc() || end != number.data() + number.size() || number.empty()) return std::nullopt;
    if (box.level < 1 || box.level > GameCtrl::kHighestSpinnerLevel) return std::nullopt;
    return box;
}
