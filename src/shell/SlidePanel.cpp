#include "shell/SlidePanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/canvas/Rect.h"
#include "platform/engine/Engine.h"

void SlidePanel::SetSize(float value) {
    canvas::Rect* rect = _rect.get();
    if (rect == nullptr) return;
    if (_popOutDirection == popDir::Horizontal)
        rect->setSize({value, PanelHeight});
    else
        rect->setSize({PanelWidth, value});
}

std::optional<float> SlidePanel::stopAnimation(const bool& flag) {
    if (!flag) return std::nullopt;
    stopAllSequences();
    PanelInOpenAnimal = false;
    PanelInCloseAnimal = false;
    return std::max(0.0f, AnimaTime - elapsed_);
}

void SlidePanel::requestOpen() {
    const std::optional<float> turnAt = stopAnimation(PanelInCloseAnimal);
    if (PanelInOpenAnimal) return;   // already on its way
    if (animatesOnlyOnChange() && _openPanel && !turnAt) return;
    startSequence("OpenAnimation", Animate(true, turnAt.value_or(0)));
}

void SlidePanel::ClosePanel() {
    const std::optional<float> turnAt = stopAnimation(PanelInOpenAnimal);
    if (PanelInCloseAnimal) return;
    if (animatesOnlyOnChange() && !_openPanel && !turnAt) return;
    startSequence("CloseAnimation", Animate(false, turnAt.value_or(0)));
}

void SlidePanel::ChangePanelState() {
    if (PanelInAnimal()) return;
    if (_openPanel)
        ClosePanel();
    else
        openWithoutInfo();
}

// The open animation reads the curve forwards, the close animation backwards; only the end
// step sets the final size and state and clears the running flag.
engine::Routine SlidePanel::Animate(bool opening, float timer) {
    bool& running = opening ? PanelInOpenAnimal : PanelInCloseAnimal;
    running = true;
    elapsed_ = timer;
    while (timer < AnimaTime) {
        co_await engine::endOfFrame();
        timer += engine().time().deltaTime();
        elapsed_ = timer;
        const float fraction = timer / AnimaTime;
        SetSize(initSize + popSize * OpenCurve.Evaluate(opening ? fraction : 1 - fraction));
    }
    SetSize(opening ? initSize + popSize : initSize);
    _openPanel = opening;
    running = false;
    if (opening)
        onOpened();
    else
        onClosed();
}

void SlidePanel::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["initSize"] = initSize;
    fields["popSize"] = popSize;
    fields["_openPanel"] = _openPanel;
    fields["PanelInOpenAnimal"] = PanelInOpenAnimal;
    fields["PanelInCloseAnimal"] = PanelInCloseAnimal;
}
