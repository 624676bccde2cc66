#include "content/shell/TipViews.h"

#include <string>
#include <vector>

#include "content/CanvasKit.h"
#include "content/art/SpriteNames.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Rect.h"
#include "platform/canvas/Scaler.h"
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

// The health tip: a card in the middle with the text above a big "好的".
void styleTipPanel(engine::SceneObject& tip) {
    tip.getComponent<canvas::Image>()->setSprite(sprites::kPanel);
    tip.getComponent<canvas::Rect>()->sizeDelta = {620, 440};
    if (auto* words = tip.child("Text")) {
        auto* place = words->getComponent<canvas::Rect>();
        place->sizeDelta = {540, 240};
        place->anchoredPosition = {0, 60};
        auto* text = words->getComponent<canvas::Text>();
        text->fontSize = 40;
        text->color = kCaption;
    }
    if (auto* ok = tip.child("Button")) {
        auto* place = ok->getComponent<canvas::Rect>();
        place->placeAgainstEdge(canvas::Rect::Edge::Bottom, 44, 100);
        place->sizeDelta.x = 280;
    }
    tip.setActive(false);
    TipGate::of(tip.engine()).waitWhileShown(tip);
}

// The pause panel: the game dimmed, the promotional picture whole (fitted, never stretched,
// drawn at the size it is painted), and "继续游戏" below it.
void stylePausePanel(engine::SceneObject& pause, Orv_PausePanelManager& manager) {
    pause.getComponent<canvas::Image>()->color = kPanelShade;
    canvas::Image& picture = panel(pause, "Promo", {sprites::kPromoWidth, sprites::kPromoHeight}, {0, 120}, {1, 1, 1, 1});
    picture.preserveAspect = true;
    picture.pointerTarget = false;
    manager.promoPicture = &picture;
    if (auto* resume = pause.child("Button")) {
        auto* place = resume->getComponent<canvas::Rect>();
        place->anchorMin = place->anchorMax = place->pivot = {0.5f, 0.5f};
        place->sizeDelta = {340, 112};
        place->anchoredPosition = {0, -230};
    }
    TipGate::of(pause.engine()).waitWhileShown(pause);
}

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
    timer.Confirm_btn = &roundButton(tip, "ConfirmBtn", "确认", {260, 100}, {0, -100}, sprites::kButtonGreen, 40);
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
    // Laid out for a phone held upright, as every canvas of ours: the set-up step's landscape
    // reference would shrink the panels to half their size.
    root.getComponent<canvas::Scaler>()->setReferenceResolution({720, 1280});
    std::vector<canvas::Button*> buttons;
    root.getComponentsInChildren<canvas::Button>(buttons, true);
    for (canvas::Button* b : buttons) clickSound(makeRound(*b, sprites::kButtonGreen, 40));
    if (engine::SceneObject* tip = root.child("TipPanel")) styleTipPanel(*tip);
    if (engine::SceneObject* pause = root.child(Orv_PausePanelController::PanelName)) stylePausePanel(*pause, manager);
    return manager;
}

} // namespace content
