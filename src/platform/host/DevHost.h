#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/host/DevHostConfig.h"
#include "platform/host/DevHostStandIn.h"
#include "platform/host/HostActivity.h"

namespace engine {
class Engine;
class SceneObject;
}

namespace host {

class DevHostOverlay;

// The desktop's host: plays the publisher's native side. It logs every call, puts up a
// stand-in for each ad and rewarded video (closed by a click; a video pays its reward when
// its countdown ends), answers the shell's settings requests from its configuration and
// clears the stored settings on request. Answers go out as queued host messages, delivered
// at the start of the next frame like a real host's. A method it does not have throws
// HostCallError, as a host lacking it would.
//
// Make it after the engine and drop it before; install it with
//   engine.setHostProvider([&devHost]() -> host::HostActivity* { return &devHost; });
class DevHost final : public HostActivity {
public:
    explicit DevHost(engine::Engine& engine, DevHostConfig config = {});
    ~DevHost() override;
    DevHost(const DevHost&) = delete;
    DevHost& operator=(const DevHost&) = delete;

    void call(std::string_view method, std::span<const std::string> args) override;

    const DevHostConfig& config() const { return config_; }
    // The stand-ins on screen, bottom first.
    const std::vector<DevHostStandIn>& shown() const;

private:
    void showAd(DevHostStandIn::Kind kind, std::string_view method);
    void showVideo(std::span<const std::string> args);
    void answerSetting(std::span<const std::string> args, const std::string& value);
    void clearStoredSettings();
    void onClosed(const DevHostStandIn& standIn, bool finished);
    void post(const std::string& object, std::string_view method, std::string value = {});

    engine::Engine& engine_;
    DevHostConfig config_;
    std::unique_ptr<engine::SceneObject> overlayObject_;
    DevHostOverlay* overlay_ = nullptr;
    int nextId_ = 1;
};

} // namespace host
