#include "platform/widgets/Grid.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/widgets/WidgetLayer.h"

namespace widgets {

void Grid::reposition() {
    int count = 0;
    for (const auto& child : object().children())
        if (!skipHidden || child->activeSelf()) ++count;
    if (count == 0) return;
    const int perLine = cellsPerLine > 0 ? cellsPerLine : count;
    const int lines = (count + perLine - 1) / perLine;
    const int along = std::min(count, perLine);
    const bool horizontal = arrangement == Arrangement::Horizontal;
    const int columns = horizontal ? along : lines;
    const int rows = horizontal ? lines : along;
    const float originX = centred ? -(static_cast<float>(columns) - 1) * cellWidth / 2 : 0;
    const float originY = centred ? (static_cast<float>(rows) - 1) * cellHeight / 2 : 0;

    int index = 0;
    for (const auto& child : object().children()) {
        if (skipHidden && !child->activeSelf()) continue;
        const int inLine = index % perLine;
        const int line = index / perLine;
        const int column = horizontal ? inLine : line;
        const int row = horizontal ? line : inLine;
        const float z = child->transform().localPosition().z;
        child->transform().setLocalPosition(
            {originX + static_cast<float>(column) * cellWidth, originY - static_cast<float>(row) * cellHeight, z});
        ++index;
    }
}

void Grid::onEnable() {
    reposition();
    WidgetLayer::acquire(engine()).requestLayout(*this);
}

void Grid::onDisable() {
    if (WidgetLayer* layer = WidgetLayer::find(engine())) layer->cancelLayout(*this);
    WidgetLayer::release(engine());
}

void Grid::onFrame() {
    reposition();
    setEnabled(false);
}

} // namespace widgets
