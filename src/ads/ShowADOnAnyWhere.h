#pragma once
#include "platform/engine/Component.h"

// Dropped into a scene: every control that exists when it starts also asks for the anywhere ad.
class ShowADOnAnyWhere : public engine::Component {
public:
    void setUp() override;

protected:
    void onStart() override;
};
