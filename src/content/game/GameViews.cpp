#include "content/game/GameViews.h"

#include "content/ContentKit.h"
#include "content/art/SpriteNames.h"
#include "game/BoxCtrl.h"
#include "game/CloseParent.h"
#include "game/GameCtrl.h"
#include "game/LevelBadge.h"
#include "game/HandCtrl.h"
#include "game/HelpCtrl.h"
#include "game/SoundCue.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"

namespace content {
namespace {

using namespace kit;

constexpr int kHudDepth = 10;
constexpr int kViewDepth = 40;
// The help panels sit between the board and the bottom row, below the windows; the hand
// points over everything.
constexpr int kHelpDepth = 35;
constexpr int kHandDepth = 50;
constexpr int kHelpPanelWidth = 640;
constexpr int kHelpPanelHeight = 166;
constexpr int kHelpButtonRoom = 90;
constexpr float kHelpPanelY = -340;
constexpr float kWelcomePanelY = 60;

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

void addLevelBadge(engine::SceneObject& parent, widgets::Sprite& picture, float x, float y, int depth) {
    engine::SceneObject& badge = child(parent, "Badge", x, y);
    auto& chip = sprite(badge, sprites::kLevelChip, depth, 36, 36);
    auto& number = label(badge, "", 22, kWhite, depth + 1, 34, 30);
    number.bold = true;
    number.outline = true;
    auto& levels = badge.addComponent<LevelBadge>();
    levels.picture = &picture;
    levels.chip = &chip;
    levels.number = &number;
}

void buildNewtopView(engine::SceneObject& view) {
    buildWindow(view, "新纪录！", 560, 600);
    engine::SceneObject& rays = child(view, "ligt", 0, 20);
    sprite(rays, sprites::kRays, kViewDepth + 2, 420, 420);
    engine::SceneObject& icon = child(view, "icon", 0, 20);
    auto& picture = sprite(icon, "Spinner_1", kViewDepth + 3);
    addLevelBadge(icon, picture, 42, -42, kViewDepth + 4);
    addCloseButton(view, "太棒了", -220, false);
    view.addComponent<SoundCue>().effect = "NewRecord";
}

void buildSorryView(engine::SceneObject& view) {
    buildWindow(view, "抱歉", 520, 420);
    engine::SceneObject& message = child(view, "Message", 0, 10);
    // The store says which of its two reasons it is when it opens the view.
    auto& text = label(message, GameCtrl::kSorryNoCoins, 36, kInk, kViewDepth + 3, 440, 120);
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
    auto& picture = sprite(icon, "black_1", kViewDepth + 3);
    addLevelBadge(icon, picture, 42, -42, kViewDepth + 4);
    addCloseButton(view, "收下", -230, true);
}

void buildDropper(engine::SceneObject& dropper) {
    auto& boxCtrl = dropper.addComponent<BoxCtrl>();
    engine::SceneObject& button = child(dropper, "DropBtn", 0, 20);
    sprite(button, sprites::kDropper, kHudDepth);
    engine::Ref<BoxCtrl> dropperRef(boxCtrl);
    onTap(button, 150, 150, [dropperRef] {
        if (BoxCtrl* d = dropperRef.get()) d->SubTime();
    });
    engine::SceneObject& bg = child(dropper, "bg", 0, -78);
    auto& fill = bg.addComponent<widgets::Slider>();
    fill.setTrackSprite(sprites::kBarBack);
    fill.setFillSprite(sprites::kBarFillGold);
    fill.setSize(180, 30);
    fill.setDepth(kHudDepth + 1);
    engine::SceneObject& countdown = child(bg, "Label");
    auto& seconds = label(countdown, "10", 26, kWhite, kHudDepth + 2, 160, 34);
    seconds.bold = true;
    seconds.outline = true;
    engine::SceneObject& hand = child(dropper, "Hand", 50, -20);
    sprite(hand, sprites::kHand, kHudDepth + 5).setEnabled(false);
}

void buildHelpHand(engine::SceneObject& hand) {
    sprite(hand, sprites::kHand, kHandDepth).setEnabled(false);
    // At the merge step the hand slides from one level-1 spinner to the other and back.
    auto& slide = hand.addComponent<widgets::TweenPosition>();
    slide.duration = 1.0f;
    slide.style = widgets::Tween::Style::PingPong;
    slide.setEnabled(false);
    hand.addComponent<HandCtrl>();
}

void buildHelpView(engine::SceneObject& view, engine::SceneObject& hand) {
    struct Step {
        const char* heading;
        const char* words;
    };
    static const Step steps[] = {
        {"欢迎来到转转乐园", "转盘会为你赚金币，先领取第一个礼盒吧！"},
        {"打开礼盒", "点击棋盘上的礼盒，打开它"},
        {"再开一个", "又来了一个礼盒，点击打开它"},
        {"合成转盘", "把转盘拖到相同的转盘上，合成高级转盘"},
    };
    auto& help = view.addComponent<HelpCtrl>();
    help.helpHand = &hand;
    for (int i = 0; i < 4; ++i) {
        const bool first = i == 0;
        const int height = first ? kHelpPanelHeight + kHelpButtonRoom : kHelpPanelHeight;
        // The welcome panel sits on the board, still empty then; the others below it.
        const float y = first ? kWelcomePanelY : kHelpPanelY;
        engine::SceneObject& panel = child(view, "View_" + std::to_string(i + 1), 0, y);
        sprite(panel, sprites::kPanel, kHelpDepth, kHelpPanelWidth, height);
        engine::SceneObject& heading = child(panel, "Title", 0, height / 2.0f - 36);
        auto& title = label(heading, steps[i].heading, 34, kGold, kHelpDepth + 1, kHelpPanelWidth - 60, 48);
        title.bold = true;
        title.outline = true;
        engine::SceneObject& words = child(panel, "Text", 0, height / 2.0f - 100);
        auto& text = label(words, steps[i].words, 30, kInk, kHelpDepth + 1, kHelpPanelWidth - 60, 84);
        text.wrap = true;
        if (first) {
            engine::SceneObject& button = child(panel, "HelpBtn", 0, -height / 2.0f + 60);
            sprite(button, sprites::kButtonGreen, kHelpDepth + 1, 260, 84);
            auto& caption = label(button, "领取礼盒", 34, kWhite, kHelpDepth + 2, 240, 60);
            caption.bold = true;
            engine::Ref<HelpCtrl> helpRef(help);
            onTap(button, 260, 84, [helpRef] {
                if (HelpCtrl* h = helpRef.get()) h->Help1();
            });
        }
        panel.setActive(first);
    }
}

} // namespace content
