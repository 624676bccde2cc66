#include "content/test/TestGameScene.h"

#include "content/ContentKit.h"
#include "content/art/SpriteNames.h"
#include "content/game/GameViews.h"
#include "game/TestGameCtrl.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace content {

void buildTestGameScene(engine::Engine& engine) {
    using namespace kit;
    constexpr int kPoints = 6;
    engine::SceneObject& root = engine.createRoot("TestGame");
    engine::SceneObject& back = child(root, "Background");
    sprite(back, sprites::kGameBackground, -20, 720, 1280);
    engine::SceneObject& title = child(root, "Title", 0, 540);
    auto& heading = label(title, "测试场景", 44, kWhite, 5, 500, 64);
    heading.bold = true;
    heading.outline = true;

    engine::SceneObject& landing = child(root, "LandingPoints", 0, 80);
    auto& grid = landing.addComponent<widgets::Grid>();
    grid.cellWidth = 210;
    grid.cellHeight = 220;
    grid.cellsPerLine = 3;
    grid.centred = true;
    for (int i = 0; i < kPoints; ++i) engine.instantiate("Point", &landing);

    buildDropper(child(root, "boxCtrl", 0, -480));
    // Added last: at its creation the points and the dropper are in place.
    root.addComponent<TestGameCtrl>();
}

} // namespace content
