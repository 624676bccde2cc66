#include "content/start/StartScene.h"

#include "ads/OrvADManager.h"
#include "content/ContentKit.h"
#include "content/art/SpriteNames.h"
#include "content/decor/FallingCubes.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace content {

void buildStartScene(engine::Engine& engine) {
    using namespace kit;
    engine::SceneObject& root = engine.createRoot("StartScene");
    engine::SceneObject& back = child(root, "Background");
    sprite(back, sprites::kHomeBackground, -20, 720, 1280);
    engine::SceneObject& logo = child(root, "Logo", 0, 300);
    sprite(logo, sprites::kLogo, 0);
    engine::SceneObject& title = child(logo, "Title");
    auto& name = label(title, "转转乐园", 64, kWhite, 1, 520, 90);
    name.bold = true;
    name.outline = true;
    engine::SceneObject& start = child(root, "StartBtn", 0, -250);
    sprite(start, sprites::kButtonGreen, 0, 320, 110);
    engine::SceneObject& caption = child(start, "Label");
    auto& words = label(caption, "开始游戏", 44, kWhite, 1, 300, 70);
    words.bold = true;
    engine::Engine* running = &engine;
    onTap(start, 320, 110, [running] { running->loadSceneAsync(1); });
    buildFallingCubes(engine);
    // The ad object: the ad manager and the button scanner, kept across scenes.
    engine.createRoot("Orv_ADManager").addComponent<OrvADManager>().setUp();
}

} // namespace content
