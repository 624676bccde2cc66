#include "content/game/GameShell.h"

#include "content/CanvasKit.h"
#include "content/ContentKit.h"
#include "content/art/SpriteNames.h"
#include "content/shell/TipViews.h"
#include "game/GameCtrl.h"
#include "game/SDK.h"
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
#include "shell/TipGate.h"

namespace content {
namespace {

using namespace canvaskit;

// Above the game and its windows, below the tips and the pause panel.
constexpr int kSettingsOrder = 100;
// Seconds of play to the first health tip, and between tips.
constexpr int kHealthTipEvery = 30 * 60;
// Among the game's top bar.
constexpr int kGearDepth = 10;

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
    close.onClick.connect([viewRef] {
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

// Timed health tips at a pace that leaves the first half hour to the game; each waits its turn.
void placeHealthTips(engine::Engine& engine) {
    Orv_PausePanelManager& tips = buildPausePanelManager(engine);
    tips.定时提示 = true;
    tips.TipDelay = kHealthTipEvery;
    tips.firstTipDelay = kHealthTipEvery;
}

// What a due tip waits for in the game: the game's windows, the tutorial's first steps, an ad.
void holdTipsBack(engine::Engine& engine) {
    TipGate& gate = TipGate::of(engine);
    if (engine::SceneObject* game = engine.findRootOrObject("GameCtrl")) {
        for (const char* window : {"StoreWindow", "Gain/GainWindow", "NewtopView", "SorryView"})
            if (engine::SceneObject* shown = game->child(window)) gate.waitWhileShown(*shown);
        if (const GameCtrl* controller = game->getComponent<GameCtrl>()) {
            gate.waitWhile(*controller, "tutorial", [controller] {
                return controller->isHelp >= TutorialStep::Dropper && controller->isHelp <= TutorialStep::StoreButton;
            });
        }
    }
    if (engine::SceneObject* settings = engine.findRootOrObject("SettingCanvas"))
        if (engine::SceneObject* view = settings->child("SettingView")) gate.waitWhileShown(*view);
    if (engine::SceneObject* sdkObject = engine.findRootOrObject("SDK"))
        if (const SDK* sdk = sdkObject->getComponent<SDK>())
            gate.waitWhile(*sdk, "ad", [sdk] { return sdk->adOnScreen(); });
}

} // namespace

void buildGameShell(engine::Engine& engine) {
    buildSettings(engine);
    placeHealthTips(engine);
    holdTipsBack(engine);
}

} // namespace content
