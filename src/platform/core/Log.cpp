#include "platform/core/Log.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct Entry {
    LogSink* sink;
    std::optional<std::thread::id> thread;   // none: every thread's lines
};

struct Sinks {
    std::mutex mutex;
    std::vector<Entry> list;
    // How many sinks there are, read without the lock: with none (the simulator's many
    // players) a line costs no lock at all.
    std::atomic<int> count{0};
};

Sinks& sinks() {
    static Sinks instance;
    return instance;
}

} // namespace

std::string Log::excerpt(std::string_view text, std::size_t longest) {
    if (text.size() <= longest) return std::string(text);
    return std::string(text.substr(0, longest)) + "... (" + std::to_string(text.size()) + " bytes)";
}

void Log::line(std::string_view text) {
    // Rare: the cut copy is made only then. It leaves room for the length it adds.
    std::string cut;
    if (text.size() > kLongestLine) {
        cut = excerpt(text, kLongestLine - 32);
        text = cut;
    }
    auto& s = sinks();
    if (s.count.load(std::memory_order_acquire) == 0) return;
    const std::thread::id here = std::this_thread::get_id();
    std::lock_guard lock(s.mutex);
    for (const Entry& e : s.list)
        if (!e.thread || *e.thread == here) e.sink->write(text);
}

void Log::addSink(LogSink& sink, Scope scope) {
    auto& s = sinks();
    std::lock_guard lock(s.mutex);
    s.list.push_back({&sink, scope == Scope::ThisThread ? std::optional(std::this_thread::get_id()) : std::nullopt});
    s.count.store(static_cast<int>(s.list.size()), std::memory_order_release);
}

void Log::removeSink(LogSink& sink) {
    auto& s = sinks();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.list, [&](const Entry& e) { return e.sink == &sink; });
    s.count.store(static_cast<int>(s.list.size()), std::memory_order_release);
}

} // namespace engine
