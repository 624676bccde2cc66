#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/HostMessageQueue.h"

namespace engine {

class Engine;
class SceneObject;

// Messages by object name, method and one string value, answered only by the handlers a
// component class registers (Component::messages). The host's come from any thread and are
// delivered at the start of the next frame.
class MessageRouter {
public:
    explicit MessageRouter(Engine& engine) : engine_(engine) {}

    // Thread-safe: delivered at the start of the next frame.
    void post(HostMessage message) { queue_.post(std::move(message)); }
    // Delivers now, to the active object of that name. False (with one log line) when
    // nothing answered it.
    bool send(std::string_view objectName, std::string_view method, const std::string& value);
    bool send(SceneObject& target, std::string_view method, const std::string& value);

private:
    friend class Engine;
    // The frame's first step: everything posted so far, in order.
    void deliverPosted();

    Engine& engine_;
    HostMessageQueue queue_;
    std::vector<HostMessage> delivering_;
};

} // namespace engine
