#include <thread>

#include <gmock/gmock.h>

#include "EngineTestSupport.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Answers two messages; Secret is a public operation that no message may ever reach.
class Relay : public Recorder {
public:
    using Recorder::Recorder;
    void RewardCallBack(const std::string& value) { note("reward:" + value); }
    void Close() { note("close"); }
    void Secret(const std::string&) { note("secret"); }

    std::span<const engine::MessageEntry> messages() const override {
        static const engine::MessageEntry entries[] = {
            {"RewardCallBack", engine::messageHandler<&Relay::RewardCallBack>()},
            {"Close", engine::messageHandler<&Relay::Close>()},
        };
        return entries;
    }

protected:
    void onCreate() override {}
    void onEnable() override {}
    void onStart() override {}
    void onFrame() override { note("frame"); }
};

class EngineMessage : public EngineTest {
protected:
    void SetUp() override {
        relay = &engine.createRoot("Orv_RewardManager").addComponent<Relay>(journal, "relay");
        frames(1);
        take();
    }
    Relay* relay = nullptr;
};

TEST_F(EngineMessage, OnlyRegisteredHandlersRun) {
    EXPECT_TRUE(engine.messages().send("Orv_RewardManager", "RewardCallBack", "video done"));
    EXPECT_TRUE(engine.messages().send("Orv_RewardManager", "Close", "ignored"));
    EXPECT_FALSE(engine.messages().send("Orv_RewardManager", "Secret", "x"));
    EXPECT_THAT(take(), ElementsAre("relay.reward:video done", "relay.close"));
    EXPECT_THAT(log.lines, ElementsAre("message Secret for \"Orv_RewardManager\": no receiver"));
}

TEST_F(EngineMessage, MessageWithoutAReceiverLogsOneLine) {
    struct Case {
        const char* object;
        const char* method;
        const char* line;
    };
    const Case cases[] = {
        {"Nobody", "RewardCallBack", "message RewardCallBack for \"Nobody\": no active object of that name"},
        {"Orv_RewardManager", "Unknown", "message Unknown for \"Orv_RewardManager\": no receiver"},
        {"Orv_RewardManager", "", "message  for \"Orv_RewardManager\": no receiver"},
    };
    for (const Case& c : cases) {
        log.lines.clear();
        EXPECT_FALSE(engine.messages().send(c.object, c.method, "v")) << c.object << " " << c.method;
        EXPECT_THAT(log.lines, ElementsAre(c.line));
    }
    relay->object().setActive(false);
    take();
    log.lines.clear();
    EXPECT_FALSE(engine.messages().send("Orv_RewardManager", "Close", "")) << "inactive objects are not found";
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(EngineMessage, HostMessagesFromAnotherThreadArriveInOrderAtTheStartOfTheNextFrame) {
    constexpr int kCount = 200;
    std::thread host([this] {
        for (int i = 0; i < kCount; ++i)
            engine.messages().post({"Orv_RewardManager", "RewardCallBack", std::to_string(i)});
    });
    // Frames run while the host thread is still posting.
    Journal seen;
    int deliveredFrames = 0;
    for (int f = 0; f < 10000 && std::count_if(seen.begin(), seen.end(), [](const std::string& s) {
                                     return s.starts_with("relay.reward:");
                                 }) < kCount;
         ++f) {
        frames(1);
        Journal step = take();
        EXPECT_EQ(step.back(), "relay.frame") << "delivered before the frame's own work";
        if (step.size() > 1) ++deliveredFrames;
        seen.insert(seen.end(), step.begin(), step.end());
    }
    host.join();
    frames(1);
    Journal rest = take();
    seen.insert(seen.end(), rest.begin(), rest.end());
    std::erase(seen, "relay.frame");
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], "relay.reward:" + std::to_string(i));
    EXPECT_GE(deliveredFrames, 1);
}

TEST_F(EngineMessage, PostedMessageWaitsForTheNextFrame) {
    engine.messages().post({"Orv_RewardManager", "Close", ""});
    engine.messages().post({"Missing", "Close", ""});
    EXPECT_THAT(take(), IsEmpty());
    frames(1);
    EXPECT_THAT(take(), ElementsAre("relay.close", "relay.frame"));
    EXPECT_THAT(log.lines, ElementsAre("message Close for \"Missing\": no active object of that name"));
}

using EngineFind = EngineTest;

TEST_F(EngineFind, ByNameSkipsInactiveObjectsAndFollowsPaths) {
    auto& hiddenRoot = engine.createRoot("Panel");
    hiddenRoot.setActive(false);
    auto& hiddenTwin = hiddenRoot.addChild("Label");
    auto& shown = engine.createRoot("Shown");
    auto& label = shown.addChild("bg").addChild("Label");
    auto& off = shown.addChild("Off");
    off.setActive(false);
    auto& offChild = off.addChild("Deep");

    struct Case {
        const char* name;
        engine::SceneObject* expected;
    };
    const Case cases[] = {
        {"Label", &label},          // the inactive twin comes first but does not count
        {"Shown/bg/Label", &label}, // a path from a root
        {"Panel", nullptr},
        {"Panel/Label", nullptr},
        {"Deep", nullptr},
        {"Shown/Off/Deep", nullptr},
        {"Shown/bg/Missing", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(engine.findObject(c.name), c.expected) << c.name;

    EXPECT_EQ(shown.child("Off/Deep"), &offChild) << "child paths include inactive objects";
    EXPECT_EQ(hiddenRoot.child("Label"), &hiddenTwin);
    EXPECT_EQ(shown.child("bg/Nope"), nullptr);
    EXPECT_EQ(engine.findRootOrObject("Panel"), &hiddenRoot) << "a root by name even when inactive";
    EXPECT_EQ(engine.findRootOrObject("Label"), &label);
    EXPECT_EQ(label.path(), "Shown/bg/Label");
}

TEST_F(EngineFind, ByTagActiveOnlyInHierarchyOrder) {
    auto& a = engine.createRoot("A");
    auto& hidden = a.addChild("Hidden");
    hidden.setTag("Point");
    hidden.setActive(false);
    auto& first = a.addChild("First");
    first.setTag("Point");
    auto& second = engine.createRoot("B");
    second.setTag("Point");

    EXPECT_EQ(engine.findWithTag("Point"), &first);
    first.setActive(false);
    EXPECT_EQ(engine.findWithTag("Point"), &second) << "then the next root";
    EXPECT_EQ(engine.findWithTag("None"), nullptr);
    EXPECT_EQ(a.tag(), "Untagged");
}

TEST_F(EngineFind, ComponentLookupsAndSiblingOrder) {
    auto& root = engine.createRoot("Grid");
    auto& cell0 = root.addChild("Cell0");
    auto& cell1 = root.addChild("Cell1");
    cell1.setActive(false);
    auto& inner = cell1.addComponent<Recorder>(journal, "inner");
    EXPECT_EQ(root.getComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Recorder>(true), &inner);

    cell1.setSiblingIndex(0);
    EXPECT_EQ(cell1.siblingIndex(), 0);
    EXPECT_EQ(cell0.siblingIndex(), 1);
    cell1.setSiblingIndex(99);
    EXPECT_EQ(cell1.siblingIndex(), 1) << "clamped to the last place";
}

} // namespace
} // namespace enginetest
