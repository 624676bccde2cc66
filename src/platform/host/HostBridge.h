#pragma once
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace host {

// The one way game code calls the host: the activity is obtained afresh from the caller's
// engine at each call and every failure is caught here, so a broken or missing host never
// reaches a component. Callers log their own failure lines from the result.
class HostBridge {
public:
    // True when the host took the call.
    static bool call(engine::Engine& engine, std::string_view method, std::initializer_list<std::string> args = {});
    static bool call(engine::Engine& engine, std::string_view method, std::span<const std::string> args);

    // Sees every call of one engine and whether it went through (the script runner prints them).
    using Observer = std::function<void(std::string_view method, std::span<const std::string> args, bool ok)>;
    class ScopedObserver {
    public:
        ScopedObserver(engine::Engine& engine, Observer observer);
        ~ScopedObserver();
        ScopedObserver(const ScopedObserver&) = delete;
        ScopedObserver& operator=(const ScopedObserver&) = delete;

    private:
        engine::Engine& engine_;
        Observer previous_;
    };

    static constexpr std::size_t kMaxArguments = 3;
};

} // namespace host
