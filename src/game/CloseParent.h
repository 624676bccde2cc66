#pragma once
#include "platform/engine/Component.h"

// For controls inside panels: hides or removes the panel the control sits in.
class CloseParent : public engine::Component {
public:
    void Close();
    // Hides the panel and moves the tutorial on by one step.
    void Help1Close();
    void Destroy();
};
