#pragma once
#include <cstdint>

struct SDL_Renderer;

namespace render {
class DrawList;
class SdlRenderer;
}

namespace app {

// Shows frames in the window: a frame whose draw list has last frame's signature is neither
// drawn nor presented, unless the window asks for a redraw (exposed, resized, restored).
class WindowPresenter {
public:
    WindowPresenter(render::SdlRenderer& renderer, SDL_Renderer* target) : renderer_(renderer), target_(target) {}

    void present(const render::DrawList& list, bool redraw);

private:
    render::SdlRenderer& renderer_;
    SDL_Renderer* target_;
    uint64_t lastSignature_ = 0;
    bool presentedOnce_ = false;
};

} // namespace app
