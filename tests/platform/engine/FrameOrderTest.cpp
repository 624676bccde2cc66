// The frame pass keeps its list of components from frame to frame; these cases change the
// hierarchy from inside a frame and check that frame and the next one.
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include <gmock/gmock.h>

#include "EngineTestSupport.h"
#include "platform/physics/BoxCollider2D.h"

namespace enginetest {
namespace {

using ::testing::ElementsAreArray;

// Where a change is made: every place game code runs. The frame must see the change the same
// way wherever it comes from.
enum class Where { Frame, Create, Start, Enable, Disable, Sequence, DelayedCall, Message, Pointer };

std::string nameOf(Where where) {
    switch (where) {
    case Where::Frame: return "onFrame";
    case Where::Create: return "onCreate";
    case Where::Start: return "onStart";
    case Where::Enable: return "onEnable";
    case Where::Disable: return "onDisable";
    case Where::Sequence: return "sequence";
    case Where::DelayedCall: return "delayedCall";
    case Where::Message: return "message";
    case Where::Pointer: return "pointer";
    }
    return "?";
}

// Runs its action once from the place it was made for, and takes the pointer and the message
// "Act" so that those places can reach it.
class Hook : public engine::Component, public engine::PointerHandler, public engine::HitOrderSource {
public:
    Hook(Where where, std::function<void()> action) : where_(where), action_(std::move(action)) {}
    void act() {
        if (auto run = std::exchange(action_, nullptr)) run();
    }
    void Act(const std::string&) { act(); }
    std::span<const engine::MessageEntry> messages() const override {
        static const engine::MessageEntry entries[] = {{"Act", engine::messageHandler<&Hook::Act>()}};
        return entries;
    }
    void onPointerDown(const engine::PointerEvent&) override {
        if (where_ == Where::Pointer) act();
    }
    int64_t hitOrder() const override { return 1; }
    // The sequence acts one frame after it starts; the delayed call at the next due pass.
    void startActing();
    void actLater() { callLater(0, &Hook::act); }

protected:
    void onCreate() override {
        if (where_ == Where::Create) act();
    }
    void onStart() override {
        if (where_ == Where::Start) act();
    }
    void onEnable() override {
        if (where_ == Where::Enable) act();
    }
    void onDisable() override {
        if (where_ == Where::Disable) act();
    }

private:
    Where where_;
    std::function<void()> action_;
};

// Sets a hook going in the frame the change is due: from its own onFrame it adds, enables or
// disables the hook, so those places run inside a frame as game code does.
class Arm : public engine::Component {
public:
    std::function<void()> due;

protected:
    void onFrame() override {
        if (auto run = std::exchange(due, nullptr)) run();
    }
};

engine::Routine oneFrameThen(Hook& hook) {
    co_await engine::nextFrame();
    hook.act();
}

void Hook::startActing() { startSequence("change", oneFrameThen(*this)); }

struct Scene {
    engine::SceneObject& first;
    engine::SceneObject& left;
    engine::SceneObject& right;
    engine::SceneObject& second;
    Recorder& rightRecorder;
    Recorder& late;   // on Second, disabled from the start
    Journal& journal;
};

struct Change {
    const char* title;
    std::function<void(Scene&)> apply;
    std::vector<std::string> sameFrame;
    std::vector<std::string> nextFrame;
};

void PrintTo(const Change& change, std::ostream* os) { *os << change.title; }
void PrintTo(Where where, std::ostream* os) { *os << nameOf(where); }

class FrameOrder : public EngineTest, public ::testing::WithParamInterface<std::tuple<Change, Where>> {
protected:
    // Only the frame calls, in order.
    std::vector<std::string> framesRun() {
        std::vector<std::string> out;
        for (const auto& line : take())
            if (line.ends_with(".frame")) out.push_back(line.substr(0, line.size() - 6));
        return out;
    }

    // Readies the change to be made from `where` in the next frame.
    void arm(Where where, engine::SceneObject& host, Arm& arm, std::function<void()> action) {
        switch (where) {
        case Where::Frame:
            arm.due = std::move(action);
            return;
        case Where::Create:
            arm.due = [&host, action = std::move(action)] { host.addComponent<Hook>(Where::Create, action); };
            return;
        case Where::Start:
            host.addComponent<Hook>(Where::Start, std::move(action));
            return;
        case Where::Enable: {
            auto& hook = host.addComponent<Hook>(Where::Enable, std::move(action));
            hook.setEnabled(false);
            arm.due = [&hook] { hook.setEnabled(true); };
            return;
        }
        case Where::Disable: {
            auto& hook = host.addComponent<Hook>(Where::Disable, std::move(action));
            arm.due = [&hook] { hook.setEnabled(false); };
            return;
        }
        case Where::Sequence: {
            host.addComponent<Hook>(Where::Sequence, std::move(action)).startActing();
            return;
        }
        case Where::DelayedCall:
            host.addComponent<Hook>(Where::DelayedCall, std::move(action)).actLater();
            return;
        case Where::Message:
            host.addComponent<Hook>(Where::Message, std::move(action));
            engine.messages().post({"Hook", "Act", ""});
            return;
        case Where::Pointer:
            host.addComponent<Hook>(Where::Pointer, std::move(action));
            engine.input().queuePointer({engine::PointerInput::Type::Down, engine.viewport().worldToScreen({300, 500})});
            return;
        }
    }
};

const std::vector<std::string> kBefore{"first", "left", "right", "second"};

// The frame the change is made in sees it or not depending on where in the frame it comes
// (a message comes before the frame pass, a sequence after it); from the next frame on every
// place gives the same frame order.
TEST_P(FrameOrder, TheChangeShowsFromTheNextFrame) {
    const auto& [change, where] = GetParam();
    auto& arm = engine.createRoot("Arm").addComponent<Arm>();
    auto& first = engine.createRoot("First");
    first.addComponent<Recorder>(journal, "first");
    auto& left = first.addChild("Left");
    left.addComponent<Recorder>(journal, "left");
    auto& right = first.addChild("Right");
    auto& rightRecorder = right.addComponent<Recorder>(journal, "right");
    auto& second = engine.createRoot("Second");
    second.addComponent<Recorder>(journal, "second");
    auto& late = second.addComponent<Recorder>(journal, "late");
    late.setEnabled(false);
    auto& host = engine.createRoot("Hook");
    host.transform().setLocalPosition({300, 500, 0});
    host.addComponent<physics::BoxCollider2D>();
    Scene scene{first, left, right, second, rightRecorder, late, journal};
    frames(1);
    take();
    frames(1);
    ASSERT_THAT(framesRun(), ElementsAreArray(kBefore));

    bool made = false;
    this->arm(where, host, arm, [&] {
        change.apply(scene);
        made = true;
    });
    frames(1);
    ASSERT_TRUE(made) << "the change was not made from " << nameOf(where);
    const auto inThatFrame = framesRun();
    if (where == Where::Frame) {
        EXPECT_THAT(inThatFrame, ElementsAreArray(change.sameFrame)) << "the frame the change is made in";
    }
    frames(1);
    EXPECT_THAT(framesRun(), ElementsAreArray(change.nextFrame)) << "the frame after";
    frames(1);
    EXPECT_THAT(framesRun(), ElementsAreArray(change.nextFrame)) << "and the one after that";
}

const Change kChanges[] = {
    {"sibling moved", [](Scene& s) { s.right.setSiblingIndex(0); }, kBefore, {"first", "right", "left", "second"}},
    {"reparented under a later root", [](Scene& s) { s.left.setParent(&s.second); }, kBefore,
     {"first", "right", "second", "left"}},
    {"made a root", [](Scene& s) { s.left.setParent(nullptr); }, kBefore, {"first", "right", "second", "left"}},
    {"hidden", [](Scene& s) { s.left.setActive(false); }, {"first", "right", "second"}, {"first", "right", "second"}},
    {"disabled", [](Scene& s) { s.rightRecorder.setEnabled(false); }, {"first", "left", "second"},
     {"first", "left", "second"}},
    {"enabled", [](Scene& s) { s.late.setEnabled(true); }, kBefore, {"first", "left", "right", "second", "late"}},
    {"component added", [](Scene& s) { s.left.addComponent<Recorder>(s.journal, "added"); }, kBefore,
     {"first", "left", "added", "right", "second"}},
    {"child added", [](Scene& s) { s.first.addChild("New").addComponent<Recorder>(s.journal, "new"); }, kBefore,
     {"first", "left", "right", "new", "second"}},
    {"component destroyed", [](Scene& s) { s.right.engine().destroy(s.rightRecorder); }, kBefore,
     {"first", "left", "second"}},
    {"object destroyed", [](Scene& s) { s.right.engine().destroy(s.left); }, kBefore, {"first", "right", "second"}},
};

INSTANTIATE_TEST_SUITE_P(
    Changes, FrameOrder,
    ::testing::Combine(::testing::ValuesIn(kChanges),
                       ::testing::Values(Where::Frame, Where::Create, Where::Start, Where::Enable, Where::Disable,
                                         Where::Sequence, Where::DelayedCall, Where::Message, Where::Pointer)),
    [](const auto& testCase) {
        std::string n = std::string(std::get<0>(testCase.param).title) + "_from_" + nameOf(std::get<1>(testCase.param));
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

// Counts its frames; the variants reach onFrame in the ways a class can.
struct Counted : engine::Component {
    int frames = 0;
};
class OwnOverride : public Counted {
protected:
    void onFrame() override { ++frames; }
};
class InheritedOverride : public OwnOverride {};
class PublicOverride : public Counted {
public:
    void onFrame() override { ++frames; }
};
class PrivateOverride final : public Counted {
    void onFrame() override { ++frames; }
};

TEST_F(EngineTest, EveryWayOfOverridingOnFrameGetsFrames) {
    auto& object = engine.createRoot("Object");
    Counted* counted[] = {&object.addComponent<OwnOverride>(), &object.addComponent<InheritedOverride>(),
                          &object.addComponent<PublicOverride>(), &object.addComponent<PrivateOverride>()};
    frames(3);
    for (const Counted* c : counted) EXPECT_EQ(c->frames, 3) << c->className();
}

} // namespace
} // namespace enginetest

namespace enginetest {
namespace {

// Blinking pictures and labels (components without an onFrame) do not make the frame pass
// rebuild its list; hiding anything above a component with frames still does, and stops it.
TEST_F(EngineTest, WhatTakesNoFramesComesAndGoesWithoutRebuildingTheFrameList) {
    auto& holder = engine.createRoot("Holder");
    auto& picture = holder.addComponent<Counted>();
    auto& runner = holder.addChild("Runner").addComponent<OwnOverride>();
    auto& light = engine.createRoot("Light");
    light.addComponent<Counted>();
    frames(2);
    const uint64_t settled = engine.treeChanges().version();

    picture.setEnabled(false);
    light.setActive(false);
    frames(1);
    light.setActive(true);
    picture.setEnabled(true);
    frames(1);
    EXPECT_EQ(engine.treeChanges().version(), settled);
    EXPECT_EQ(runner.frames, 4);

    holder.setActive(false);
    frames(2);
    EXPECT_NE(engine.treeChanges().version(), settled);
    EXPECT_EQ(runner.frames, 4) << "hidden with its holder";
    holder.setActive(true);
    frames(1);
    EXPECT_EQ(runner.frames, 5);
}

} // namespace
} // namespace enginetest
