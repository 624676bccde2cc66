#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/PointerTarget.h"

namespace widgets {

// A tap target with a list of click handlers that code adds to. A button that is not
// interactable (or is switched off) ignores taps and stays as it looks. Drags pass on to a
// scroll view above, if any.
class Button : public engine::Component, public engine::PointerHandler {
public:
    bool interactable = true;

    void addClickHandler(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
    std::size_t clickHandlerCount() const { return handlers_.size(); }

    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerMove(const engine::PointerEvent& e) override;
    void onPointerClick(const engine::PointerEvent& e) override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    std::vector<std::function<void()>> handlers_;
};

} // namespace widgets
