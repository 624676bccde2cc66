#include "shell/TipTimer.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Engine.h"
#include "shell/Orv_CanvasController.h"

void TipTimer::onStart() {
    if (!object().children().empty()) TipPanel = object().children().front().get();
    if (canvas::Button* button = Confirm_btn.get()) {
        Confirm_Text = button->object().getComponentInChildren<canvas::Text>(true);
        button->onClick.connect(*this, [this] { confirm(); });
    }
    if (engine::SceneObject* panel = TipPanel.get()) panel->setActive(false);
    callLater(firstTip, &TipTimer::tipDue);
}

void TipTimer::tipDue() {
    turn_.becomeDue();
    onFrame();
}

void TipTimer::onFrame() {
    if (!turn_.isDue()) return;
    if (const engine::SceneObject* panel = TipPanel.get(); panel && panel->activeSelf()) {
        turn_.clear();   // still up: shown again, as it always was
        ShowTip();
        return;
    }
    if (turn_.takeTurn(engine())) ShowTip();
}

void TipTimer::ShowTip() {
    if (engine::SceneObject* panel = TipPanel.get()) panel->setActive(true);
    if (canvas::Button* button = Confirm_btn.get()) button->setEnabled(false);
    startSequence("countDown", countDown());
    callLater(tipEvery, &TipTimer::tipDue);
}

engine::Routine TipTimer::countDown() {
    for (int i = 3; i >= 1; --i) {
        if (canvas::Text* text = Confirm_Text.get()) text->text = std::to_string(i);
        co_await engine::gameSeconds(1);
    }
    if (canvas::Text* text = Confirm_Text.get()) text->text = "确认";
    if (canvas::Button* button = Confirm_btn.get()) button->setEnabled(true);
}

void TipTimer::confirm() {
    Orv_CanvasController::ShowPausePanel(engine()).emit("继续游戏");
    if (engine::SceneObject* panel = TipPanel.get()) panel->setActive(false);
}

void TipTimer::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["firstTip"] = firstTip;
    fields["tipEvery"] = tipEvery;
    fields["tipDue"] = turn_.isDue();
}
