#pragma once
#include "platform/engine/Log.h"

#include <string>
#include <vector>

namespace settings::testing {

// Keeps every log line written while it exists.
class CapturedLog final : public engine::ScopedLogSink {
public:
    void write(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

} // namespace settings::testing
