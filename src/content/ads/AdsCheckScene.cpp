#include "content/ads/AdsCheckScene.h"

#include "ads/OrvADManager.h"
#include "ads/TouchDetection.h"
#include "content/CanvasKit.h"
#include "content/ContentKit.h"
#include "content/ads/LateButtonMaker.h"
#include "content/art/SpriteNames.h"
#include "game/SDK.h"
#include "platform/canvas/Button.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Camera.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace content {
namespace {

void askForVideo(engine::Engine& engine, const char* which) {
    OrvADManager::ShowVideo(engine, [which] { engine::Log::line(std::string("AdsCheck reward ") + which); });
}

void buildControls(engine::Engine& engine) {
    using namespace canvaskit;
    engine::SceneObject& root = canvasRoot(engine, "AdsCheckCanvas", 0);
    const engine::Vec2 size{300, 80};
    button(root, "PlainBtn", "无分组", size, {-180, 480});
    button(root, "NoAdBtn", "不接广告", size, {180, 480});
    button(root, "PlayBtn", "游戏操作", size, {-180, 370});
    button(root, "OppoBtn", "OPPO广告", size, {180, 370});
    button(root, "TableBtn", "测试插屏", size, {-180, 260});
    button(root, "RefreshBtn", "更新列表", size, {180, 260});
    button(root, "RewardBtnA", "激励视频A", size, {-180, 150}).onClick.connect([&engine] { askForVideo(engine, "A"); });
    button(root, "RewardBtnB", "激励视频B", size, {180, 150}).onClick.connect([&engine] { askForVideo(engine, "B"); });
    toggle(root, "CheckToggle", "开关", size, {-180, 40});
    root.addComponent<LateButtonMaker>();
}

void buildTouchables(engine::Engine& engine) {
    using namespace kit;
    engine::SceneObject& camera = engine.createRoot("TouchCamera");
    camera.transform().setPosition({0, 0, -5});
    camera.addComponent<physics::Camera>();

    engine::SceneObject& cube = engine.createRoot("TouchCube");
    cube.transform().setPosition({0, -250, 0});
    sprite(cube, sprites::kButtonGreen, 0, 200, 200);
    cube.addComponent<physics::BoxCollider2D>().size = {200, 200};
    engine::SceneObject& caption = child(cube, "Label");
    label(caption, "触摸检测", 36, kWhite, 1, 200, 60);

    engine.createRoot("TouchDetection").addComponent<TouchDetection>();
}

} // namespace

void buildAdsCheckScene(engine::Engine& engine) {
    // Loaded on its own, the scene brings the ad object; after the start scene that one is
    // already there and this copy removes itself.
    engine.createRoot("Orv_ADManager").addComponent<OrvADManager>().setUp();
    engine.createRoot("SDK").addComponent<SDK>();
    buildControls(engine);
    buildTouchables(engine);
}

} // namespace content
