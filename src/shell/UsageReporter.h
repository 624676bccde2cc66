#pragma once
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// Tells the usage-analytics client when the app starts, is paused, resumes and quits. Its
// object "Orv_UsageReporter" is made when the app opens and survives scene changes; a
// later duplicate destroys itself.
class UsageReporter : public engine::Component {
public:
    static constexpr const char* kObjectName = "Orv_UsageReporter";
    // The engine's live reporter, or nullptr.
    static UsageReporter* instance(const engine::Engine& engine);

    // A root with the reporter, made before the first scene.
    static void start(engine::Engine& engine);

protected:
    void onCreate() override;
    void onAppPause(bool paused) override;
    void onDestroy() override;

private:
    void send(std::string_view event);
};
