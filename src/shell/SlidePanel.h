#pragma once
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "shell/AnimationCurve.h"

namespace canvas {
class Rect;
}

// A rectangular panel that slides out of an edge by growing one of its two dimensions along
// a curve, and slides back by shrinking it, in game time (it stands still at time scale 0).
// The test panel and the scene panels with a toggle caption share this.
class SlidePanel : public engine::Component {
public:
    enum class popDir { Horizontal = 0, Vertical = 1 };

    float popSize = 87.5f;
    float PanelWidth = 300;
    float PanelHeight = 300;
    engine::Ref<canvas::Rect> _rect;
    popDir _popOutDirection = popDir::Horizontal;
    bool _openPanel = false;
    // Maps the elapsed fraction of an animation to the fraction of popSize shown.
    AnimationCurve OpenCurve = AnimationCurve::Linear(0, 0, 1, 1);
    float AnimaTime = 1;

    void ClosePanel();
    // For buttons: ignored while an animation runs; otherwise closes an open panel or opens a closed one.
    void ChangePanelState();

    float initialSize() const { return initSize; }
    bool opening() const { return PanelInOpenAnimal; }
    bool closing() const { return PanelInCloseAnimal; }
    void dumpFields(nlohmann::json& fields) const override;

protected:
    // Opens with no information.
    virtual void openWithoutInfo() = 0;
    // The test panel opens only a closed panel and closes only an open one; scene panels
    // start the animation on every request.
    virtual bool animatesOnlyOnChange() const = 0;
    virtual void onOpened() {}
    virtual void onClosed() {}

    bool PanelInAnimal() const { return PanelInOpenAnimal || PanelInCloseAnimal; }
    void SetSize(float value);
    // The open request after the information is set: stops a running close animation and
    // starts the open animation.
    void requestOpen();

    float initSize = 5;
    bool PanelInOpenAnimal = false;
    bool PanelInCloseAnimal = false;

private:
    engine::Routine Animate(bool opening, float timer);
    // Stops the animation whose flag is given, if it runs, and clears its flag, so that a
    // stopped animation never leaves the panel stuck. Returns the time at which the opposite
    // animation reads the curve where the panel stands, so it turns round without a jump.
    std::optional<float> stopAnimation(const bool& flag);

    float elapsed_ = 0;
};
