#include "platform/render/SpriteCatalogue.h"

#include <algorithm>
#include <cmath>

namespace render {

int SpriteCatalogue::add(SpriteInfo info) {
    if (auto it = byName_.find(info.name); it != byName_.end()) {
        sprites_[static_cast<std::size_t>(it->second)] = std::move(info);
        return it->second;
    }
    const int id = static_cast<int>(sprites_.size());
    byName_.emplace(info.name, id);
    sprites_.push_back(std::move(info));
    return id;
}

int SpriteCatalogue::find(std::string_view name) const {
    // Heterogeneous lookup would need a transparent hash; sprite lookups happen when a
    // widget's sprite name changes, not per frame, so a temporary string is fine.
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? -1 : it->second;
}

Image SpriteCatalogue::render(int id, float scale) const {
    const SpriteInfo& info = at(id);
    const int w = std::max(1, static_cast<int>(std::lround(info.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(info.height * scale)));
    Image image(w, h);
    if (info.paint) info.paint(image, scale);
    return image;
}

} // namespace render
