#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace widgets {
class Button;
}

// A sample of wiring a button by code: the scene's "Button" logs each click.
class UIController : public engine::Component {
public:
    engine::Ref<widgets::Button> button;

protected:
    void onCreate() override;
    void onStart() override;
};
