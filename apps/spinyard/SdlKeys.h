#pragma once
#include <SDL2/SDL_keycode.h>

#include <optional>

#include "platform/engine/Input.h"

namespace app {

// The engine's key for an SDL key, when the game knows that key.
std::optional<engine::Key> engineKey(SDL_Keycode key);

} // namespace app
