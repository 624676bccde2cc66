#pragma once
#include <array>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/DrawSource.h"
#include "platform/engine/PointerTarget.h"
#include "platform/engine/Sequence.h"
#include "platform/host/DevHostStandIn.h"

namespace engine {
class Engine;
}

namespace host {

// The dev host's screen: its stand-ins drawn above everything and taking every press while
// any is shown. A click closes the top one; a video closes itself when its real-time
// countdown ends (the game stops its own time while a video plays). It lives on an object
// the dev host owns outside the scene, so game objects, dumps and lookups never see it.
class DevHostOverlay final : public engine::Component,
                             public engine::DrawSource,
                             public engine::HitTarget,
                             public engine::PointerHandler {
public:
    enum class Ending { Closed, Finished };   // by a click, or the video ran to its end
    using ClosedListener = std::function<void(const DevHostStandIn&, Ending)>;

    DevHostOverlay(engine::Engine& engine, ClosedListener onClosed);
    ~DevHostOverlay() override;

    void show(DevHostStandIn standIn);
    // What a click does; false when nothing is shown.
    bool closeTop();
    // Bottom first.
    const std::vector<DevHostStandIn>& shown() const { return shown_; }

    int drawLayer() const override;
    void appendDraw(render::DrawList& list) override;

    engine::SceneObject& hitObject() const override { return object(); }
    bool hits(engine::Vec2 world) const override;
    int64_t hitOrder() const override;

    void onPointerClick(const engine::PointerEvent& event) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine playVideo(int id, float seconds);
    void close(std::size_t index, Ending ending);
    void drawStandIn(render::DrawList& list, const DevHostStandIn& standIn, float offset);

    engine::Engine& engine_;
    ClosedListener onClosed_;
    std::vector<DevHostStandIn> shown_;
    std::array<char, 64> countdown_{};   // the video's caption, rewritten in place each frame
};

} // namespace host
