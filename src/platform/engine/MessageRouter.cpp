#include "platform/engine/MessageRouter.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace engine {

void MessageRouter::deliverPosted() {
    queue_.drain(delivering_);
    for (const HostMessage& m : delivering_) send(m.object, m.method, m.value);
}

bool MessageRouter::send(std::string_view objectName, std::string_view method, const std::string& value) {
    SceneObject* target = engine_.findObject(objectName);
    if (!target) {
        Log::line("message " + std::string(method) + " for \"" + std::string(objectName) +
                  "\": no active object of that name");
        return false;
    }
    return send(*target, method, value);
}

bool MessageRouter::send(SceneObject& target, std::string_view method, const std::string& value) {
    bool answered = false;
    Ref<SceneObject> alive(target);
    for (std::size_t i = 0; alive && i < target.components().size(); ++i) {
        Component& c = *target.components()[i];
        if (c.isDestroyed()) continue;
        for (const MessageEntry& entry : c.messages()) {
            if (entry.method != method) continue;
            answered = true;
            guarded(c, entry.method, [&] { entry.handler(c, value); });
        }
    }
    if (!answered)
        Log::line("message " + std::string(method) + " for \"" + target.name() + "\": no receiver");
    return answered;
}

} // namespace engine
