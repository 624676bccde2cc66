#include "ads/OrvADManager.h"

#include "ads/ADList.h"
#include "ads/OrvRewardManager.h"
#include "ads/ShowADManager.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/host/HostBridge.h"
#include "platform/settings/StoredSettings.h"
#include "shell/HostCalls.h"

engine::Ref<OrvADManager> OrvADManager::_instance;
std::shared_ptr<ADList> OrvADManager::_ADList;

void OrvADManager::onCreate() {
    if (_instance) {
        engine::Engine::current().destroy(object());
        return;
    }
    _instance = this;
    _ADList = ADList::Load(engine::Engine::current().assets());
}

void OrvADManager::onDestroy() {
    // The asset is read afresh by the next start; run-time changes were never to be saved.
    if (_instance.get() == this) _ADList.reset();
}

void OrvADManager::setUp() {
    engine::Log::line("广告管理器已就绪");
    // The scanner shares this object (its own set-up names it "Orv_ADManager").
    if (object().getComponent<ShowADManager>() == nullptr) object().addComponent<ShowADManager>().setUp();
}

// The shapes and their failure lines are the shell's host calls; the ad layer adds its names.
void OrvADManager::ShowAD(const std::string& ADName) { HostCalls::call(ADName); }
void OrvADManager::ShowAD(const std::string& ADName, const std::string& receiver) { HostCalls::call(ADName, receiver); }
void OrvADManager::ShowAD(const std::string& ADName, const std::string& receiver, const std::string& Method) {
    HostCalls::call(ADName, receiver, Method);
}
void OrvADManager::ShowAD(const std::string& ADName, const std::string& receiver, const std::string& Method,
                          const std::string& Value) {
    HostCalls::call(ADName, receiver, Method, Value);
}

void OrvADManager::ShowVideoAD(const std::string& receiver, const std::string& Method, const std::string& Value) {
    ShowAD("ShowVideo", receiver, Method, Value);
}

void OrvADManager::ShowTestNative() { ShowAD("ShowTestNative"); }
void OrvADManager::ShowTestTable() { ShowAD("ShowTestChaPing"); }
void OrvADManager::ShowADOnPlay() { ShowAD("ShowADOnPlay"); }
void OrvADManager::ShowADOnAnyWhere() { ShowAD("ShowADOnAnyWhere"); }
void OrvADManager::ShowADOnFinish() { ShowAD("ShowADOnFinish"); }
void OrvADManager::ShowADOnPause() { ShowAD("ShowADOnPause"); }
void OrvADManager::ShowADOnStart() { ShowAD("ShowADOnStart"); }
void OrvADManager::ShowADOnSetting() { ShowAD("ShowADOnSetting"); }
void OrvADManager::ShowADOnBack() { ShowAD("ShowADOnBack"); }
void OrvADManager::GamoExit() { ShowAD("GamoExit"); }
void OrvADManager::ShowOPPO() { ShowAD("ShowOPPO"); }
void OrvADManager::ShowVIVO() { ShowAD("ShowVIVO"); }
void OrvADManager::Show233() { ShowAD("Show233"); }
void OrvADManager::ShowSanXing() { ShowAD("ShowSanXing"); }

void OrvADManager::ShowOV() {
    ShowOPPO();
    ShowVIVO();
}

void OrvADManager::ShowOV(const std::string& Key, int clickNum) {
    settings::StoredSettings& store = engine::Engine::current().settings();
    store.setInt(Key, store.getInt(Key, 0) + 1);
    if (store.getInt(Key, 0) > clickNum) {
        store.setInt(Key, 0);
        ShowOPPO();
        ShowVIVO();
    }
}

void OrvADManager::ShowVideo(std::function<void()> action) {
    // One pending reward: an earlier one still waiting is dropped without running.
    OrvRewardManager::rewardAction = std::move(action);
    OrvRewardManager& relay = OrvRewardManager::Ensure();
    ShowVideoAD(relay.object().name(), "RewardCallBack", "");
}
