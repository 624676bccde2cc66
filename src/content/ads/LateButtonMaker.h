#pragma once
#include "platform/engine/Component.h"

// Adds the button "LateBtn" to its object before its first frame, after the scene's scan:
// a control the scanner only wires through a refresh.
class LateButtonMaker : public engine::Component {
protected:
    void onStart() override;
};
