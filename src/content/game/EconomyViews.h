#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// The store window "StoreWindow" (a list of rows made from "GoodsBar" by GoodsCtrl), the
// offline-earnings view "Gain" with its window "GainWindow", the boost's cover on the video
// button and the boost effect "DoubleGoldView".
void buildStoreWindow(engine::SceneObject& view);
void buildGoodsBar(engine::SceneObject& row);
void buildGainView(engine::SceneObject& gain);
void buildVideoButton(engine::SceneObject& button);
void buildStoreButton(engine::SceneObject& button);
void buildDoubleGoldView(engine::SceneObject& root);

} // namespace content
