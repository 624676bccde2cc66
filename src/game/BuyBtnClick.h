#pragma once
#include "platform/engine/Component.h"

// On a store row's "BuyBtn": buys one spinner of the row's level.
class BuyBtnClick : public engine::Component {
public:
    int ID = 0;

    void OnClick();
};
