#include "shell/UsageReporter.h"

#include "platform/analytics/UsageReportClient.h"
#include "platform/engine/Engine.h"

engine::Ref<UsageReporter> UsageReporter::instance;

void UsageReporter::start(engine::Engine& engine) { engine.createRoot(kObjectName).addComponent<UsageReporter>(); }

void UsageReporter::onCreate() {
    if (instance) {
        engine().destroy(object());
        return;
    }
    instance = this;
    engine().keepAcrossScenes(object());
    send("start");
}

void UsageReporter::onAppPause(bool paused) {
    if (instance.get() == this) send(paused ? "pause" : "resume");
}

void UsageReporter::onDestroy() {
    // Only closing the app takes the reporter away; a duplicate's end is no quit.
    if (instance.get() == this && engine().isShutDown()) send("quit");
}

void UsageReporter::send(std::string_view event) {
    analytics::UsageReportClient* client = engine().usageReports();
    if (client == nullptr) return;
    engine::Engine& running = engine();
    client->report({std::string(event), running.time().realTime(), running.clock().now().toString(),
                    running.activeSceneName()});
}
