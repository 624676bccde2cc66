#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Log.h"

// Keeps every log line written while it lives.
class LogCapture : public engine::ScopedLogSink {
public:
    void write(std::string_view line) override {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }
    int count(const std::string& line) const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& l : lines_) n += l == line;
        return n;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};
