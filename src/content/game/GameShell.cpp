#include "content/game/GameShell.h"

#include "content/CanvasKit.h"
#include "content/ContentKit.h"
#include "content/art/SpriteNames.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Rect.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/Toggle.h"
#include "platform/engine/Engine.h"
#include "shell/CleanPackageData.h"
#include "shell/EmailManager.h"
#include "shell/MoreGameManager.h"
#include "shell/Orv_MusicSetting.h"
#include "shell/Orv_PausePanelManager.h"
#include "shell/PolicyManager.h"
#include "shell/TipTimer.h"

namespace content {
namespace {

using namespace canvaskit;

// Above the game and its windows, below the tips and the pause panel.
constexpr int kSettingsOrder = 100;
constexpr int kTipTimerOrder = 200;
// Among the game's top bar.
constexpr int kGearDepth = 10;

canvas::Text& label(engine::SceneObject& parent, std::string name, std::string_view words, engine::Vec2 size,
                    engine::Vec2 at, int fontSize) {
    canvas::Image& holder = panel(parent, std::move(name), size, at, {0, 0, 0, 0});
    holder.pointerTarget = false;
    return text(holder.object(), "Text", words, fontSize, kCaption);
}

// "确定注销账号？" with "确定" and "取消", over the whole screen.
void buildLogOutConfirm(engine::SceneObject& view, CleanPackageData& logOut) {
    engine::SceneObject& dialog = cover(view, "LogOutConfirm", {0, 0, 0, 0.6f}).object();
    canvas::Image& card = panel(dialog, "Card", {520, 300}, {0, 0}, {1, 1, 1, 1});
    card.setSprite(sprites::kPanel);
    label(card.object(), "Question", "确定注销账号？", {460, 80}, {0, 60}, 38).bold = true;
    logOut.confirmButton = &button(card.object(), "ConfirmBtn", "确定", {180, 80}, {-110, -70});
    logOut.cancelButton = &button(card.object(), "CancelBtn", "取消", {180, 80}, {110, -70});
    logOut.confirmDialog = &dialog;
}

void buildSettingView(engine::SceneObject& root) {
    engine::SceneObject& view = cover(root, "SettingView", {0.08f, 0.10f, 0.16f, 0.7f}).object();
    canvas::Image& card = panel(view, "Card", {600, 760}, {0, 0}, {1, 1, 1, 1});
    card.setSprite(sprites::kPanel);
    engine::SceneObject& window = card.object();
    label(window, "Title", "设置", {400, 70}, {0, 320}, 44).bold = true;

    auto& music = window.addComponent<Orv_MusicSetting>();
    canvas::Toggle& onOff = toggle(window, "BGMToggle", "背景音乐", {360, 80}, {0, 200});
    music._BGMController = &onOff;
    canvas::Slider& volume = slider(window, "VolumeSlider", {380, 34}, {0, 100});
    volume.setWholeNumbers(true);
    music._volumeSlider = &volume;
    music._volumeValue = &label(window, "VolumeText", "音量：6", {300, 50}, {0, 50}, 30);

    canvas::Button& logOutButton = button(window, "LogOutBtn", "注销账号", {300, 80}, {0, -60});
    auto& logOut = logOutButton.object().addComponent<CleanPackageData>();
    logOut.setUp();

    canvas::Button& more = button(window, "MoreGameBtn", "", {300, 80}, {0, -160});
    more.object().addComponent<MoreGameManager>().setUp();
    canvas::Button& policy = button(window, "PolicyBtn", "", {300, 80}, {0, -260});
    policy.object().addComponent<PolicyManager>().setUp();

    // The mail text hangs from the top-left corner of a strip under the title.
    canvas::Image& mailArea = panel(window, "MailArea", {540, 40}, {0, 262}, {0, 0, 0, 0});
    mailArea.pointerTarget = false;
    engine::SceneObject& mail = mailArea.object().addChild("EmailText");
    rect(mail, {0, 0});
    text(mail, "Text", "", 20, kCaption);
    mail.addComponent<EmailManager>().setUp();

    canvas::Button& close = button(window, "CloseBtn", "关闭", {200, 70}, {0, -340});
    engine::Ref<engine::SceneObject> viewRef(view);
    close.onClick.add([viewRef] {
        if (engine::SceneObject* v = viewRef.get()) v->setActive(false);
    });
    buildLogOutConfirm(view, logOut);
    view.setActive(false);
}

void buildSettings(engine::Engine& engine) {
    engine::SceneObject& root = canvasRoot(engine, "SettingCanvas", kSettingsOrder);
    buildSettingView(root);
    // The gear is one of the game's own controls at the top right, below the balance: the
    // game's windows cover it while they are open.
    engine::SceneObject& gear = engine.createRoot("SettingBtn");
    gear.transform().setLocalPosition({300, 480, 0});
    kit::sprite(gear, sprites::kButtonSettings, kGearDepth, 84, 84);
    engine::Ref<engine::SceneObject> view(root.child("SettingView"));
    kit::onTap(gear, 84, 84, [view] {
        if (engine::SceneObject* v = view.get()) v->setActive(true);
    });
}

void buildTipTimer(engine::Engine& engine) {
    engine::SceneObject& root = canvasRoot(engine, "TipTimer", kTipTimerOrder);
    auto& timer = root.addComponent<TipTimer>();
    // A card, not a cover: the game around it stays in reach while the tip is up.
    // High on the screen, clear of the health tips in the middle.
    canvas::Image& card = panel(root, "TipPanel", {560, 360}, {0, 330}, {1, 1, 1, 1});
    card.setSprite(sprites::kPanel);
    engine::SceneObject& tip = card.object();
    label(tip, "Info", "适度游戏益脑，沉迷游戏伤身。", {480, 160}, {0, 50}, 34);
    timer.Confirm_btn = &button(tip, "ConfirmBtn", "确认", {220, 80}, {0, -110});
    // Hidden from the start: a tip must never take the touches of the scene's first frame.
    tip.setActive(false);
}

void buildPausePanelManager(engine::Engine& engine) {
    engine::SceneObject& root = canvasRoot(engine, Orv_PausePanelManager::kObjectName, 0);
    auto& manager = root.addComponent<Orv_PausePanelManager>();
    for (int i = 1; i <= sprites::kPromoCount; ++i) manager.宣传图.push_back(sprites::kPromoPrefix + std::to_string(i));
    manager.定时提示 = true;
    manager.setUp();
    // The panels' looks are ours: the game's window frame and its green buttons.
    if (engine::SceneObject* tip = root.child("TipPanel")) {
        tip->getComponent<canvas::Image>()->setSprite(sprites::kPanel);
        tip->setActive(false);
    }
    std::vector<canvas::Button*> buttons;
    root.getComponentsInChildren<canvas::Button>(buttons, true);
    for (canvas::Button* b : buttons) {
        b->object().getComponent<canvas::Image>()->setSprite(sprites::kButtonGreen);
        clickSound(*b);
    }
}

} // namespace

void buildGameShell(engine::Engine& engine) {
    buildSettings(engine);
    buildTipTimer(engine);
    buildPausePanelManager(engine);
}

} // namespace content
