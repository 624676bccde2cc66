#pragma once
#include <array>
#include <cstdint>

namespace engine {

// Every change to what the frame's component list is made of (the tree's order, what is
// active and enabled, what has started, what lives) is noted here, and nowhere else: the
// list is walked afresh when the version moved, so a new way of changing the tree only has to
// note its change to keep the list right. The kinds are counted apart for the frame pass and
// the pointer, which must notice a free or an activation change in the middle of a walk.
class TreeChanges {
public:
    enum class Kind : uint8_t { Activation, Free, Order, Start };

    void note(Kind kind) {
        ++counts_[static_cast<std::size_t>(kind)];
        ++version_;
    }
    uint64_t version() const { return version_; }
    uint64_t count(Kind kind) const { return counts_[static_cast<std::size_t>(kind)]; }

private:
    std::array<uint64_t, 4> counts_{};
    uint64_t version_ = 0;
};

} // namespace engine
