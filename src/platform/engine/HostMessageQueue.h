#pragma once
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// A message as the host sends one: an object name, a method and one string value.
struct HostMessage {
    std::string object;
    std::string method;
    std::string value;
};

// Host answers may come from any thread; they wait here for the main thread's next frame.
class HostMessageQueue {
public:
    void post(HostMessage message) {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(message));
    }
    // Moves everything pending into `out` (cleared first), keeping both buffers' capacity.
    void drain(std::vector<HostMessage>& out) {
        out.clear();
        std::lock_guard lock(mutex_);
        out.swap(pending_);
    }

private:
    std::mutex mutex_;
    std::vector<HostMessage> pending_;
};

} // namespace engine
