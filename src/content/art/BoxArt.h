#pragma once
#include "platform/render/Painter.h"
#include "platform/render/SpriteCatalogue.h"

namespace content::art {

inline constexpr int kBoxSize = 110;
// Opening frames leave room around the box for the lid and the burst of light.
inline constexpr int kOpenBoxSize = 150;
inline constexpr int kOpenBoxFrames = 10;

// Draws a closed box (or gift box) filling a kBoxSize square whose top left is the origin.
void drawBox(render::Painter& p, bool gift);

// "box", "giftbox" and the opening frames "openbox_1" .. "openbox_10".
void registerBoxArt(render::SpriteCatalogue& catalogue);

} // namespace content::art
