#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/DrawList.h"

namespace render {

// What changed in a draw list since the last frame, command by command, by fingerprint
// (DrawFingerprint): the unchanged run at its start (what a static layer can hold) and which
// commands differ (what must be painted again). Allocates nothing once grown.
class FrameChanges {
public:
    // Takes this frame's list: how many of its first commands are the same as last frame's,
    // cut back to where no clip is open.
    std::size_t take(const DrawList& list);
    // Whether the list last taken was the same as the one before it, every command.
    bool sameAsLast() const { return sameAsLast_; }
    // Whether command `i` of the list last taken differs from the one at `i` before it (a new
    // command differs).
    bool changed(std::size_t i) const { return i < changed_.size() && changed_[i] != 0; }
    // How many commands the list before the last one taken had.
    std::size_t previousCount() const { return previousCount_; }

private:
    std::vector<uint64_t> fingerprints_;  // last frame's, one per command
    std::vector<uint8_t> changed_;
    std::size_t lastCount_ = 0;  // commands in the list last taken
    std::size_t previousCount_ = 0;
    bool sameAsLast_ = false;
};

} // namespace render
