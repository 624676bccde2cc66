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
    canvas::Image& card = panel(dialog, "Card", {560, 340}, {0, 0}, {1, 1, 1, 1});
    card.setSprite(sprites::kPanel);
    label(card.object(), "Question", "确定注销账号？", {460, 80}, {0, 70}, 38).bold = true;
    logOut.confirmButton = &roundButton(card.object(), "ConfirmBtn", "确定", {210, 96}, {-120, -70}, sprites::kButtonOrange);
    logOut.cancelButton = &roundButton(card.object(), "CancelBtn", "取消", {210, 96}, {120, -70}, sprites::kButtonGreen);
    logOut.confirmDialog = &dialog;
}

void buildSettingView(engine::SceneObject& root) {
    engine::SceneObject& view = cover(root, "SettingView", {0.08f, 0.10f, 0.16f, 0.7f}).object();
    canvas::Image& card = panel(view, "Card", {640, 900}, {0, 0}, {1, 1, 1, 1});
    card.setSprite(sprites::kPanel);
    engine::SceneObject& window = card.object();
    label(window, "Title", "设置", {400, 70}, {0, 375}, 46).bold = true;

    auto& music = window.addComponent<Orv_MusicSetting>();
    label(window, "BGMLabel", "背景音乐", {260, 96}, {-110, 225}, 36).bold = true;
    music._BGMController = &onOffSwitch(window, "BGMToggle", {170, 92}, {170, 225});
    canvas::Slider& volume = slider(window, "VolumeSlider", {440, 44}, {0, 130});
    volume.setWholeNumbers(true);
    music._volumeSlider = &volume;
    music._volumeValue = &label(window, "VolumeText", "音量：6", {300, 56}, {0, 68}, 32);

    const engine::Vec2 wide{380, 96};
    canvas::Button& logOutButton = roundButton(window, "LogOutBtn", "注销账号", wide, {0, -40}, sprites::kButtonOrange);
    auto& logOut = logOutButton.object().addComponent<CleanPackageData>();
    logOut.setUp();
    canvas::Button& more = roundButton(window, "MoreGameBtn", "", wide, {0, -150}, sprites::kButtonBlue);
    more.object().addComponent<MoreGameManager>().setUp();
    canvas::Button& policy = roundButton(window, "PolicyBtn", "", wide, {0, -260}, sprites::kButtonBlue);
    policy.object().addComponent<PolicyManager>().setUp();

    // The mail text hangs from the top-left corner of a strip under the title.
    canvas::Image& mailArea = panel(window, "MailArea", {560, 44}, {0, 318}, {0, 0, 0, 0});
    mailArea.pointerTarget = false;
    engine::SceneObject& mail = mailArea.object().addChild("EmailText");
    rect(mail, {0, 0});
    text(mail, "Text", "", 26, kCaption);
    mail.addComponent<EmailManager>().setUp();

    // Inside the card, at its foot.
    canvas::Button& close = roundButton(window, "CloseBtn", "关闭", {260, 96}, {0, -370}, sprites::kButtonGreen);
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
