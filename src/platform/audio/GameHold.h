#pragma once
#include <string_view>

namespace engine {
class Engine;
}

namespace audio {

// Holds the game still and unheard under `holder`'s name (an ad or a host screen over it,
// a publisher's pause), or releases that holder's hold on both; others' holds stay.
void holdGame(engine::Engine& engine, std::string_view holder, bool held);

} // namespace audio
