#include "platform/render/FrameChanges.h"

#include <algorithm>

#include "platform/render/DrawFingerprint.h"

namespace render {

std::size_t FrameChanges::take(const DrawList& list) {
    const auto& commands = list.commands();
    std::size_t unchanged = 0;
    std::size_t endOutsideClips = 0;
    int openClips = 0;
    bool same = true;
    if (fingerprints_.size() < commands.size()) fingerprints_.resize(commands.size(), 0);
    changed_.assign(commands.size(), 0);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const uint64_t print = DrawFingerprint::of(list, commands[i]);
        const bool sameHere = i < lastCount_ && fingerprints_[i] == print;
        changed_[i] = sameHere ? 0 : 1;
        same = same && sameHere;
        fingerprints_[i] = print;
        if (!same) continue;
        unchanged = i + 1;
        if (commands[i].kind == DrawCommand::Kind::PushClip) ++openClips;
        if (commands[i].kind == DrawCommand::Kind::PopClip) --openClips;
        if (openClips == 0) endOutsideClips = unchanged;
    }
    // A shorter list leaves stale fingerprints behind: no later frame may match them.
    std::fill(fingerprints_.begin() + static_cast<std::ptrdiff_t>(commands.size()), fingerprints_.end(), 0);
    sameAsLast_ = same && commands.size() == lastCount_;
    previousCount_ = lastCount_;
    lastCount_ = commands.size();
    return std::min(unchanged, endOutsideClips);
}

} // namespace render
