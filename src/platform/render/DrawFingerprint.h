#pragma once
#include <cstdint>

#include "platform/core/DrawList.h"

namespace render {

// 64-bit fingerprints of what a draw list shows, folded a word at a time (padding bytes never
// count): cheap enough to take every frame. Equal fingerprints draw the same pixels.
class DrawFingerprint {
public:
    // One command as drawn, its text included.
    static uint64_t of(const DrawList& list, const DrawCommand& command);

    void add(uint64_t word) { value_ = (value_ ^ word) * 0x9E3779B97F4A7C15ull + (value_ >> 29); }
    uint64_t value() const { return value_; }

private:
    void add(float f);

    uint64_t value_ = 1469598103934665603ull;
};

} // namespace render
