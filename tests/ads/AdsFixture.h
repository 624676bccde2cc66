#pragma once
#include <gtest/gtest.h>

#include "ads/OrvADManager.h"
#include "ads/OrvRewardManager.h"
#include "platform/engine/Engine.h"
#include "platform/host/ScriptHost.h"
#include "platform/settings/MemorySettings.h"
#include "support/LogCapture.h"

// An engine with a memory store and the script host; its ad state starts empty with it.
class AdsFixture : public ::testing::Test {
protected:
    AdsFixture() {
        engine.setSettings(&store);
        engine.setHostProvider([this]() -> host::HostActivity* { return hostPresent ? &scriptHost : nullptr; });
    }

    std::vector<std::string> hostMethods() const {
        std::vector<std::string> methods;
        for (const auto& call : scriptHost.calls()) methods.push_back(call.method);
        return methods;
    }

    LogCapture log;
    settings::MemorySettings store;
    host::ScriptHost scriptHost;
    bool hostPresent = true;
    engine::Engine engine;
};
