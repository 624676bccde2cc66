#pragma once
#include "platform/engine/Component.h"

namespace widgets {

// Lays its object's children out in cells, in sibling order, when it is enabled: at once,
// again just before that frame is drawn (children added after the enable are placed too),
// and once more on its next frame, after which it switches itself off. So enabling it
// again is what makes it lay out again, as game code expects.
//
// The first cell's centre is the object's origin; lines run right, the next line below
// (Vertical: down, the next line to the right). With `centred` the block of cells is
// centred on the origin instead.
class Grid : public engine::Component {
public:
    enum class Arrangement { Horizontal, Vertical };

    float cellWidth = 100;
    float cellHeight = 100;
    int cellsPerLine = 0;          // 0: a single line
    Arrangement arrangement = Arrangement::Horizontal;
    bool skipHidden = true;        // inactive children take no cell
    bool centred = false;

    void reposition();

protected:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
};

} // namespace widgets
