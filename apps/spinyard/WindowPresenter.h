#pragma once
struct SDL_Renderer;

namespace render {
class DrawList;
class SdlRenderer;
}

namespace app {

// Shows frames in the window: a frame whose draw list looks exactly like last frame's is neither
// drawn nor presented, unless the window asks for a redraw (exposed, resized, restored).
class WindowPresenter {
public:
    WindowPresenter(render::SdlRenderer& renderer, SDL_Renderer* target) : renderer_(renderer), target_(target) {}

    void present(const render::DrawList& list, bool redraw);

private:
    render::SdlRenderer& renderer_;
    SDL_Renderer* target_;
    bool presentedOnce_ = false;
};

} // namespace app
