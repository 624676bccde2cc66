#pragma once
#include <string>
#include <string_view>

#include "platform/canvas/Graphic.h"

namespace canvas {

// A picture from the sprite catalogue stretched over the rectangle, tinted by its colour, or,
// keeping its aspect, fitted inside the rectangle and centred in it. Without a sprite it is a
// plain rectangle of its colour (a panel's background).
class Image : public Graphic {
public:
    bool preserveAspect = false;

    // By catalogue name; an empty name clears it. An unknown name logs one line and clears it.
    void setSprite(std::string_view name);
    const std::string& spriteName() const { return spriteName_; }
    int spriteId() const { return spriteId_; }
    // Gives the object's Rect the sprite's own size in canvas units.
    void setNativeSize();
    // Where the picture is drawn inside `box`: all of it, or its aspect fitted and centred.
    render::Box pictureBox(render::Box box) const;

    void dumpFields(nlohmann::json& fields) const override;

protected:
    void appendShape(render::DrawList& list, const Layout& layout, engine::Vec2 offset,
                     render::Color color) const override;

private:
    std::string spriteName_;
    int spriteId_ = -1;
};

} // namespace canvas
