#include "shell/Orv_CanvasController.h"

#include <nlohmann/json.hpp>

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LiveInstance.h"
#include "shell/HostCalls.h"

namespace {
struct FrontCanvasEvents {
    Orv_CanvasController::Orv_Event close{"ALL_Orv_Panel_Close"};
    Orv_CanvasController::PauseEvent pause{"ShowPausePanel"};
};
} // namespace

Orv_CanvasController* Orv_CanvasController::instance(const engine::Engine& engine) {
    return engine::LiveInstance<Orv_CanvasController>::find(engine);
}
Orv_CanvasController::Orv_Event& Orv_CanvasController::ALL_Orv_Panel_Close(engine::Engine& engine) {
    return engine.locals().get<FrontCanvasEvents>().close;
}
Orv_CanvasController::PauseEvent& Orv_CanvasController::ShowPausePanel(engine::Engine& engine) {
    return engine.locals().get<FrontCanvasEvents>().pause;
}

void Orv_CanvasController::setUp() {
    if (object().name() != kObjectName) object().setName(kObjectName);
    if (canvas::Canvas* layer = object().getComponent<canvas::Canvas>()) layer->setSortingOrder(canvas::Canvas::kMaxSortingOrder);
}

void Orv_CanvasController::onStart() {
    ALL_Orv_Panel_Close(engine()).connect(*this, [this] { closeallPanel(); });
    ShowPausePanel(engine()).connect(*this, [this](const std::string& info) { ShowPauseInfo(info); });
    if (instance(engine()) == nullptr) {
        engine::LiveInstance<Orv_CanvasController>::set(*this);
        engine().keepAcrossScenes(object());
    } else {
        engine().destroy(object());
    }
    if (canvas::Slider* slider = LoadingSlider.get()) slider->setInteractable(false);
    ALL_Orv_Panel_Close(engine()).emit();
    if (canvas::Button* start = StartButton.get()) start->onClick.connect(*this, [this] { StartGame(); });
    if (canvas::Button* resume = ContinueButton.get()) resume->onClick.connect(*this, [this] { closeallPanel(); });
    if (engine::SceneObject* home = HomePanel.get()) home->setActive(true);
}

void Orv_CanvasController::onDestroy() {
    ALL_Orv_Panel_Close(engine()).disconnect(*this);
    ShowPausePanel(engine()).disconnect(*this);
    // A hold of a load cut short by closing would otherwise outlive it.
    if (holdsTime_) engine().time().scale().release(kLoadingHold);
}

void Orv_CanvasController::StartGame() {
    ALL_Orv_Panel_Close(engine()).emit();
    if (engine::SceneObject* loading = LoadingPanel.get()) loading->setActive(true);
    startSequence("LoadFirstScene", LoadFirstScene());
}

void Orv_CanvasController::closeallPanel() {
    for (const auto* panel : {&HomePanel, &LoadingPanel, &PausePanel})
        if (engine::SceneObject* o = panel->get()) o->setActive(false);
}

void Orv_CanvasController::ShowPauseInfo(const std::string& str) {
    HostCalls::call(engine(), "ShowOPPO");
    HostCalls::call(engine(), "ShowVIVO");
    if (engine::SceneObject* panel = PausePanel.get()) panel->setActive(true);
    if (canvas::Text* text = _infoText.get()) text->text = str;
}

engine::Routine Orv_CanvasController::LoadFirstScene() {
    float loadTime = 0;
    async = engine().scenes().loadAsync(kGameScene);
    if (!async) co_return;   // not in the build list: said in the log, the loading panel stays
    while (!async->isDone) {
        const float p = async->progress;
        progressValue = p < 0.9f ? p : 1.0f;
        if (canvas::Slider* slider = LoadingSlider.get()) slider->setValue(progressValue);
        co_await engine::nextFrame();
        loadTime += engine().time().deltaTime();
    }
    engine::TimeScale& scale = engine().time().scale();
    if (loadTime < MINI_LOADING_TIME) {
        scale.hold(kLoadingHold);
        holdsTime_ = true;
        co_await engine::realSeconds(MINI_LOADING_TIME - loadTime);
    }
    // Only the loading's own hold ends here: an ad that holds time keeps it.
    scale.release(kLoadingHold);
    holdsTime_ = false;
    ALL_Orv_Panel_Close(engine()).emit();
    ShowPausePanel(engine()).emit("进入游戏");
}

void Orv_CanvasController::dumpFields(nlohmann::json& fields) const {
    fields["isInstance"] = instance(engine()) == this;
    fields["progressValue"] = progressValue;
    fields["MINI_LOADING_TIME"] = MINI_LOADING_TIME;
}
