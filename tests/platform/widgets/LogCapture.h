#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"

class LogCapture : public engine::ScopedLogSink {
public:
    std::vector<std::string> lines;
    void write(std::string_view line) override { lines.emplace_back(line); }
};
