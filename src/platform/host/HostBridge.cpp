#include "platform/host/HostBridge.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/host/HostActivity.h"

namespace host {
namespace {

HostBridge::Observer& observer() {
    static HostBridge::Observer current;
    return current;
}

bool reachHost(std::string_view method, std::span<const std::string> args) {
    if (args.size() > HostBridge::kMaxArguments || !engine::Engine::hasCurrent()) return false;
    HostActivity* activity = engine::Engine::current().host();
    if (activity == nullptr) return false;
    try {
        activity->call(method, args);
        return true;
    } catch (...) {
        // The caller's own failure line says what did not happen; nothing else may leak.
        return false;
    }
}

} // namespace

bool HostBridge::call(std::string_view method, std::span<const std::string> args) {
    const bool ok = reachHost(method, args);
    if (observer()) observer()(method, args, ok);
    return ok;
}

bool HostBridge::call(std::string_view method, std::initializer_list<std::string> args) {
    return call(method, std::span<const std::string>(args.begin(), args.size()));
}

HostBridge::ScopedObserver::ScopedObserver(Observer observerToUse) : previous_(std::move(observer())) {
    observer() = std::move(observerToUse);
}

HostBridge::ScopedObserver::~ScopedObserver() { observer() = std::move(previous_); }

} // namespace host
