#include "DrawListSignature.h"

#include "platform/core/DrawList.h"
#include "platform/render/DrawFingerprint.h"

namespace app {

uint64_t drawListSignature(const render::DrawList& list) {
    render::DrawFingerprint print;
    for (const render::DrawCommand& c : list.commands()) print.add(render::DrawFingerprint::of(list, c));
    return print.value();
}

} // namespace app
