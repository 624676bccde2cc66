#pragma once
#include "platform/core/DrawList.h"
#include "platform/render/Viewport.h"

namespace render {

// A scene's background picture reaches past the design area to every edge of the output, so
// a screen of another shape shows no bars: a tall phone, a tablet, a wide window. Renderers
// draw it first, stretched to cover the whole output (its aspect kept), and the rest of the
// list over it in the design area as always.
struct Backdrop {
    // The list's first command when it is an unturned sprite over the whole design area; else null.
    static const DrawCommand* of(const DrawList& list);
    // The design-space box that covers the whole output, centred on it, with the design's aspect.
    static Box coverBox(const Viewport& viewport);
};

} // namespace render
