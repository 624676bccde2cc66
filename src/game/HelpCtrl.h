#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class SceneObject;
}

// The tutorial's help view on "HelpView": four explanation panels, "View_1" to "View_4",
// shown one after the other as the tutorial goes on.
class HelpCtrl : public engine::Component {
public:
    engine::Ref<engine::SceneObject> helpHand;   // given by the scene
    float t = 0;

    static constexpr std::size_t kFirstBoxPosition = 1;

    // From the first panel to the second, with the first box on the board.
    void Help1();
    void DestroySelf();

    void dumpFields(nlohmann::json& fields) const override;
};
