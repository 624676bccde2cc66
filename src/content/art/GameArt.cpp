#include "content/art/GameArt.h"

#include "content/art/SpinnerArt.h"

namespace content {

void registerGameArt(render::SpriteCatalogue& catalogue) {
    art::registerSpinnerArt(catalogue);
}

} // namespace content
