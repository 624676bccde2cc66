#include "shell/UsageReporter.h"

#include "platform/analytics/UsageReportClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LiveInstance.h"

UsageReporter* UsageReporter::instance(const engine::Engine& engine) {
    return engine::LiveInstance<UsageReporter>::find(engine);
}

void UsageReporter::start(engine::Engine& engine) { engine.createRoot(kObjectName).addComponent<UsageReporter>(); }

void UsageReporter::onCreate() {
    if (instance(engine())) {
        engine().destroy(object());
        return;
    }
    engine::LiveInstance<UsageReporter>::set(*this);
    engine().keepAcrossScenes(object());
    send("start");
}

void UsageReporter::onAppPause(bool paused) {
    if (instance(engine()) == this) send(paused ? "pause" : "resume");
}

void UsageReporter::onDestroy() {
    // Only closing the app takes the reporter away; a duplicate's end is no quit.
    if (instance(engine()) == this && engine().isShutDown()) send("quit");
}

void UsageReporter::send(std::string_view event) {
    analytics::UsageReportClient* client = engine().usageReports();
    if (client == nullptr) return;
    engine::Engine& running = engine();
    client->report({std::string(event), running.time().realTime(), running.clock().now().toString(),
                    running.scenes().activeName()});
}
