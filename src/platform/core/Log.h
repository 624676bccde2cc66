#pragma once
#include <string_view>

namespace engine {

// Receives every log line; the console, a file, the script runner and tests each add one.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(std::string_view line) = 0;
};

// The process-wide log. Lines are the system's own texts, passed through unchanged.
// Safe to call from any thread: sinks are called under one lock, in order.
class Log {
public:
    static void line(std::string_view text);
    static void addSink(LogSink& sink);
    static void removeSink(LogSink& sink);
};

// A sink that is added for the lifetime of the object (tests, the runner).
class ScopedLogSink : public LogSink {
public:
    ScopedLogSink() { Log::addSink(*this); }
    ~ScopedLogSink() override { Log::removeSink(*this); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;
};

} // namespace engine
