// The frame pass keeps its list of components from frame to frame; these cases change the
// hierarchy from inside a frame and check that frame and the next one.
#include <functional>
#include <ostream>
#include <string>

#include <gmock/gmock.h>

#include "EngineTestSupport.h"

namespace enginetest {
namespace {

using ::testing::ElementsAreArray;

// Runs its action once, from the first onFrame after it is armed.
class Changer : public engine::Component {
public:
    std::function<void()> action;

protected:
    void onFrame() override {
        if (auto run = std::exchange(action, nullptr)) run();
    }
};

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

class FrameOrder : public EngineTest, public ::testing::WithParamInterface<Change> {
protected:
    // Only the frame calls, in order.
    std::vector<std::string> framesRun() {
        std::vector<std::string> out;
        for (const auto& line : take())
            if (line.ends_with(".frame")) out.push_back(line.substr(0, line.size() - 6));
        return out;
    }
};

const std::vector<std::string> kBefore{"first", "left", "right", "second"};

TEST_P(FrameOrder, TheChangeShowsFromTheNextFrame) {
    auto& changer = engine.createRoot("Changer").addComponent<Changer>();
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
    Scene scene{first, left, right, second, rightRecorder, late, journal};
    frames(1);
    take();
    frames(1);
    ASSERT_THAT(framesRun(), ElementsAreArray(kBefore));

    changer.action = [&] { GetParam().apply(scene); };
    frames(1);
    EXPECT_THAT(framesRun(), ElementsAreArray(GetParam().sameFrame)) << "the frame the change is made in";
    frames(1);
    EXPECT_THAT(framesRun(), ElementsAreArray(GetParam().nextFrame)) << "the frame after";
    frames(1);
    EXPECT_THAT(framesRun(), ElementsAreArray(GetParam().nextFrame)) << "and the one after that";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FrameOrder,
    ::testing::Values(
        Change{"sibling moved", [](Scene& s) { s.right.setSiblingIndex(0); }, kBefore,
               {"first", "right", "left", "second"}},
        Change{"reparented under a later root", [](Scene& s) { s.left.setParent(&s.second); }, kBefore,
               {"first", "right", "second", "left"}},
        Change{"made a root", [](Scene& s) { s.left.setParent(nullptr); }, kBefore,
               {"first", "right", "second", "left"}},
        Change{"hidden", [](Scene& s) { s.left.setActive(false); }, {"first", "right", "second"},
               {"first", "right", "second"}},
        Change{"disabled", [](Scene& s) { s.rightRecorder.setEnabled(false); }, {"first", "left", "second"},
               {"first", "left", "second"}},
        Change{"enabled", [](Scene& s) { s.late.setEnabled(true); }, kBefore,
               {"first", "left", "right", "second", "late"}},
        Change{"component added", [](Scene& s) { s.left.addComponent<Recorder>(s.journal, "added"); }, kBefore,
               {"first", "left", "added", "right", "second"}},
        Change{"child added",
               [](Scene& s) { s.first.addChild("New").addComponent<Recorder>(s.journal, "new"); }, kBefore,
               {"first", "left", "right", "new", "second"}},
        Change{"component destroyed", [](Scene& s) { s.right.engine().destroy(s.rightRecorder); }, kBefore,
               {"first", "left", "second"}},
        Change{"object destroyed", [](Scene& s) { s.right.engine().destroy(s.left); }, kBefore,
               {"first", "right", "second"}}),
    [](const auto& testCase) {
        std::string n = testCase.param.title;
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
