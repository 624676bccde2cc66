#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/ClipStack.h"

namespace render {

// Which commands of a stretch of a draw list a later opaque one covers entirely (the board under
// the store's window, a vendor ad's panel under the next one): a renderer that paints every
// pixel on the CPU skips them, and the frame is the same to the pixel, since an opaque pixel
// replaces whatever lay below it. Allocates nothing once grown.
class Occlusion {
public:
    // Most opaque boxes looked at; past them, what lies below is drawn.
    static constexpr std::size_t kMostCovers = 32;

    // Starts a stretch of `count` commands (indices below it).
    void begin(std::size_t count);
    // In draw order: command `index` touches at most `reach` and paints every pixel of `opaque`
    // (empty: none) without letting anything below show through.
    void note(std::size_t index, const PixelBox& reach, const PixelBox& opaque);
    // Works out what is covered, once every command of the stretch is noted.
    void resolve();
    bool hidden(std::size_t index) const { return index < hidden_.size() && hidden_[index] != 0; }

    static bool contains(const PixelBox& outer, const PixelBox& inner);

private:
    struct Noted {
        std::size_t index;
        PixelBox reach, opaque;
    };
    std::vector<Noted> noted_;
    std::vector<PixelBox> covers_;
    std::vector<uint8_t> hidden_;
};

} // namespace render
