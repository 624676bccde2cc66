#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/DrawList.h"

namespace render {

// What changed in a draw list since the last frame, command by command, by fingerprint
// (DrawFingerprint): the unchanged run at its start (what a static layer can hold), and for
// each command the same command in the last frame, found even where commands came or went
// before it (a light switched on puts one more command in the list, and every one after it
// one place later). Allocates nothing once grown.
class FrameChanges {
public:
    static constexpr std::size_t kNone = SIZE_MAX;

    // Takes this frame's list: how many of its first commands are the same as last frame's,
    // cut back to where no clip is open.
    std::size_t take(const DrawList& list);
    // Whether the list last taken was the same as the one before it, every command.
    bool sameAsLast() const { return sameAsLast_; }
    // Where command `i` of the list last taken was in the list before it, or kNone when it is new.
    std::size_t before(std::size_t i) const { return i < before_.size() ? before_[i] : kNone; }
    // The command of the list before that stood where command `i` stands: the same one, or the
    // one it took the place of (a turned spinner, a text that counts on); kNone when it came anew.
    std::size_t formerly(std::size_t i) const { return i < formerly_.size() ? formerly_[i] : kNone; }
    // Whether command `j` of the list before is in the one last taken.
    bool kept(std::size_t j) const { return j < kept_.size() && kept_[j] != 0; }
    // How many commands the list before the last one taken had.
    std::size_t previousCount() const { return previous_.size(); }

private:
    void match();

    std::vector<uint64_t> current_, previous_;   // fingerprints, one per command
    std::vector<std::size_t> before_, formerly_;
    std::vector<uint8_t> kept_;
    bool taken_ = false;
    bool sameAsLast_ = false;
};

} // namespace render
