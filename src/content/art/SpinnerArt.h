#pragma once
#include "platform/render/Painter.h"
#include "platform/render/SpriteCatalogue.h"

namespace content::art {

// Design size of every spinner picture and silhouette.
inline constexpr int kSpinnerSize = 110;
// Levels with a picture: the store also shows level 40, one above the highest spinner.
inline constexpr int kSpinnerLevels = 40;
inline constexpr int kSilhouettes = 8;

// Draws the spinner of `level` (1 and up) filling a kSpinnerSize square whose top left is the origin.
void drawSpinner(render::Painter& p, int level);

// "Spinner_1" .. "Spinner_40" and the shuffle silhouettes "black_1" .. "black_8".
void registerSpinnerArt(render::SpriteCatalogue& catalogue);

} // namespace content::art
