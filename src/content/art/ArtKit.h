#pragma once
#include <functional>
#include <string>

#include "platform/render/Painter.h"
#include "platform/render/SpriteCatalogue.h"

// Shared pieces of the game's pictures: registration and the few looks that several pictures use.
namespace content::art {

using render::Color;
using render::Paint;
using render::Painter;
using render::Path;
using render::Vec2;

using Draw = std::function<void(Painter&)>;

// Registers a picture of `width` x `height` design units drawn by `draw` in design units.
void addSprite(render::SpriteCatalogue& catalogue, std::string name, int width, int height, int border, Draw draw);

// A top-to-bottom gradient between two heights.
Paint vertical(float top, float bottom, Color upper, Color lower);

// A rounded rectangle filled with `fill` over a soft drop shadow; returns its outline for more layers.
Path raisedRect(Painter& p, float x, float y, float w, float h, float radius, const Paint& fill, Color shadow);

// A raised, glossy rounded bar (buttons, pills, badges): soft shadow, rim, gradient body, gloss.
void glossyPill(Painter& p, float x, float y, float w, float h, float radius, Color base);
// A raised, glossy disc (round buttons).
void glossyDisc(Painter& p, Vec2 centre, float radius, Color base);
// A gold coin face.
void coinFace(Painter& p, Vec2 centre, float radius);
// A rounded five-pointed star with a gradient and a gloss.
void roundStar(Painter& p, Vec2 centre, float radius, Color base);
// A small four-pointed twinkle.
void twinkle(Painter& p, Vec2 centre, float radius, Color color);

} // namespace content::art
