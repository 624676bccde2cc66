#pragma once
#include "platform/engine/Component.h"

// Asks for the on-finish ad each time its object is shown.
class ShowADOnFinish : public engine::Component {
protected:
    void onEnable() override;
};
