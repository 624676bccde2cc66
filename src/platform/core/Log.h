#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Receives every log line; the console, a file, the script runner and tests each add one.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(std::string_view line) = 0;
};

// The process-wide log. Lines are the system's own texts, passed through unchanged.
// Safe to call from any thread: sinks are called under one lock, in order. A sink added
// for its own thread hears only that thread's lines, so games run side by side on
// different threads (the script runners of one test, the simulator's players) each keep
// their own.
class Log {
public:
    enum class Scope { AllThreads, ThisThread };
    // A line longer than kLongestLine is cut to fit and says how long it was.
    static constexpr std::size_t kLongestLine = 16 * 1024;
    static void line(std::string_view text);
    // The start of a text that came from outside (a stored value, a message), for quoting in a
    // line: at most `longest` bytes, with "..." and the full length when it was cut.
    static std::string excerpt(std::string_view text, std::size_t longest = 80);
    static void addSink(LogSink& sink, Scope scope = Scope::AllThreads);
    static void removeSink(LogSink& sink);
};

// A sink that is added for the lifetime of the object (tests, the runner).
class ScopedLogSink : public LogSink {
public:
    explicit ScopedLogSink(Log::Scope scope = Log::Scope::AllThreads) { Log::addSink(*this, scope); }
    ~ScopedLogSink() override { Log::removeSink(*this); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;
};

} // namespace engine
