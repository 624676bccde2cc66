#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace render {

// An axis-aligned rectangle in design space (origin at the centre, y up): centre and size.
struct Box {
    float x = 0, y = 0, width = 0, height = 0;
};

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVAlign : uint8_t { Top, Middle, Bottom };

// One thing to draw. Positions are in design space (720 x 1280, origin at the centre, y up);
// renderers map design space to their pixels.
struct DrawCommand {
    enum class Kind : uint8_t { Sprite, Quad, Text, PushClip, PopClip };
    Kind kind = Kind::Quad;
    int spriteId = -1;          // Sprite: index in the SpriteCatalogue
    Box box;                    // centre and size of the drawn rectangle (for PushClip: the clip)
    float rotation = 0;         // degrees, counter-clockwise, about the box centre
    Color color;                // tint (sprites), fill (quads), text colour
    float fill = 1;             // Sprite/Quad: share drawn from the left edge (filling bars)
    // Text
    uint32_t textOffset = 0, textLength = 0;  // into the list's text arena
    float fontSize = 0;
    bool bold = false;
    bool wrap = false;          // wrap inside box.width, else overflow on one line
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;   // where the block of lines sits in the box
    bool outline = false;       // a dark outline around the glyphs
};

// The frame's drawing, in draw order. Rebuilt every frame into the same storage, so a
// steady frame allocates nothing once the capacity has grown to fit.
class DrawList {
public:
    void clear() {
        commands_.clear();
        text_.clear();
    }

    void addSprite(int spriteId, Box box, Color color, float rotation = 0, float fill = 1) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Sprite;
        c.spriteId = spriteId;
        c.box = box;
        c.color = color;
        c.rotation = rotation;
        c.fill = fill;
        commands_.push_back(c);
    }

    void addQuad(Box box, Color color, float rotation = 0, float fill = 1) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Quad;
        c.box = box;
        c.color = color;
        c.rotation = rotation;
        c.fill = fill;
        commands_.push_back(c);
    }

    // box: the text's layout rectangle; align places lines inside it, valign the block of lines.
    void addText(std::string_view text, Box box, float fontSize, Color color, TextAlign align = TextAlign::Center,
                 bool bold = false, bool wrap = false, bool outline = false,
                 TextVAlign valign = TextVAlign::Middle) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Text;
        c.box = box;
        c.color = color;
        c.textOffset = static_cast<uint32_t>(text_.size());
        c.textLength = static_cast<uint32_t>(text.size());
        c.fontSize = fontSize;
        c.bold = bold;
        c.wrap = wrap;
        c.align = align;
        c.valign = valign;
        c.outline = outline;
        text_.append(text);
        commands_.push_back(c);
    }

    void pushClip(Box clip) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::PushClip;
        c.box = clip;
        commands_.push_back(c);
    }

    void popClip() {
        DrawCommand c;
        c.kind = DrawCommand::Kind::PopClip;
        commands_.push_back(c);
    }

    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::string_view text(const DrawCommand& c) const { return std::string_view(text_).substr(c.textOffset, c.textLength); }
    std::size_t size() const { return commands_.size(); }

private:
    std::vector<DrawCommand> commands_;
    std::string text_;
};

} // namespace render
