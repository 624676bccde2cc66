#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/Image.h"

namespace render {

// A named picture drawn by code. Its size in design units is known without drawing it,
// so headless runs size widgets exactly as the window does.
struct SpriteInfo {
    std::string name;
    int width = 0;           // design units (the sprite's "pixel-perfect" size)
    int height = 0;
    int border = 0;          // nine-slice inset in design units; 0 stretches the whole picture
    // Paints the picture into an image of (width * scale) x (height * scale) pixels, cleared to transparent.
    std::function<void(Image&, float scale)> paint;
};

// A catalogue of sprites. Content registers its art at start-up; widgets ask it for sizes,
// renderers for pictures.
class SpriteCatalogue {
public:
    // The catalogue of one engine, kept among its locals. A template, so this layer names no
    // engine header: it is made where the engine's type is complete.
    template <class Engine>
    static SpriteCatalogue& of(Engine& engine) {
        return engine.locals().template get<SpriteCatalogue>();
    }

    // Adds or replaces a sprite; returns its id.
    int add(SpriteInfo info);
    // The id of a sprite, or -1 when there is none of that name.
    int find(std::string_view name) const;
    const SpriteInfo& at(int id) const { return sprites_[static_cast<std::size_t>(id)]; }
    int count() const { return static_cast<int>(sprites_.size()); }

    // Paints sprite `id` at `scale` (renderers cache the result).
    Image render(int id, float scale) const;

private:
    std::vector<SpriteInfo> sprites_;
    std::unordered_map<std::string, int> byName_;
};

} // namespace render
