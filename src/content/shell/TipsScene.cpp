#include "content/shell/TipsScene.h"

#include "content/CanvasKit.h"
#include "content/shell/TipViews.h"
#include "platform/engine/Engine.h"

namespace content {

void buildTipsScene(engine::Engine& engine) {
    canvaskit::cover(canvaskit::canvasRoot(engine, "Backdrop", -1), "Back", canvaskit::kPanelShade);
    buildTipTimer(engine);
}

} // namespace content
