#include "ads/OrvADManager.h"

#include "ads/ADList.h"
#include "ads/OrvRewardManager.h"
#include "ads/ShowADManager.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/host/HostBridge.h"
#include "platform/settings/StoredSettings.h"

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

void OrvADManager::ShowAD(const std::string& ADName) {
    if (!host::HostBridge::call(ADName)) engine::Log::line("接口：" + ADName + "()没有实现");
}

void OrvADManager::ShowAD(const std::string& ADName, const std::string& receiver) {
    if (!host::HostBridge::call(ADName, {receiver}))
        engine::Log::line("接口：" + ADName + "(String GameObjectName)没有实现");
}

void OrvADManager::ShowAD(const std::string& ADName, const std::string& receiver, const std::string& Method) {
    if (!host::HostBridge::call(ADName, {receiver, Method}))
        engine::Log::line("接口：" + ADName + "(String GameObjectName,String Method)没有实现");
}

void OrvADManager::ShowAD(const std::string& ADName, const std::string& receiver, const std::string& Method,
                          const std::string& Value) {
    if (!host::HostBridge::call(ADName, {receiver, Method, Value}))
        engine::Log::line("接口：" + ADName + "(String GameObjectName,String Method,String CallbackValue)没有实现");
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
