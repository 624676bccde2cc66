#pragma once
#include "platform/core/Vec.h"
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
    // The store row the tutorial's coins buy: the hand shows its button while the store is open.
    static constexpr int kTutorialRow = 2;
    // The fingertip in the hand's picture, from its centre (design units, y up).
    static constexpr float kFingertipX = -13;
    static constexpr float kFingertipY = 49;
    // How far into a captioned button's lower edge the fingertip reaches.
    static constexpr float kTouchDepth = 14;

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
    // Puts the hand on the target: on its centre, or below a captioned button with the fingertip
    // on its lower edge, so its words stay readable. The picture shows unless a window covers
    // the target; the next aim looks again.
    void moveTo(const engine::SceneObject& target);
    engine::Vec3 pointingSpot(const engine::SceneObject& target) const;
    // Whether a tap on the target's centre would reach something else (a window over it, or a
    // list that scrolled it out of view).
    bool covered(const engine::SceneObject& target) const;
    void showPicture(bool shown);
};
