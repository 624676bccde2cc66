#include "shell/CleanPackageData.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/host/HostBridge.h"
#include "platform/settings/StoredSettings.h"
#include "shell/UsageReporter.h"

namespace {
constexpr int kStartScene = 0;
}

void CleanPackageData::setUp() {
    if (object().name() != LogOutButton_Name) object().setName(LogOutButton_Name);
    if (canvas::Text* caption = object().getComponentInChildren<canvas::Text>(true)) caption->text = "注销账号";
}

void CleanPackageData::onStart() {
    if (canvas::Button* yes = confirmButton.get()) yes->onClick.connect(*this, [this] {
        closeDialog();
        CleanAndroidPackageData();
    });
    if (canvas::Button* no = cancelButton.get()) no->onClick.connect(*this, [this] { closeDialog(); });
    closeDialog();
}

void CleanPackageData::onPointerClick(const engine::PointerEvent&) {
    if (engine::SceneObject* dialog = confirmDialog.get()) {
        dialog->setActive(true);
        return;
    }
    CleanAndroidPackageData();
}

void CleanPackageData::closeDialog() {
    if (engine::SceneObject* dialog = confirmDialog.get()) dialog->setActive(false);
}

void CleanPackageData::CleanAndroidPackageData() {
    if (host::HostBridge::call(engine(), "CleanPackageData")) return;
    engine::Log::line("CleanPackageData\n如果游戏内有需要因此清理的游戏数据，请回调(\"Orv_LogOutButton\",\"CleanPackageCallBack\",\"\")");
}

void CleanPackageData::CleanPackageCallBack() {
    engine::Engine& running = engine();
    // The stored keys go once the game scene's owners have saved on their way out, or they
    // would write the progress back.
    running.scenes().restartAt(kStartScene, [&running] {
        running.settings().clear();
        // The restart took the app's reporter with everything else; the fresh app has its own.
        UsageReporter::start(running);
    });
}

std::span<const engine::MessageEntry> CleanPackageData::messages() const {
    static const engine::MessageEntry entries[] = {
        {"CleanPackageCallBack", engine::messageHandler<&CleanPackageData::CleanPackageCallBack>()},
    };
    return entries;
}
