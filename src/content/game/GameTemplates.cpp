#include "content/game/GameTemplates.h"

#include "content/ContentKit.h"
#include "content/art/SpriteNames.h"
#include "content/decor/FallingCubes.h"
#include "content/game/EconomyViews.h"
#include "content/game/GameViews.h"
#include "game/BoxItem.h"
#include "game/PointItem.h"
#include "game/SoundCue.h"
#include "game/SpinnerItem.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/Widget.h"

namespace content {
namespace {

using namespace kit;

// Stacking of the board: slots, boxes, spinners, their coin effects.
constexpr int kPointDepth = 0;
constexpr int kBoxDepth = 3;
constexpr int kSpinnerDepth = 4;
constexpr int kEffectDepth = 8;

void buildPoint(engine::SceneObject& root) {
    root.setTag("Point");
    sprite(root, sprites::kSlot, kPointDepth, PointItem::kSlotWidth, PointItem::kSlotHeight);
    root.addComponent<physics::BoxCollider2D>().size = {150, 150};
    root.addComponent<PointItem>();
}

void buildSpinner(engine::SceneObject& root) {
    root.setTag("Spinner");
    // An invisible widget gives the spinner's collider its place in the pointer order.
    auto& order = root.addComponent<widgets::Widget>();
    order.setDepth(kSpinnerDepth);
    order.setSize(120, 120);
    root.addComponent<physics::CircleCollider2D>().radius = 62;
    root.addComponent<SpinnerItem>();
    engine::SceneObject& icon = child(root, "icon");
    auto& picture = sprite(icon, "Spinner_1", kSpinnerDepth);
    // Beside the turning picture, not on it: the number stays upright.
    addLevelBadge(root, picture, 40, -40, kSpinnerDepth + 1);
}

// Coin and figure together stay inside the narrowest cell of the board (160 units on the
// full board), so the figures of neighbouring spinners never run into each other; a long
// figure shrinks to its box.
void buildCoinUp(engine::SceneObject& root) {
    engine::SceneObject& coin = child(root, "0", -58, 0);
    sprite(coin, sprites::kCoin, kEffectDepth, 32, 32);
    engine::SceneObject& amount = child(root, "1", 16, 0);   // left edge just past the coin
    auto& text = label(amount, "0", 24, kGold, kEffectDepth, 112, 36);
    text.outline = true;
    text.bold = true;
    text.align = render::TextAlign::Left;
}

void buildMergeLight(engine::SceneObject& root) {
    sprite(root, sprites::kLight, 1, 220, 220);
    root.addComponent<SoundCue>().effect = "Merge";
}

void buildExpStar(engine::SceneObject& root) {
    sprite(root, sprites::kStar, 30, 54, 54);
    auto& flight = root.addComponent<widgets::TweenPosition>();
    flight.to = {0, 0, 0};
    flight.duration = 0.8f;
    flight.setEnabled(false);   // the merge sets where it starts, then plays it
}

void buildBox(engine::SceneObject& root, const char* picture) {
    sprite(root, picture, kBoxDepth);
    root.addComponent<physics::BoxCollider2D>().size = {130, 130};
    root.addComponent<BoxItem>();
}

} // namespace

void registerGameTemplates(engine::Engine& engine) {
    engine::Templates& templates = engine.templates();
    templates.add("Point", buildPoint);
    templates.add("Spinner", buildSpinner);
    templates.add("CoinUp", buildCoinUp);
    templates.add("MergeLight", buildMergeLight);
    templates.add("ExpStar", buildExpStar);
    templates.add("Box", [](engine::SceneObject& root) { buildBox(root, sprites::kBox); });
    templates.add("GiftBox", [](engine::SceneObject& root) {
        root.setTag("Gift");
        buildBox(root, sprites::kGiftBox);
    });
    templates.add("CollectanView", buildCollectanView);
    templates.add("GoodsBar", buildGoodsBar);
    templates.add("DoubleGoldView", buildDoubleGoldView);
    templates.add("Cube", buildCube);
}

} // namespace content
