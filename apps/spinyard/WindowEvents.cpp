#include "WindowEvents.h"

#include "SdlKeys.h"
#include "SessionRecorder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/render/SdlRenderer.h"

namespace app {

void WindowEvents::pump(engine::Engine& engine, render::SdlRenderer& renderer, SDL_Window* window) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, engine, renderer, window);
}

void WindowEvents::queuePointer(engine::Engine& engine, engine::PointerInput::Type type, const render::SdlRenderer& renderer,
                                SDL_Window* window, float x, float y) {
    // Window points become design points, the recording's; the engine takes design-space pixels.
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const render::Point point = renderer.viewport().windowToDesign({x, y}, w, h);
    const engine::Vec2 design{point.x, point.y};
    recorder_.pointer(type, design);
    engine.input().queuePointer({type, engine.viewport().worldToScreen(design)});
}

void WindowEvents::handle(const SDL_Event& event, engine::Engine& engine, render::SdlRenderer& renderer, SDL_Window* window) {
    using Type = engine::PointerInput::Type;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_KEYDOWN:
    case SDL_KEYUP: playerInput_ = true; break;
    default: break;
    }
    switch (event.type) {
    case SDL_QUIT:   // the close button, and SDL's own SIGINT/SIGTERM handlers
        running_ = false;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        // Like a phone app in the background, the game is paused only while it cannot
        // be seen; a window that merely lost focus plays on.
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; redraw_ = true; break;
        case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
        case SDL_WINDOWEVENT_SHOWN: hidden_ = false; redraw_ = true; break;
        case SDL_WINDOWEVENT_EXPOSED: redraw_ = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: redraw_ = placeChanged_ = true; break;
        case SDL_WINDOWEVENT_MOVED: placeChanged_ = true; break;
        default: break;
        }
        break;
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
        renderer.releaseTextures();
        redraw_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            pointerDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            queuePointer(engine, pointerDown_ ? Type::Down : Type::Up, renderer, window, static_cast<float>(event.button.x),
                         static_cast<float>(event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (pointerDown_)
            queuePointer(engine, Type::Move, renderer, window, static_cast<float>(event.motion.x),
                         static_cast<float>(event.motion.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        const Type type = event.type == SDL_FINGERDOWN ? Type::Down : event.type == SDL_FINGERUP ? Type::Up : Type::Move;
        queuePointer(engine, type, renderer, window, event.tfinger.x * static_cast<float>(w),
                     event.tfinger.y * static_cast<float>(h));
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_F3 && event.type == SDL_KEYDOWN) {
            showFigures_ = !showFigures_;
            redraw_ = true;
        }
        if (event.key.keysym.sym == SDLK_F9 && event.type == SDL_KEYDOWN) saveRecording_ = true;
        if (event.key.keysym.sym == SDLK_c && (event.key.keysym.mod & KMOD_CTRL) && event.type == SDL_KEYDOWN) running_ = false;
        if (event.type == SDL_KEYDOWN && (event.key.keysym.sym == SDLK_F11 ||
                                          (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT)))) {
            fullScreenSwitch_ = true;
            break;   // the window's own key, not the game's
        }
        if (const auto key = engineKey(event.key.keysym.sym)) {
            engine.input().setKey(*key, event.type == SDL_KEYDOWN);
            recorder_.key(*key, event.type == SDL_KEYDOWN);
        }
        break;
    default: break;
    }
}

} // namespace app
