#include "content/start/FrontCanvas.h"

#include "content/CanvasKit.h"
#include "content/art/SpriteNames.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Rect.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Engine.h"
#include "shell/Orv_BgmManager.h"
#include "shell/Orv_CanvasController.h"
#include "shell/TipGate.h"

namespace content {
namespace {

using namespace canvaskit;

canvas::Button& bigButton(engine::SceneObject& parent, std::string name, std::string_view caption, engine::Vec2 at) {
    return roundButton(parent, std::move(name), caption, {320, 110}, at, sprites::kButtonGreen, 44);
}

} // namespace

void buildFrontCanvas(engine::Engine& engine) {
    engine::SceneObject& root = canvasRoot(engine, Orv_CanvasController::kObjectName, 0);
    auto& front = root.addComponent<Orv_CanvasController>();

    // Home: the start scene's pictures show through; only the start button is the canvas's.
    engine::SceneObject& home = cover(root, "HomePanel", {0, 0, 0, 0}).object();
    home.getComponent<canvas::Image>()->pointerTarget = false;
    front.HomePanel = &home;
    front.StartButton = &bigButton(home, "StartBtn", "开始游戏", {0, -250});

    engine::SceneObject& loading = cover(root, "LoadingPanel", {0.08f, 0.10f, 0.16f, 1}).object();
    front.LoadingPanel = &loading;
    // A high-level spinner while the game scene is built.
    canvas::Image& spinner = panel(loading, "Spinner", {300, 300}, {0, 200}, {1, 1, 1, 1});
    spinner.setSprite("Spinner_12");
    canvas::Image& caption = panel(loading, "Caption", {500, 60}, {0, -140}, {0, 0, 0, 0});
    text(caption.object(), "Text", "正在加载……", 34, {1, 1, 1, 1});
    front.LoadingSlider = &slider(loading, "LoadingSlider", {520, 36}, {0, -220});

    engine::SceneObject& pause = cover(root, "PausePanel", {0.08f, 0.10f, 0.16f, 0.85f}).object();
    front.PausePanel = &pause;
    TipGate::of(engine).waitWhileShown(pause);
    canvas::Image& card = panel(pause, "Card", {600, 420}, {0, 40}, {1, 1, 1, 1});
    card.setSprite(sprites::kPanel);
    front._infoText = &text(card.object(), "InfoText", "", 48, kCaption);
    front._infoText->bold = true;
    front.ContinueButton = &bigButton(pause, "ContinueBtn", "继续游戏", {0, -260});

    front.setUp();
}

void buildMusicManager(engine::Engine& engine) {
    auto& music = engine.createRoot("Orv_BGM Manager").addComponent<Orv_BgmManager>();
    music.musicName = audio::SoundLibrary::backgroundMusic;
    music.setUp();
}

} // namespace content
