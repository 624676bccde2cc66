#include "content/start/StartScene.h"

#include "ads/OrvADManager.h"
#include "content/ContentKit.h"
#include "content/art/SpriteNames.h"
#include "content/decor/FallingCubes.h"
#include "content/start/FrontCanvas.h"
#include "content/start/StartMotion.h"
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
    addStartMotion(root, logo);
    buildFallingCubes(engine);
    // The start button, the loading and the pause panel are the front canvas's.
    buildFrontCanvas(engine);
    buildMusicManager(engine);
    // The ad object: the ad manager and the button scanner, kept across scenes.
    engine.createRoot("Orv_ADManager").addComponent<OrvADManager>().setUp();
}

} // namespace content
