#include "content/game/GameScene.h"

#include "content/ContentKit.h"
#include "content/art/SpriteNames.h"
#include "content/game/EconomyViews.h"
#include "content/game/GameViews.h"
#include "game/Balance.h"
#include "game/BoxCtrl.h"
#include "game/GameCtrl.h"
#include "game/LightItem.h"
#include "game/SDK.h"
#include "game/SoundCtrl.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"

namespace content {
namespace {

using namespace kit;

constexpr int kBackDepth = -20;
constexpr int kHudDepth = 10;
constexpr float kTopRow = 560;
constexpr float kBottomRow = -510;

void buildTopBar(engine::SceneObject& root) {
    engine::SceneObject& levelBar = child(root, "LevelBar", -150, kTopRow);
    engine::SceneObject& bg = child(levelBar, "bg", 30, 0);
    auto& bar = bg.addComponent<widgets::Slider>();
    bar.setTrackSprite(sprites::kBarBack);
    bar.setFillSprite(sprites::kBarFill);
    bar.setSize(260, 34);
    bar.setDepth(kHudDepth);
    engine::SceneObject& badge = child(bg, "Badge", -150, 0);
    sprite(badge, sprites::kLevelBadge, kHudDepth + 1, 78, 78);
    engine::SceneObject& levelText = child(bg, "Label", -150, 0);
    auto& number = label(levelText, "1", 34, kWhite, kHudDepth + 2, 80, 50);
    number.bold = true;
    number.outline = true;

    // The experience stars fly here; the board shares its frame, so their start lines up.
    engine::SceneObject& star = child(root, "Star", -300, kTopRow);
    star.setTag("Star");

    engine::SceneObject& coinBar = child(root, "CoinBar", 190, kTopRow);
    sprite(coinBar, sprites::kCoinBar, kHudDepth, 280, 64);
    engine::SceneObject& coinIcon = child(root, "CoinIcon", 70, kTopRow);
    sprite(coinIcon, sprites::kCoin, kHudDepth + 1, 56, 56);
    engine::SceneObject& coinText = child(root, "CoinText", 205, kTopRow);
    auto& balance = label(coinText, "0.00", 36, kWhite, kHudDepth + 2, 220, 56);
    balance.bold = true;
    balance.outline = true;
    auto& pop = coinText.addComponent<widgets::TweenScale>();
    pop.duration = 0.1f;
    pop.setEnabled(false);
    // The pop's end settles the label again (StopTextAnim aims the same tween back at 1).
    engine::Ref<widgets::TweenScale> popRef(pop);
    pop.onFinished.connect([popRef] {
        const widgets::TweenScale* tween = popRef.get();
        GameCtrl* game = tween ? GameCtrl::find(tween->engine()) : nullptr;
        if (tween && game && !(tween->to == engine::Vec3::one())) game->StopTextAnim();
    });
}

void buildBoard(engine::SceneObject& root) {
    engine::SceneObject& boardBack = child(root, "BoardBg", 0, 45);
    sprite(boardBack, sprites::kBoardBackground, kBackDepth + 1, 700, 890);
    // At the scene's origin: points' local positions are then the stars' frame too.
    engine::SceneObject& landing = child(root, "LandingPoints", 0, 0);
    auto& grid = landing.addComponent<widgets::Grid>();
    grid.cellWidth = 210;
    grid.cellHeight = 240;
    grid.cellsPerLine = 3;
    grid.centred = true;
}

// Bulbs along the board's frame, blinking out of step.
void buildBoardLights(engine::SceneObject& root) {
    engine::SceneObject& lights = child(root, "Lights", 0, 45);
    constexpr float kEdgeX = 322, kEdgeY = 417;
    const engine::Vec2 places[] = {{-kEdgeX, kEdgeY}, {-kEdgeX / 2, kEdgeY}, {0, kEdgeY},  {kEdgeX / 2, kEdgeY},  {kEdgeX, kEdgeY},
                                   {-kEdgeX, 0},      {kEdgeX, 0},           {-kEdgeX, -kEdgeY}, {kEdgeX, -kEdgeY}};
    int n = 0;
    for (const engine::Vec2 at : places) {
        engine::SceneObject& bulb = child(lights, "Light" + std::to_string(++n), at.x, at.y);
        auto& glow = sprite(bulb, sprites::kLight, kBackDepth + 2, 48, 48);
        glow.setColor(kGold);
        glow.setEnabled(false);   // dark for the first half of each blink
        bulb.addComponent<LightItem>();
    }
}

void buildBottomRow(engine::SceneObject& root) {
    buildDropper(child(root, "boxCtrl", -70, kBottomRow));

    engine::SceneObject& trash = child(root, "Trash", -275, kBottomRow);
    trash.setTag("Trash");
    sprite(trash, sprites::kTrash, kHudDepth);
    trash.addComponent<physics::BoxCollider2D>().size = {120, 130};

    buildStoreButton(child(root, "StoreBtn", 275, kBottomRow));
    buildVideoButton(child(root, "VideoBtn", 125, kBottomRow));
}

void buildWindows(engine::SceneObject& root) {
    engine::SceneObject& newtop = child(root, "NewtopView");
    buildNewtopView(newtop);
    newtop.setActive(false);
    engine::SceneObject& sorry = child(root, "SorryView");
    buildSorryView(sorry);
    sorry.setActive(false);
    engine::SceneObject& store = child(root, "StoreWindow");
    buildStoreWindow(store);
    store.setActive(false);
    buildGainView(child(root, "Gain"));
    engine::SceneObject& help = child(root, "HelpView");
    engine::SceneObject& hand = child(root, "HelpHand");
    buildHelpHand(hand);
    buildHelpView(help, hand);
}

} // namespace

void buildGameScene(engine::Engine& engine) {
    engine::SceneObject& root = engine.createRoot("GameCtrl");
    engine::SceneObject& back = child(root, "Background");
    sprite(back, sprites::kGameBackground, kBackDepth, 720, 1280);
    buildTopBar(root);
    buildBoard(root);
    buildBoardLights(root);
    buildBottomRow(root);
    buildWindows(root);
    child(root, std::string(SoundCtrl::kObjectName)).addComponent<SoundCtrl>();
    // Added last: at its creation the children it looks up are all in place.
    auto& game = root.addComponent<GameCtrl>();
    game.AdditionTime = Balance::of(engine).boost.seconds;

    engine.createRoot("SDK").addComponent<SDK>();
}

} // namespace content
