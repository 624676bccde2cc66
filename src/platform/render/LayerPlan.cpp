#include "platform/render/LayerPlan.h"

#include <algorithm>

#include "platform/render/DirtyAreas.h"

namespace render {

bool LayerPlan::painted(const DrawCommand& c, const PixelBox& bound) {
    return (c.kind == DrawCommand::Kind::Sprite || c.kind == DrawCommand::Kind::Quad ||
            c.kind == DrawCommand::Kind::Text) &&
           !bound.empty();
}

void LayerPlan::remember(const PixelBox& box, std::size_t command) {
    if (box.empty()) return;
    // A thing that blinks in one place comes back to the same entry.
    for (Coming& c : comings_)
        if (c.command == command && c.box == box) {
            c.frame = frame_;
            return;
        }
    if (comings_.size() < kMostComings) {
        comings_.push_back({box, command, frame_});
        return;
    }
    *std::min_element(comings_.begin(), comings_.end(),
                      [](const Coming& a, const Coming& b) { return a.frame < b.frame; }) = {box, command, frame_};
}

bool LayerPlan::follow(const DrawList& list, const FrameChanges& changes, const std::vector<PixelBox>& bounds,
                       const std::vector<PixelBox>& lastBounds, std::size_t base) {
    const auto& commands = list.commands();
    const std::size_t n = std::min(commands.size(), bounds.size());
    ++frame_;
    std::swap(ages_, lastAges_);
    std::swap(layered_, lastLayered_);
    std::swap(sweeps_, lastSweeps_);
    ages_.assign(commands.size(), 0);
    layered_.assign(commands.size(), 0);
    sweeps_.assign(commands.size(), PixelBox{});
    std::size_t carried = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Where a thing in motion has been, followed also through its changes in place.
        const std::size_t former = changes.formerly(i);
        const bool followed = former < lastAges_.size() && former < lastBounds.size();
        sweeps_[i] = followed && lastAges_[former] < kSteadyFrames ? lastSweeps_[former].united(bounds[i]) : bounds[i];
        if (!followed && painted(commands[i], bounds[i])) remember(bounds[i], i);
        const std::size_t was = changes.before(i);
        if (was == FrameChanges::kNone || !followed || bounds[i] != lastBounds[was]) continue;
        ages_[i] = std::min(lastAges_[was] + 1, kSteadyFrames);
        if (lastLayered_[was] != 0) {
            layered_[i] = 1;
            ++carried;
        }
    }
    // A command gone without one taking its place: its place is remembered too.
    followed_.assign(changes.previousCount(), 0);
    for (std::size_t i = 0; i < n; ++i)
        if (changes.formerly(i) < followed_.size()) followed_[changes.formerly(i)] = 1;
    for (std::size_t j = 0; j < followed_.size() && j < lastBounds.size(); ++j)
        if (followed_[j] == 0) remember(lastBounds[j], j);
    // A place is forgotten once what came there has stayed (a window that opened), or after a while.
    const auto stale = [&](const Coming& c) {
        const bool stayed = c.command < n && ages_[c.command] >= kSteadyFrames && bounds[c.command] == c.box;
        return stayed || frame_ - c.frame > kRememberFrames;
    };
    comings_.erase(std::remove_if(comings_.begin(), comings_.end(), stale), comings_.end());

    if (count_ == 0) return false;
    bool stands = carried == count_ && base <= n;
    for (std::size_t i = 0; i < base && stands; ++i) stands = layered_[i] != 0;
    // Walked from the end: each command outside the layer is held against the layer's
    // commands after it.
    seen_.clear();
    for (std::size_t i = n; i-- > base && stands;) {
        if (!painted(commands[i], bounds[i])) continue;
        if (layered_[i] != 0) {
            seen_.push_back(bounds[i]);
            continue;
        }
        stands = std::none_of(seen_.begin(), seen_.end(),
                              [&](const PixelBox& over) { return DirtyAreas::overlap(over, bounds[i]); });
    }
    if (!stands) drop();
    return stands;
}

std::size_t LayerPlan::steadyCount(const DrawList& list, const std::vector<PixelBox>& bounds, std::size_t base) {
    const auto& commands = list.commands();
    const std::size_t n = std::min(commands.size(), std::min(bounds.size(), ages_.size()));
    chosen_.assign(commands.size(), 0);
    if (base > n) return 0;
    for (std::size_t i = 0; i < base; ++i) {
        if (ages_[i] < kSteadyFrames) return 0;   // the base itself changes
        chosen_[i] = 1;
    }
    // The commands outside the layer so far, each where it has been since it last stood still,
    // and the places where commands came and went of late: a thing that moves about or blinks
    // under the board keeps the board's commands over it out of the layer, or the layer would
    // break each time it came by.
    seen_.clear();
    std::size_t count = base;
    for (std::size_t i = base; i < n; ++i) {
        if (!painted(commands[i], bounds[i])) continue;
        const auto under = [&](const PixelBox& box) { return DirtyAreas::overlap(box, bounds[i]); };
        const bool steady =
            ages_[i] >= kSteadyFrames && std::none_of(seen_.begin(), seen_.end(), under) &&
            std::none_of(comings_.begin(), comings_.end(), [&](const Coming& c) { return c.command < i && under(c.box); });
        if (steady) {
            chosen_[i] = 1;
            ++count;
        } else {
            seen_.push_back(sweeps_[i]);
        }
    }
    return count;
}

void LayerPlan::bake() {
    std::swap(layered_, chosen_);
    count_ = static_cast<std::size_t>(std::count(layered_.begin(), layered_.end(), uint8_t{1}));
}

void LayerPlan::drop() {
    std::fill(layered_.begin(), layered_.end(), uint8_t{0});
    count_ = 0;
}

} // namespace render
