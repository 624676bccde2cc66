#include "content/Content.h"

#include "content/ads/AdsCheckScene.h"
#include "content/shell/ShellTemplates.h"
#include "content/shell/TipsScene.h"

#include "content/art/GameArt.h"
#include "content/demo/DemoScene.h"
#include "content/gallery/GalleryScene.h"
#include "content/game/GameScene.h"
#include "content/game/GameShell.h"
#include "content/game/GameTemplates.h"
#include "content/start/StartScene.h"
#include "content/test/TestGameScene.h"
#include "platform/engine/Engine.h"
#include "platform/render/SpriteCatalogue.h"

namespace content {

void registerContent(engine::Engine& engine) {
    // Painted on demand, so registering costs only the names and sizes.
    registerGameArt(render::SpriteCatalogue::of(engine));
    registerGameTemplates(engine);
    engine.scenes().buildList().add(0, "Start", buildStartScene);
    // Built in two stages, so a load in the background moves its progress between them.
    engine.scenes().buildList().add(1, "Game", std::vector<engine::SceneList::Builder>{buildGameScene, buildGameShell});
    engine.scenes().buildList().add(2, "Gallery", buildGalleryScene);
    engine.scenes().buildList().add(3, "Demo", buildDemoScene);
    registerShellTemplates(engine);
    engine.scenes().buildList().add(4, "AdsCheck", buildAdsCheckScene);
    engine.scenes().buildList().add(5, "TestGame", buildTestGameScene);
    engine.scenes().buildList().add(6, "Tips", buildTipsScene);
}

} // namespace content
