#pragma once
#include <cmath>
#include <cstdint>

#include "platform/core/DrawList.h"
#include "platform/core/Vec.h"
#include "platform/engine/Component.h"
#include "platform/engine/PointerTarget.h"

namespace widgets {

// Where a widget is drawn this frame, worked out by the layer from the hierarchy: the world
// centre, the world scale and rotation, and the alpha of the widgets above it.
struct WidgetFrame {
    engine::Vec2 centre;
    engine::Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
};

// The base of the game toolkit: a rectangle of width x height centred on its object, with a
// depth and a colour. Among widgets drawn together, a higher depth draws above a lower one;
// on equal depth the later one in the hierarchy is above. Alpha multiplies down the
// hierarchy, so fading a widget fades the widgets below it too. A plain Widget draws nothing:
// it groups, fades and orders what is below it.
//
// Pointer order: a widget gives its object's colliders its depth as their hit order. Depths
// are 32-bit, so every widget orders below 2^31; the shell's canvases order above that.
class Widget : public engine::Component, public engine::HitOrderSource {
public:
    static constexpr uint8_t kToolkitMark = 1;
    Widget() { setToolkitMark(kToolkitMark); }
    // Whether the layer draws it (it is enabled on an object that has been created).
    bool inLayer() const { return inLayer_; }
    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }
    render::Color color() const { return color_; }
    void setColor(render::Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setSize(int width, int height);

    int64_t hitOrder() const override { return depth_; }
    void dumpFields(nlohmann::json& fields) const override;

    // Appends what the widget shows.
    virtual void draw(render::DrawList& list, const WidgetFrame& frame) const;
    // A widget whose children draw clipped to its rectangle (a scroll view).
    virtual bool clipsContent() const { return false; }
    // The widget's rectangle on screen and its colour with the alpha from above applied.
    render::Box boxIn(const WidgetFrame& frame) const {
        return {frame.centre.x, frame.centre.y, static_cast<float>(width_) * std::abs(frame.scale.x),
                static_cast<float>(height_) * std::abs(frame.scale.y)};
    }
    render::Color colorIn(const WidgetFrame& frame) const {
        render::Color c = color_;
        c.a *= frame.alpha;
        return c;
    }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class WidgetLayer;
    bool inLayer_ = false;
    int depth_ = 0;
    int width_ = 100;
    int height_ = 100;
    render::Color color_;
};

} // namespace widgets
