#include "platform/canvas/Rect.h"

#include <nlohmann/json.hpp>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/DumpValues.h"
#include "platform/engine/SceneObject.h"

namespace canvas {
namespace {

engine::Vec2 times(engine::Vec2 a, engine::Vec2 b) { return {a.x * b.x, a.y * b.y}; }

} // namespace

Layout Rect::place(const Layout& parent) const {
    const engine::Vec2 parentSize = parent.size();
    const engine::Vec2 lowAnchor = parent.min + times(parentSize, anchorMin);
    const engine::Vec2 highAnchor = parent.min + times(parentSize, anchorMax);
    const engine::Vec2 low = lowAnchor + anchoredPosition - times(sizeDelta, pivot);
    const engine::Vec2 high = highAnchor + anchoredPosition + times(sizeDelta, engine::Vec2{1 - pivot.x, 1 - pivot.y});
    const engine::Vec2 size = high - low;
    const engine::Vec3 localScale = transform().localScale();

    Layout out;
    out.origin = parent.toDesign(low + times(size, pivot));
    out.scale = times(parent.scale, {localScale.x, localScale.y});
    out.min = engine::Vec2{} - times(size, pivot);
    out.max = out.min + size;
    return out;
}

engine::Vec2 Rect::parentSize() const {
    const engine::SceneObject* up = object().parent();
    const std::optional<Layout> parent = up ? Canvas::layoutOf(*up) : std::nullopt;
    return parent ? parent->size() : engine::Vec2{};
}

engine::Vec2 Rect::size() const {
    if (const Canvas* c = object().getComponent<Canvas>()) return c->rootLayout().size();
    return sizeDelta + times(parentSize(), anchorMax - anchorMin);
}

void Rect::setSize(engine::Vec2 size) { sizeDelta = size - times(parentSize(), anchorMax - anchorMin); }

void Rect::placeAgainstEdge(Edge edge, float inset, float size) {
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const bool farEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = farEnd ? 1.0f : 0.0f;
    float& lowAnchor = vertical ? anchorMin.y : anchorMin.x;
    float& highAnchor = vertical ? anchorMax.y : anchorMax.x;
    float& across = vertical ? sizeDelta.y : sizeDelta.x;
    float& position = vertical ? anchoredPosition.y : anchoredPosition.x;
    const float p = vertical ? pivot.y : pivot.x;
    lowAnchor = highAnchor = anchor;
    across = size;
    position = farEnd ? -inset - size * (1 - p) : inset + size * p;
}

render::Box Rect::designBox() const {
    const std::optional<Layout> layout = Canvas::layoutOf(object());
    return layout ? layout->box() : render::Box{};
}

int64_t Rect::hitOrder() const { return Canvas::hitOrderOf(object()); }

void Rect::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    const engine::Vec2 s = size();
    fields["width"] = dumpNumber(s.x);
    fields["height"] = dumpNumber(s.y);
    fields["anchoredPosition"] = dumpVec(anchoredPosition);
}

} // namespace canvas
