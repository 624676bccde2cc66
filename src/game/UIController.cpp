#include "game/UIController.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Button.h"

void UIController::onCreate() {
    if (engine::SceneObject* found = engine().findObject("Button")) button = found->getComponent<widgets::Button>();
}

void UIController::onStart() {
    widgets::Button* target = button.get();
    if (target == nullptr) {
        engine::Log::line("UIController: the scene has no \"Button\" with a button");
        return;
    }
    target->onClick.connect(*this, [] { engine::Log::line("触发按钮点击事件。"); });
}
