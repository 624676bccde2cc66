#include "platform/core/Log.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Sinks {
    std::mutex mutex;
    std::vector<LogSink*> list;
};

Sinks& sinks() {
    static Sinks instance;
    return instance;
}

} // namespace

void Log::line(std::string_view text) {
    auto& s = sinks();
    std::lock_guard lock(s.mutex);
    for (LogSink* sink : s.list) sink->write(text);
}

void Log::addSink(LogSink& sink) {
    auto& s = sinks();
    std::lock_guard lock(s.mutex);
    s.list.push_back(&sink);
}

void Log::removeSink(LogSink& sink) {
    auto& s = sinks();
    std::lock_guard lock(s.mutex);
    s.list.erase(std::remove(s.list.begin(), s.list.end(), &sink), s.list.end());
}

} // namespace engine
