#include "game/LevelBadge.h"

#include <charconv>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

int LevelBadge::levelOf(const std::string& spriteName) {
    constexpr std::string_view prefix = "Spinner_";
    if (spriteName.size() <= prefix.size() || spriteName.compare(0, prefix.size(), prefix) != 0) return 0;
    int level = 0;
    const char* first = spriteName.data() + prefix.size();
    const char* last = spriteName.data() + spriteName.size();
    const auto [end, error] = std::from_chars(first, last, level);
    return error == std::errc() && end == last && level > 0 ? level : 0;
}

void LevelBadge::onFrame() {
    // Compared by id each frame: the text is written only when the picture changes.
    const widgets::Sprite* shown = picture.get();
    const int sprite = shown && shown->enabled() ? shown->spriteId() : -1;
    if (sprite == shownSprite_) return;
    shownSprite_ = sprite;
    level_ = sprite >= 0 ? levelOf(shown->spriteName()) : 0;
    if (widgets::Sprite* c = chip.get()) c->setEnabled(level_ > 0);
    if (widgets::Label* n = number.get()) {
        n->setEnabled(level_ > 0);
        if (level_ > 0) n->setText(std::to_string(level_));
    }
}

void LevelBadge::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["level"] = level_;
}
