#include "content/shell/TipViews.h"

#include <string>
#include <vector>

#include "content/CanvasKit.h"
#include "content/art/SpriteNames.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Rect.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Engine.h"
#include "shell/Orv_PausePanelController.h"
#include "shell/Orv_PausePanelManager.h"
#include "shell/TipGate.h"
#include "shell/TipTimer.h"

namespace content {
namespace {

using namespace canvaskit;

// Above the game, its windows and the settings, below the health tips and the pause panel.
constexpr int kTipTimerOrder = 200;

} // namespace

TipTimer& buildTipTimer(engine::Engine& engine) {
    engine::SceneObject& root = canvasRoot(engine, "TipTimer", kTipTimerOrder);
    auto& timer = root.addComponent<TipTimer>();
    // A card, not a cover: the game around it stays in reach while the tip is up.
    // High on the screen, clear of the health tips in the middle.
    canvas::Image& card = panel(root, "TipPanel", {560, 360}, {0, 330}, {1, 1, 1, 1});
    card.setSprite(sprites::kPanel);
    engine::SceneObject& tip = card.object();
    label(tip, "Info", "适度游戏益脑，沉迷游戏伤身。", {480, 160}, {0, 50}, 34);
    timer.Confirm_btn = &button(tip, "ConfirmBtn", "确认", {220, 80}, {0, -110});
    // Hidden from the start: a tip must never take the touches of the scene's first frame.
    tip.setActive(false);
    TipGate::of(engine).waitWhileShown(tip);
    return timer;
}

Orv_PausePanelManager& buildPausePanelManager(engine::Engine& engine) {
    engine::SceneObject& root = canvasRoot(engine, Orv_PausePanelManager::kObjectName, 0);
    auto& manager = root.addComponent<Orv_PausePanelManager>();
    for (int i = 1; i <= sprites::kPromoCount; ++i) manager.宣传图.push_back(sprites::kPromoPrefix + std::to_string(i));
    manager.setUp();
    // The panels' looks are ours: the game's window frame and its green buttons.
    if (engine::SceneObject* tip = root.child("TipPanel")) {
        tip->getComponent<canvas::Image>()->setSprite(sprites::kPanel);
        tip->setActive(false);
        TipGate::of(engine).waitWhileShown(*tip);
    }
    if (engine::SceneObject* pause = root.child(Orv_PausePanelController::PanelName))
        TipGate::of(engine).waitWhileShown(*pause);
    std::vector<canvas::Button*> buttons;
    root.getComponentsInChildren<canvas::Button>(buttons, true);
    for (canvas::Button* b : buttons) {
        b->object().getComponent<canvas::Image>()->setSprite(sprites::kButtonGreen);
        clickSound(*b);
    }
    return manager;
}

} // namespace content
