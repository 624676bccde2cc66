#pragma once
#include "platform/render/SpriteCatalogue.h"

namespace content {

// Registers every picture of the game with its design size; drawing happens only when one is rendered.
void registerGameArt(render::SpriteCatalogue& catalogue);

} // namespace content
