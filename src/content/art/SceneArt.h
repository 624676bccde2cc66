#pragma once
#include "platform/render/SpriteCatalogue.h"

namespace content::art {

// Board slots "3" and "3_1", backgrounds of the board, the game and the home screen,
// the title banner and the promotional pictures of the pause panel.
void registerSceneArt(render::SpriteCatalogue& catalogue);

} // namespace content::art
