#include "SdlKeys.h"

#include <string>

namespace app {

std::optional<engine::Key> engineKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return engine::keyFromName(std::string(1, static_cast<char>('A' + (key - SDLK_a))));
    if (key >= SDLK_0 && key <= SDLK_9) return engine::keyFromName(std::string(1, static_cast<char>('0' + (key - SDLK_0))));
    if (key >= SDLK_F1 && key <= SDLK_F12) return engine::keyFromName("F" + std::to_string(key - SDLK_F1 + 1));
    switch (key) {
    case SDLK_ESCAPE: return engine::keyFromName("Escape");
    case SDLK_SPACE: return engine::keyFromName("Space");
    case SDLK_RETURN: return engine::keyFromName("Return");
    case SDLK_BACKSPACE: return engine::keyFromName("Backspace");
    case SDLK_TAB: return engine::keyFromName("Tab");
    case SDLK_LEFT: return engine::keyFromName("Left");
    case SDLK_RIGHT: return engine::keyFromName("Right");
    case SDLK_UP: return engine::keyFromName("Up");
    case SDLK_DOWN: return engine::keyFromName("Down");
    case SDLK_LSHIFT: return engine::keyFromName("LeftShift");
    case SDLK_LCTRL: return engine::keyFromName("LeftControl");
    default: return std::nullopt;
    }
}

} // namespace app
