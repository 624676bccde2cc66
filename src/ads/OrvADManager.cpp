#include "ads/OrvADManager.h"

#include "ads/ADList.h"
#include "ads/OrvRewardManager.h"
#include "ads/ShowADManager.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LiveInstance.h"
#include "platform/settings/StoredSettings.h"
#include "shell/HostCalls.h"

OrvADManager* OrvADManager::instance(const engine::Engine& engine) {
    return engine::LiveInstance<OrvADManager>::find(engine);
}

void OrvADManager::onCreate() {
    if (instance(engine())) {
        engine().destroy(object());
        return;
    }
    engine::LiveInstance<OrvADManager>::set(*this);
    // Held while the manager lives; the next start reads the asset afresh, as run-time
    // changes were never to be saved.
    _ADList = ADList::Load(engine());
}

void OrvADManager::setUp() {
    engine::Log::line("广告管理器已就绪");
    // The scanner shares this object (its own set-up names it "Orv_ADManager").
    if (object().getComponent<ShowADManager>() == nullptr) object().addComponent<ShowADManager>().setUp();
}

// The shapes and their failure lines are the shell's host calls; the ad layer adds its names.
void OrvADManager::ShowAD(engine::Engine& engine, const std::string& ADName) { HostCalls::call(engine, ADName); }
void OrvADManager::ShowAD(engine::Engine& engine, const std::string& ADName, const std::string& receiver) {
    HostCalls::call(engine, ADName, receiver);
}
void OrvADManager::ShowAD(engine::Engine& engine, const std::string& ADName, const std::string& receiver,
                          const std::string& Method) {
    HostCalls::call(engine, ADName, receiver, Method);
}
void OrvADManager::ShowAD(engine::Engine& engine, const std::string& ADName, const std::string& receiver,
                          const std::string& Method, const std::string& Value) {
    HostCalls::call(engine, ADName, receiver, Method, Value);
}

void OrvADManager::ShowVideoAD(engine::Engine& engine, const std::string& receiver, const std::string& Method, const std::string& Value) {
    ShowAD(engine, "ShowVideo", receiver, Method, Value);
}

void OrvADManager::ShowTestNative(engine::Engine& engine) { ShowAD(engine, "ShowTestNative"); }
void OrvADManager::ShowTestTable(engine::Engine& engine) { ShowAD(engine, "ShowTestChaPing"); }
void OrvADManager::ShowADOnPlay(engine::Engine& engine) { ShowAD(engine, "ShowADOnPlay"); }
void OrvADManager::ShowADOnAnyWhere(engine::Engine& engine) { ShowAD(engine, "ShowADOnAnyWhere"); }
void OrvADManager::ShowADOnFinish(engine::Engine& engine) { ShowAD(engine, "ShowADOnFinish"); }
void OrvADManager::ShowADOnPause(engine::Engine& engine) { ShowAD(engine, "ShowADOnPause"); }
void OrvADManager::ShowADOnStart(engine::Engine& engine) { ShowAD(engine, "ShowADOnStart"); }
void OrvADManager::ShowADOnSetting(engine::Engine& engine) { ShowAD(engine, "ShowADOnSetting"); }
void OrvADManager::ShowADOnBack(engine::Engine& engine) { ShowAD(engine, "ShowADOnBack"); }
void OrvADManager::GamoExit(engine::Engine& engine) { ShowAD(engine, "GamoExit"); }
void OrvADManager::ShowOPPO(engine::Engine& engine) { ShowAD(engine, "ShowOPPO"); }
void OrvADManager::ShowVIVO(engine::Engine& engine) { ShowAD(engine, "ShowVIVO"); }
void OrvADManager::Show233(engine::Engine& engine) { ShowAD(engine, "Show233"); }
void OrvADManager::ShowSanXing(engine::Engine& engine) { ShowAD(engine, "ShowSanXing"); }

void OrvADManager::ShowOV(engine::Engine& engine) {
    ShowOPPO(engine);
    ShowVIVO(engine);
}

void OrvADManager::ShowOV(engine::Engine& engine, const std::string& Key, int clickNum) {
    settings::StoredSettings& store = engine.settings();
    store.setInt(Key, store.getInt(Key, 0) + 1);
    if (store.getInt(Key, 0) > clickNum) {
        store.setInt(Key, 0);
        ShowOPPO(engine);
        ShowVIVO(engine);
    }
}

void OrvADManager::ShowVideo(engine::Engine& engine, std::function<void()> action) {
    // One pending reward: an earlier one still waiting is dropped without running.
    OrvRewardManager::pendingReward(engine) = std::move(action);
    OrvRewardManager& relay = OrvRewardManager::Ensure(engine);
    ShowVideoAD(engine, relay.object().name(), "RewardCallBack", "");
}
