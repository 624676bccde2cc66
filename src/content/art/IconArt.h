#pragma once
#include "platform/render/SpriteCatalogue.h"

namespace content::art {

// Small pictures and effects: coin, star, lock, hand, trash, lights, badges and the like.
void registerIconArt(render::SpriteCatalogue& catalogue);

} // namespace content::art
