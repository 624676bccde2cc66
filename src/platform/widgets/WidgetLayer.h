#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/DrawSource.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Widget.h"

namespace engine {
class Engine;
class SceneObject;
}

namespace widgets {

class Grid;

// Draws every widget of one engine, below all of the shell's canvases. It lives among the
// engine's locals while anything of the toolkit is live in that engine (widgets, grids
// waiting to lay out, dragged items) and leaves the engine's draw sources when the last of
// them goes.
//
// Each frame it walks the scene in hierarchy order, skipping inactive objects, and draws
// the enabled widgets by depth. A scroll view's content is drawn, clipped, right after the
// scroll view itself and sorted among itself. A dragged item draws above its neighbours.
class WidgetLayer : public engine::DrawSource {
public:
    explicit WidgetLayer(engine::Engine& engine) : engine_(engine) {}

    static WidgetLayer& acquire(engine::Engine& engine);
    static void release(engine::Engine& engine);
    static WidgetLayer* find(const engine::Engine& engine);

    int drawLayer() const override;
    void appendDraw(render::DrawList& list) override;
    void layOut() override;

    // The widgets that are enabled on active objects; only these draw. The mark lives on the
    // widget itself, so the walk reads it without any lookup.
    void addWidget(Widget& widget) { widget.inLayer_ = true; }
    void removeWidget(Widget& widget) { widget.inLayer_ = false; }

    // A grid enabled this frame lays out again just before drawing, so children added after
    // the enable are placed in the same frame.
    void requestLayout(Grid& grid);
    void cancelLayout(const Grid& grid);
    // A dragged item and everything below it draw above the other widgets of its group.
    void lift(engine::SceneObject& object);
    void unlift(const engine::SceneObject& object);

private:
    // What an object's children inherit: the world mapping (an affine map), rotation,
    // scale, the alpha of the widgets above, and whether a dragged item is above.
    struct Placement {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        float rotation = 0;
        engine::Vec2 scale{1, 1};
        float alpha = 1;
        bool lifted = false;
    };
    struct Entry {
        const Widget* widget;
        WidgetFrame frame;
        int64_t key;
        uint32_t end;    // a scroll view: one past the entries of its content
        bool clips;
    };
    void collect(const engine::SceneObject& object, const Placement& parent);
    // Orders one group into program_: entry indices in drawing order, kPopClip after a
    // scroll view's content.
    void plan(uint32_t begin, uint32_t end);
    // Whether this frame's keys and groups are last frame's, so last frame's order holds.
    bool sameShapeAsLastFrame() const;
    bool isLifted(const engine::SceneObject& object) const;
    static constexpr uint32_t kPopClip = ~uint32_t{0};

    engine::Engine& engine_;
    int users_ = 0;
    std::vector<Entry> entries_;
    std::vector<std::pair<int64_t, uint32_t>> order_;   // (key, entry): sorted without touching entries_
    std::vector<uint32_t> program_;
    std::vector<std::pair<int64_t, uint32_t>> plannedShape_;   // (key, end) of each entry program_ was made for
    std::vector<engine::Ref<Grid>> layouts_;
    std::vector<engine::Ref<engine::SceneObject>> lifted_;
};

} // namespace widgets
