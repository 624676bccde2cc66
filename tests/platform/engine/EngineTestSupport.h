#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace enginetest {

// A frame step that adds up exactly in binary, so "after 0.5 s" lands on a known frame.
constexpr float kStep = 0.125f;

// Keeps every log line written while it exists.
class LogCapture final : public engine::ScopedLogSink {
public:
    void write(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

using Journal = std::vector<std::string>;

// Writes "label.step" into a shared journal for every lifecycle call, so a test can
// compare the exact order across several components.
class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void note(std::string_view step) { journal_.push_back(label_ + "." + std::string(step)); }

protected:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override { note("frame"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onAppPause(bool paused) override { note(paused ? "pause" : "resume"); }

private:
    Journal& journal_;
    std::string label_;
};

class EngineTest : public ::testing::Test {
protected:
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.frame(kStep);
    }
    // The journal from here on.
    Journal take() { return std::exchange(journal, {}); }

    Journal journal;
    LogCapture log;
    engine::Engine engine;
};

} // namespace enginetest
