#include "WindowPresenter.h"

#include <SDL2/SDL.h>

#include "DrawListSignature.h"
#include "platform/core/Log.h"
#include "platform/render/SdlRenderer.h"

namespace app {

void WindowPresenter::present(const render::DrawList& list, bool redraw) {
    const uint64_t signature = drawListSignature(list);
    if (!redraw && signature == lastSignature_) return;
    renderer_.draw(list);
    SDL_RenderPresent(target_);
    if (!presentedOnce_) engine::Log::line("first frame presented");
    presentedOnce_ = true;
    lastSignature_ = signature;
}

} // namespace app
