#pragma once
#include "platform/render/SpriteCatalogue.h"

namespace content::art {

// Windows, buttons, bars, toggles and covers. The stretchable ones are nine-sliced: their
// corners stay inside the border they are registered with.
void registerUiArt(render::SpriteCatalogue& catalogue);

} // namespace content::art
