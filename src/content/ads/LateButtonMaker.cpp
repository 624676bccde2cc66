#include "content/ads/LateButtonMaker.h"

#include "content/CanvasKit.h"
#include "platform/engine/SceneObject.h"

void LateButtonMaker::onStart() { content::canvaskit::button(object(), "LateBtn", "后来的按钮", {300, 80}, {180, -380}); }
