#include "platform/host/HostBridge.h"

#include "platform/engine/Engine.h"
#include "platform/host/HostActivity.h"

namespace host {
namespace {

// The engine's observer of its host calls.
struct CallObserver {
    HostBridge::Observer observe;
};

bool reachHost(const engine::Engine& engine, std::string_view method, std::span<const std::string> args) {
    if (args.size() > HostBridge::kMaxArguments) return false;
    HostActivity* activity = engine.host();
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

bool HostBridge::call(engine::Engine& engine, std::string_view method, std::span<const std::string> args) {
    const bool ok = reachHost(engine, method, args);
    if (const CallObserver* observer = engine.locals().find<CallObserver>(); observer && observer->observe)
        observer->observe(method, args, ok);
    return ok;
}

bool HostBridge::call(engine::Engine& engine, std::string_view method, std::initializer_list<std::string> args) {
    return call(engine, method, std::span<const std::string>(args.begin(), args.size()));
}

HostBridge::ScopedObserver::ScopedObserver(engine::Engine& engine, Observer observerToUse)
    : engine_(engine), previous_(std::move(engine.locals().get<CallObserver>().observe)) {
    engine.locals().get<CallObserver>().observe = std::move(observerToUse);
}

HostBridge::ScopedObserver::~ScopedObserver() { engine_.locals().get<CallObserver>().observe = std::move(previous_); }

} // namespace host
