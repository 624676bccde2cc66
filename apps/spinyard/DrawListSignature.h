#pragma once
#include <cstdint>

namespace render {
class DrawList;
}

namespace app {

// A 64-bit fingerprint of everything a draw list shows: the window skips drawing and
// presenting when a frame looks exactly like the last one.
uint64_t drawListSignature(const render::DrawList& list);

} // namespace app
