#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/render/ClipStack.h"
#include "platform/render/FrameChanges.h"

namespace render {

// Which commands of a frame a static layer holds: every command that has stayed the same for
// a while, wherever it is in the list, as long as nothing outside the layer lies under it.
// Then a place that changed is painted as the layer's copy of it with the commands outside
// the layer over it, in their order, and shows what painting the whole list would: a point's
// slot stays in the layer although a turning spinner comes before it in the list, a level
// badge over that spinner does not.
//
// The layer canvas itself belongs to the renderer; this plan only chooses and checks its
// commands, frame by frame. Allocates nothing once grown.
class LayerPlan {
public:
    // Frames a command must stay the same (and in the same place) before the layer takes it.
    static constexpr uint32_t kSteadyFrames = 30;

    // Follows this frame's list, whose changes since the last frame `changes` has taken and
    // whose commands touch `bounds` (the last frame's touched `lastBounds`). `base` commands at
    // the start are the layer's base (a backdrop), which it must hold to hold anything.
    // Returns whether the layer still stands for its commands: each is there, unchanged and in
    // its place, and none lies over a command outside the layer that comes before it.
    bool follow(const DrawList& list, const FrameChanges& changes, const std::vector<PixelBox>& bounds,
                const std::vector<PixelBox>& lastBounds, std::size_t base);

    // How many commands a layer made now would hold (0: none worth making).
    std::size_t steadyCount(const DrawList& list, const std::vector<PixelBox>& bounds, std::size_t base);
    // Takes the commands steadyCount last chose as the layer's (its canvas is painted anew).
    void bake();
    // No layer any more (its canvas is stale or gone).
    void drop();

    bool any() const { return count_ > 0; }
    std::size_t count() const { return count_; }
    bool holds(std::size_t command) const { return command < layered_.size() && layered_[command] != 0; }

private:
    // A command that came or went here, at this place in the list.
    struct Coming {
        PixelBox box;
        std::size_t command = 0;
        uint64_t frame = 0;
    };
    static constexpr std::size_t kMostComings = 128;
    static constexpr uint64_t kRememberFrames = 600;

    static bool painted(const DrawCommand& c, const PixelBox& bound);
    void remember(const PixelBox& box, std::size_t command);

    std::vector<uint32_t> ages_, lastAges_;       // by command: frames it has stayed the same
    std::vector<uint8_t> layered_, lastLayered_;  // by command: in the layer
    std::vector<PixelBox> sweeps_, lastSweeps_;   // by command: where it has been since it stood still
    std::vector<uint8_t> chosen_;                 // by command: steadyCount's choice
    std::vector<uint8_t> followed_;               // scratch, by the last frame's command
    std::vector<PixelBox> seen_;                  // scratch: the bounds met so far
    std::vector<Coming> comings_;                 // of the last kRememberFrames frames
    uint64_t frame_ = 0;
    std::size_t count_ = 0;
};

} // namespace render
