#pragma once
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace host {

// Thrown by a backend that cannot carry out a call (the method is missing, the host failed).
class HostCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The publisher's native side, called by method name with 0 to 3 strings. It expects no
// result; answers come later as messages to named scene objects (engine.messages().post).
class HostActivity {
public:
    virtual ~HostActivity() = default;
    // Throws HostCallError (or anything else: callers go through HostBridge) on failure.
    virtual void call(std::string_view method, std::span<const std::string> args) = 0;
};

} // namespace host
