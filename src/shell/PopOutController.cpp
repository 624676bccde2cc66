#include "shell/PopOutController.h"

#include "platform/canvas/Rect.h"
#include "platform/canvas/Text.h"
#include "platform/engine/SceneObject.h"

void PopOutController::onStart() {
    canvas::Rect* own = object().getComponent<canvas::Rect>();
    _rect = own;
    // Closed at its authored width, whichever dimension grows.
    if (own != nullptr) initSize = own->size().x;
    SetSize(initSize);
    setCaption(_closeStr);
}

void PopOutController::OpenPanel(const std::string& /*info*/) { requestOpen(); }

void PopOutController::OpenPanel() { requestOpen(); }

void PopOutController::setCaption(const std::string& caption) {
    if (canvas::Text* text = Btn_text.get()) text->text = caption;
}
