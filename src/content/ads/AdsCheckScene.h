#pragma once

namespace engine {
class Engine;
}

namespace content {

// Build index 4: a check scene for the ad layer. Canvas buttons named to sit in no group
// ("PlainBtn"), in group 7 ("NoAdBtn"), 5 ("PlayBtn"), 1 ("OppoBtn"), 4 ("TableBtn"), 8
// ("RefreshBtn") and 6 ("RewardBtnA", "RewardBtnB", which ask for rewarded videos), a toggle
// in no group ("CheckToggle"), a button made after the scan ("LateBtn"), a touchable object
// "TouchCube" under the camera "TouchCamera" with TouchDetection, the ad object and "SDK".
void buildAdsCheckScene(engine::Engine& engine);

} // namespace content
