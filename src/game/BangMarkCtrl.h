#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class SceneObject;
}

// The "!" badge on the store button: its child "BangMark" shows while the cheapest store row
// costs less than the balance.
class BangMarkCtrl : public engine::Component {
protected:
    void onCreate() override;
    void onFrame() override;

private:
    engine::Ref<engine::SceneObject> mark_;
};
