#pragma once

#include "platform/engine/Component.h"

// The ad triggers that ask when something appears: on its object shown, or for every control
// of the scene at its start.

// Asks for the on-finish ad each time its object is shown.
class ShowADOnFinish : public engine::Component {
protected:
    void onEnable() override;
};

// Dropped into a scene: every control that exists when it starts also asks for the anywhere ad.
class ShowADOnAnyWhere : public engine::Component {
public:
    void setUp() override;

protected:
    void onStart() override;
};

// Dropped into a scene: every control that exists when it starts also asks for the on-play ad.
class ShowADOnPlay : public engine::Component {
public:
    void setUp() override;

protected:
    void onStart() override;
};
