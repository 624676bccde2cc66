#include "shell/HostPageButton.h"

#include "platform/canvas/Text.h"
#include "shell/HostCalls.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"

void HostPageButton::setUp() {
    announceAndName();
    if (canvas::Text* caption = object().getComponentInChildren<canvas::Text>(true)) {
        engine::Log::line(page_.captionLine);
        caption->text = page_.caption;
    }
}

void HostPageButton::onEnable() { request(object().name(), page_.answerMethod, TestValue); }

void HostPageButton::request(const std::string& objectName, const std::string& method, const std::string& value) {
    HostCalls::call(engine(), page_.requestMethod, objectName, method, value);
}

void HostPageButton::openPage() { HostCalls::call(engine(), page_.pageMethod); }

void HostPageButton::onPointerDown(const engine::PointerEvent&) { openPage(); }
