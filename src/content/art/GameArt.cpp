#include "content/art/GameArt.h"

#include "content/art/BoxArt.h"
#include "content/art/IconArt.h"
#include "content/art/SceneArt.h"
#include "content/art/SpinnerArt.h"
#include "content/art/UiArt.h"

namespace content {

void registerGameArt(render::SpriteCatalogue& catalogue) {
    art::registerSpinnerArt(catalogue);
    art::registerBoxArt(catalogue);
    art::registerIconArt(catalogue);
    art::registerUiArt(catalogue);
    art::registerSceneArt(catalogue);
}

} // namespace content
