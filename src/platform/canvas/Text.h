#pragma once
#include <cstdint>
#include <string>

#include "platform/canvas/Graphic.h"
#include "platform/core/FittedText.h"

namespace canvas {

// A text laid out in the rectangle. Lines wrap at the rectangle's width, run past it or shrink to fit it;
// text below the rectangle is cut off or runs past it.
class Text : public Graphic {
public:
    enum class Alignment : uint8_t {
        UpperLeft, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight,
    };
    // Shrink: one line that, too wide for the rectangle, is drawn smaller until it fits.
    enum class HorizontalOverflow : uint8_t { Wrap, Overflow, Shrink };
    enum class VerticalOverflow : uint8_t { Truncate, Overflow };

    Text() { color = {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}; }

    std::string text;
    int fontSize = 14;   // canvas units
    bool bold = false;
    Alignment alignment = Alignment::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;

    // The font size drawn at in a rectangle `boxWidth` canvas units wide: below fontSize when
    // shrunk to fit it.
    float drawnFontSize(float boxWidth) const;
    // The widest line's width at fontSize, in canvas units.
    float textWidth() const;

    void draw(render::DrawList& list, const Layout& layout, const Outline* outline) const override;
    void dumpFields(nlohmann::json& fields) const override;

protected:
    void appendShape(render::DrawList& list, const Layout& layout, engine::Vec2 offset,
                     render::Color color) const override;

private:
    mutable render::FittedText fitted_;
};

} // namespace canvas
