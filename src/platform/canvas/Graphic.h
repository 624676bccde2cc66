#pragma once
#include "platform/canvas/Element.h"
#include "platform/canvas/Layout.h"
#include "platform/core/DrawList.h"
#include "platform/engine/PointerTarget.h"

namespace canvas {

class Outline;

// Something a canvas draws over its object's rectangle: an Image or a Text. While enabled it
// is also a pointer target (unless pointerTarget is off), so a panel hides what lies under it.
// A control (button, toggle) tints the graphic it owns to show its state; the tint multiplies
// `color` when drawing and leaves it as authored.
class Graphic : public Element, public engine::HitTarget {
public:
    render::Color color;
    bool pointerTarget = true;

    ~Graphic() override;

    render::Color tint() const { return tint_; }
    void setTint(render::Color tint) { tint_ = tint; }
    render::Color drawnColor() const;

    // Appends this graphic at `layout`, with `outline` (the enabled Outline of its object, if any) under it.
    virtual void draw(render::DrawList& list, const Layout& layout, const Outline* outline) const;
    Kind elementKind() const override { return Kind::Graphic; }

    engine::SceneObject& hitObject() const override { return object(); }
    bool hits(engine::Vec2 world) const override;
    int64_t hitOrder() const override;
    void dumpFields(nlohmann::json& fields) const override;

protected:
    // One copy of the shape, moved by `offset` design units, in `color`.
    virtual void appendShape(render::DrawList& list, const Layout& layout, engine::Vec2 offset,
                             render::Color color) const = 0;
    void onEnable() override;
    void onDisable() override;

private:
    render::Color tint_;
};

} // namespace canvas
