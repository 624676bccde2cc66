#include "WindowPresenter.h"

#include <SDL2/SDL.h>

#include "platform/core/Log.h"
#include "platform/render/SdlRenderer.h"

namespace app {

void WindowPresenter::present(const render::DrawList& list, bool redraw) {
    // The renderer compares the frame command by command for its static layer anyway: the same
    // pass tells whether anything changed at all.
    const bool changed = renderer_.takeFrame(list);
    if (!redraw && !changed) return;
    renderer_.draw(list);
    SDL_RenderPresent(target_);
    if (!presentedOnce_) engine::Log::line("first frame presented");
    presentedOnce_ = true;
}

} // namespace app
