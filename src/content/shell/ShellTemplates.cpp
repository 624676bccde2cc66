#include "content/shell/ShellTemplates.h"

#include "content/CanvasKit.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Rect.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Engine.h"
#include "shell/NativeTestManager.h"

namespace content {
namespace {

// Above every other canvas: diagnostics must stay readable over ads' stand-ins too.
constexpr int kTestPanelOrder = 30000;

// A drawer on the left edge: the panel grows in width and its text rides on the panel's
// right edge, so the text slides out with it and hides off screen while it is closed.
void buildOrvTestCanvas(engine::SceneObject& root) {
    canvaskit::makeCanvas(root, kTestPanelOrder);
    canvas::Image& back = canvaskit::panel(root, "Panel", {5, 300}, {}, canvaskit::kPanelShade);
    back.pointerTarget = false;   // diagnostics never take a touch meant for the game
    auto& drawer = *back.object().getComponent<canvas::Rect>();
    drawer.anchorMin = drawer.anchorMax = {0, 0.5f};
    drawer.pivot = {0, 0.5f};

    engine::SceneObject& info = back.object().addChild("InfoText");
    auto& place = info.addComponent<canvas::Rect>();
    place.anchorMin = place.anchorMax = {1, 0.5f};
    place.pivot = {1, 0.5f};
    place.sizeDelta = {80, 290};
    place.anchoredPosition = {-4, 0};
    auto& words = info.addComponent<canvas::Text>();
    words.text = "测试面板";
    words.fontSize = 12;
    words.color = {1, 1, 1, 1};
    words.pointerTarget = false;

    auto& manager = root.addComponent<NativeTestManager>();
    manager._rect = &drawer;
    manager._infoText = &words;
    manager.OpenCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
}

} // namespace

void registerShellTemplates(engine::Engine& engine) { engine.templates().add(NativeTestManager::kTemplateName, buildOrvTestCanvas); }

} // namespace content
