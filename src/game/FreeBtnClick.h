#pragma once
#include "platform/engine/Component.h"

// On a store row's "free": asks for the rewarded video of the row's free offer.
class FreeBtnClick : public engine::Component {
public:
    int ID = 0;

    void OnClick();
};
