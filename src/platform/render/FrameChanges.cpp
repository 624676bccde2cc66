#include "platform/render/FrameChanges.h"

#include <algorithm>

#include "platform/render/DrawFingerprint.h"

namespace render {
namespace {

// How far ahead a command is looked for when the two lists part: a few commands come or go
// in a frame (a light on, a coin text gone); more than that is a frame that changed anyway.
constexpr std::size_t kLookAhead = 16;

std::size_t find(const std::vector<uint64_t>& prints, uint64_t print, std::size_t from) {
    const std::size_t end = std::min(prints.size(), from + kLookAhead);
    for (std::size_t k = from; k < end; ++k)
        if (prints[k] == print) return k;
    return FrameChanges::kNone;
}

} // namespace

std::size_t FrameChanges::take(const DrawList& list) {
    const auto& commands = list.commands();
    std::swap(current_, previous_);
    if (!taken_) previous_.clear();   // the first frame has nothing to compare with
    taken_ = true;
    current_.resize(commands.size());
    std::size_t unchanged = 0;
    std::size_t endOutsideClips = 0;
    int openClips = 0;
    bool same = true;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        current_[i] = DrawFingerprint::of(list, commands[i]);
        same = same && i < previous_.size() && previous_[i] == current_[i];
        if (!same) continue;
        unchanged = i + 1;
        if (commands[i].kind == DrawCommand::Kind::PushClip) ++openClips;
        if (commands[i].kind == DrawCommand::Kind::PopClip) --openClips;
        if (openClips == 0) endOutsideClips = unchanged;
    }
    sameAsLast_ = same && commands.size() == previous_.size();
    match();
    return std::min(unchanged, endOutsideClips);
}

// Walks both lists in order, as a diff would: equal commands pair up; where they part, the
// nearer of the two ways to meet again wins (commands that went, or commands that came).
void FrameChanges::match() {
    before_.assign(current_.size(), kNone);
    formerly_.assign(current_.size(), kNone);
    kept_.assign(previous_.size(), 0);
    std::size_t i = 0, j = 0;
    while (i < current_.size() && j < previous_.size()) {
        if (current_[i] == previous_[j]) {
            before_[i] = formerly_[i] = j;
            ++i;
            kept_[j++] = 1;
            continue;
        }
        const std::size_t went = find(previous_, current_[i], j + 1);   // previous j.. are gone
        const std::size_t came = find(current_, previous_[j], i + 1);   // current i.. are new
        if (went != kNone && (came == kNone || went - j <= came - i)) {
            j = went;
        } else if (came != kNone) {
            i = came;
        } else {
            formerly_[i++] = j++;   // both changed in place
        }
    }
}

} // namespace render
