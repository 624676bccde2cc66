#pragma once

namespace engine {
class Engine;
}

namespace content {

// The game scene's object templates: "Point", "Spinner", "CoinUp", "MergeLight", "ExpStar",
// "Box", "GiftBox", "CollectanView", "GoodsBar", "DoubleGoldView" and the start scene's "Cube".
void registerGameTemplates(engine::Engine& engine);

} // namespace content
