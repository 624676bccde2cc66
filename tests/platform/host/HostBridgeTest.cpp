#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/host/HostBridge.h"
#include "platform/host/ScriptHost.h"

namespace {

struct ObservedCall {
    std::string method;
    std::vector<std::string> args;
    bool ok;
};

// A host whose native side blows up in a way no backend promised.
class BrokenHost : public host::HostActivity {
public:
    void call(std::string_view, std::span<const std::string>) override { throw 42; }
};

class HostBridgeTest : public ::testing::Test {
protected:
    engine::Engine engine;
    std::vector<ObservedCall> observed;
    host::HostBridge::ScopedObserver observer{engine, [this](std::string_view m, std::span<const std::string> a, bool ok) {
        observed.push_back({std::string(m), {a.begin(), a.end()}, ok});
    }};
};

} // namespace

TEST_F(HostBridgeTest, WithoutAHostEveryCallFailsQuietly) {
    EXPECT_FALSE(host::HostBridge::call(engine, "ShowADOnPlay"));
    ASSERT_EQ(observed.size(), 1u);
    EXPECT_FALSE(observed[0].ok);
}

TEST_F(HostBridgeTest, TheHostIsObtainedAfreshAtEachCall) {
    host::ScriptHost first, second;
    host::ScriptHost* current = &first;
    engine.setHostProvider([&] { return current; });
    EXPECT_TRUE(host::HostBridge::call(engine, "ShowVideo", {"Orv_RewardManager", "RewardCallBack", ""}));
    current = &second;
    EXPECT_TRUE(host::HostBridge::call(engine, "ShowOPPO"));
    ASSERT_EQ(first.calls().size(), 1u);
    EXPECT_EQ(first.calls()[0].args, (std::vector<std::string>{"Orv_RewardManager", "RewardCallBack", ""}));
    ASSERT_EQ(second.calls().size(), 1u);
    EXPECT_EQ(second.calls()[0].method, "ShowOPPO");
}

TEST_F(HostBridgeTest, MissingMethodsAndBrokenHostsAreFailuresNotCrashes) {
    host::ScriptHost script;
    script.setMissing("ShowVIVO");
    engine.setHostProvider([&] { return &script; });
    EXPECT_FALSE(host::HostBridge::call(engine, "ShowVIVO"));
    EXPECT_TRUE(host::HostBridge::call(engine, "ShowOPPO"));
    EXPECT_FALSE(host::HostBridge::call(engine, "Four", {"a", "b", "c", "d"}));   // more than the host takes

    BrokenHost broken;
    engine.setHostProvider([&] { return &broken; });
    EXPECT_FALSE(host::HostBridge::call(engine, "ShowOPPO"));
    ASSERT_EQ(observed.size(), 4u);
    EXPECT_EQ((std::vector<bool>{observed[0].ok, observed[1].ok, observed[2].ok, observed[3].ok}),
              (std::vector<bool>{false, true, false, false}));
}

TEST(ScriptHost, MethodsCanBeTakenAwayAndGivenBackOneByOneOrAll) {
    host::ScriptHost host;
    EXPECT_TRUE(host.hasMethod("anything"));
    host.setMissing("ShowOV");
    EXPECT_FALSE(host.hasMethod("ShowOV"));
    host.setMissing("*");
    host.setPresent("ShowVideo");
    EXPECT_TRUE(host.hasMethod("ShowVideo"));
    EXPECT_FALSE(host.hasMethod("ShowOPPO"));
    host.setPresent("*");
    EXPECT_TRUE(host.hasMethod("ShowOV"));
}
