#include "content/game/GameViews.h"

#include "content/ContentKit.h"
#include "content/art/SpriteNames.h"
#include "game/CloseParent.h"
#include "game/SoundCue.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace content {
namespace {

using namespace kit;

constexpr int kViewDepth = 40;

} // namespace

engine::SceneObject& buildWindow(engine::SceneObject& view, const char* title, int width, int height) {
    engine::SceneObject& shade = child(view, "Shade");
    auto& dim = sprite(shade, sprites::kShade, kViewDepth, 720, 1280);
    dim.setColor({0, 0, 0, 0.55f});
    shade.addComponent<physics::BoxCollider2D>().size = {720, 1280};   // nothing below takes the tap
    engine::SceneObject& panel = child(view, "Panel");
    sprite(panel, sprites::kPanel, kViewDepth + 1, width, height);
    engine::SceneObject& heading = child(view, "Title", 0, static_cast<float>(height) / 2 - 56);
    auto& text = label(heading, title, 40, kWhite, kViewDepth + 3, width - 80, 60);
    text.bold = true;
    text.outline = true;
    return panel;
}

void addCloseButton(engine::SceneObject& view, const char* caption, float y, bool destroyView) {
    engine::SceneObject& button = child(view, "CloseBtn", 0, y);
    sprite(button, sprites::kButtonGreen, kViewDepth + 3, 240, 88);
    auto& text = label(button, caption, 34, kWhite, kViewDepth + 4, 220, 60);
    text.bold = true;
    auto& closer = button.addComponent<CloseParent>();
    engine::Ref<CloseParent> ref(closer);
    onTap(button, 240, 88, [ref, destroyView] {
        if (CloseParent* c = ref.get()) destroyView ? c->Destroy() : c->Close();
    });
}

void buildNewtopView(engine::SceneObject& view) {
    buildWindow(view, "新纪录！", 560, 600);
    engine::SceneObject& rays = child(view, "ligt", 0, 20);
    sprite(rays, sprites::kRays, kViewDepth + 2, 420, 420);
    engine::SceneObject& icon = child(view, "icon", 0, 20);
    sprite(icon, "Spinner_1", kViewDepth + 3);
    addCloseButton(view, "太棒了", -220, false);
    view.addComponent<SoundCue>().effect = "NewRecord";
}

void buildSorryView(engine::SceneObject& view) {
    buildWindow(view, "抱歉", 520, 420);
    engine::SceneObject& message = child(view, "Message", 0, 10);
    auto& text = label(message, "金币不足，或者没有空位了", 32, kInk, kViewDepth + 3, 440, 120);
    text.wrap = true;
    addCloseButton(view, "知道了", -130, false);
    view.addComponent<SoundCue>().effect = "Sorry";
}

void buildCollectanView(engine::SceneObject& view) {
    buildWindow(view, "获得新转盘", 560, 620);
    engine::SceneObject& glow = child(view, "ligt2", 0, 30);
    sprite(glow, sprites::kLight, kViewDepth + 2, 360, 360);
    engine::SceneObject& burst = child(view, "ligt1", 0, 30);
    sprite(burst, sprites::kRays, kViewDepth + 2, 460, 460);
    burst.setActive(false);
    engine::SceneObject& what = child(view, "what", 0, 170);
    sprite(what, sprites::kQuestion, kViewDepth + 4, 70, 70);
    engine::SceneObject& icon = child(view, "icon", 0, 30);
    sprite(icon, "black_1", kViewDepth + 3);
    addCloseButton(view, "收下", -230, true);
}

void buildHelpView(engine::SceneObject& view) {
    static const char* const steps[] = {
        "点击下方的掉落器，加快礼盒掉落",
        "点击棋盘上的礼盒，打开它",
        "再打开一个礼盒",
        "把两个相同的转盘拖到一起，合成更高级的转盘",
    };
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject& panel = child(view, "View_" + std::to_string(i + 1), 0, -300);
        sprite(panel, sprites::kPanel, 35, 600, 150);
        engine::SceneObject& words = child(panel, "Text");
        auto& text = label(words, steps[i], 30, kInk, 36, 560, 120);
        text.wrap = true;
        panel.setActive(false);
    }
}

} // namespace content
