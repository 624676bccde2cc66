#pragma once
#include "platform/engine/Component.h"

namespace engine {
class SceneObject;
}

class GameCtrl;

// The tutorial's pointing hand on "HelpHand": every half second it moves to whatever the
// current step wants the player to touch, and it removes itself once no tutorial runs.
class HandCtrl : public engine::Component {
public:
    float t = 0;   // seconds since the last ShowHand

    static constexpr float kAimSeconds = 0.5f;
    static constexpr int kBuyButtonDepth = 9;

    void ShowHand();
    void DestroySelf();

    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onFrame() override;

private:
    void pointAtBox(GameCtrl& game);
    void pointAtThirdPoint(GameCtrl& game);
    void slideBetweenLevelOnes(GameCtrl& game);
    void pointAtStore(GameCtrl& game);
    void pointAtBuyButton();
    // Shows the picture and puts the hand on the target's world position.
    void moveTo(const engine::SceneObject& target);
    void showPicture(bool shown);
};
