#include <functional>
#include <utility>

#include <gmock/gmock.h>

#include "EngineTestSupport.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using EngineLifecycle = EngineTest;

TEST_F(EngineLifecycle, BuiltObjectCreatesAllThenEnablesThenStartsBeforeItsFirstFrame) {
    {
        engine::Engine::Construction building(engine);
        auto& root = engine.createRoot("Root");
        root.addComponent<Recorder>(journal, "a");
        root.addComponent<Recorder>(journal, "b");
        root.addChild("Child").addComponent<Recorder>(journal, "c");
        EXPECT_THAT(journal, IsEmpty()) << "nothing is created while the build is open";
    }
    EXPECT_THAT(take(), ElementsAre("a.create", "b.create", "a.enable", "b.enable", "c.create", "c.enable"));
    frames(1);
    EXPECT_THAT(take(), ElementsAre("a.start", "b.start", "c.start", "a.frame", "b.frame", "c.frame"));
    frames(1);
    EXPECT_THAT(take(), ElementsAre("a.frame", "b.frame", "c.frame"));
}

TEST_F(EngineLifecycle, FramesRunDepthFirstWithRootsInCreationOrder) {
    auto& first = engine.createRoot("First");
    first.addComponent<Recorder>(journal, "first");
    auto& second = engine.createRoot("Second");
    second.addComponent<Recorder>(journal, "second");
    first.addChild("Inner").addComponent<Recorder>(journal, "inner");
    frames(1);
    take();
    frames(1);
    EXPECT_THAT(take(), ElementsAre("first.frame", "inner.frame", "second.frame"));
}

TEST_F(EngineLifecycle, ObjectCreatedInactiveIsCreatedAtItsFirstActivation) {
    auto& parent = engine.createRoot("Parent");
    parent.setActive(false);
    parent.addComponent<Recorder>(journal, "parent");
    parent.addChild("Child").addComponent<Recorder>(journal, "child");
    frames(2);
    EXPECT_THAT(take(), IsEmpty());

    parent.setActive(true);
    EXPECT_THAT(take(), ElementsAre("parent.create", "parent.enable", "child.create", "child.enable"));
    frames(1);
    EXPECT_THAT(take(), ElementsAre("parent.start", "child.start", "parent.frame", "child.frame"));
}

TEST_F(EngineLifecycle, DeactivationDisablesTheSubtreeAndReactivationOnlyEnables) {
    auto& parent = engine.createRoot("Parent");
    parent.addComponent<Recorder>(journal, "parent");
    auto& child = parent.addChild("Child");
    child.addComponent<Recorder>(journal, "child");
    auto& off = child.addComponent<Recorder>(journal, "off");
    off.setEnabled(false);
    frames(1);
    take();

    parent.setActive(false);
    EXPECT_THAT(take(), ElementsAre("parent.disable", "child.disable"));
    frames(1);
    EXPECT_THAT(take(), IsEmpty()) << "inactive objects get no frames";

    parent.setActive(true);
    EXPECT_THAT(take(), ElementsAre("parent.enable", "child.enable"));
    frames(1);
    EXPECT_THAT(take(), ElementsAre("parent.frame", "child.frame")) << "created and started once only";
}

TEST_F(EngineLifecycle, DisabledComponentStartsOnlyOnceEnabledAndStillBeforeItsFirstFrame) {
    Recorder* built = nullptr;
    {
        engine::Engine::Construction building(engine);
        built = &engine.createRoot("Object").addComponent<Recorder>(journal, "late");
        built->setEnabled(false);
    }
    Recorder& late = *built;
    frames(2);
    EXPECT_THAT(take(), ElementsAre("late.create"));
    late.setEnabled(true);
    frames(1);
    EXPECT_THAT(take(), ElementsAre("late.enable", "late.start", "late.frame"));
}

// Queued to start when it was enabled, then disabled before the frame's start step: it
// starts only when enabled again.
TEST_F(EngineLifecycle, ComponentDisabledBeforeItsStartIsNotStartedUntilEnabledAgain) {
    Recorder& flicker = engine.createRoot("Object").addComponent<Recorder>(journal, "flicker");
    flicker.setEnabled(false);
    take();
    frames(2);
    EXPECT_THAT(take(), ElementsAre());
    flicker.setEnabled(true);
    frames(1);
    EXPECT_THAT(take(), ElementsAre("flicker.enable", "flicker.start", "flicker.frame"));
}

// Adds a child with a recorder from its first onFrame: the newcomer must start before
// its own first frame, which can only be the next one.
class Spawner : public engine::Component {
public:
    explicit Spawner(Journal& journal) : journal_(journal) {}

protected:
    void onFrame() override {
        if (spawned_) return;
        spawned_ = true;
        object().addChild("Spawned").addComponent<Recorder>(journal_, "spawned");
    }

private:
    Journal& journal_;
    bool spawned_ = false;
};

TEST_F(EngineLifecycle, ComponentMadeDuringAFrameStartsBeforeItsFirstFrameOnTheNext) {
    engine.createRoot("Spawner").addComponent<Spawner>(journal);
    frames(1);
    EXPECT_THAT(take(), ElementsAre("spawned.create", "spawned.enable"));
    frames(1);
    EXPECT_THAT(take(), ElementsAre("spawned.start", "spawned.frame"));
}

// Destroys another object from its onFrame.
class Destroyer : public engine::Component {
public:
    engine::Ref<engine::SceneObject> victim;

protected:
    void onFrame() override {
        if (engine::SceneObject* v = victim.get()) engine().destroy(*v);
    }
};

TEST_F(EngineLifecycle, DestroyWaitsForTheEndOfTheFrameThenDisablesAndDestroysTheSubtree) {
    auto& destroyer = engine.createRoot("Destroyer").addComponent<Destroyer>();
    auto& victim = engine.createRoot("Victim");
    victim.addComponent<Recorder>(journal, "victim");
    auto& inner = victim.addChild("Inner");
    inner.addComponent<Recorder>(journal, "inner");
    auto& hidden = victim.addChild("Hidden");
    hidden.setActive(false);
    hidden.addComponent<Recorder>(journal, "hidden");
    const engine::Ref<engine::SceneObject> victimRef(victim), innerRef(inner), hiddenRef(hidden);
    const engine::Ref<engine::Component> componentRef(*victim.components().front());
    frames(1);
    take();

    destroyer.victim = &victim;
    frames(1);
    EXPECT_THAT(take(), ElementsAre("victim.frame", "inner.frame", "victim.disable", "inner.disable",
                                    "victim.destroy", "inner.destroy"))
        << "the victim still has this frame; the never-activated one is never destroyed as it was never created";
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(innerRef);
    EXPECT_FALSE(hiddenRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(engine.findObject("Victim"), nullptr);
    EXPECT_EQ(engine.roots().size(), 1u);
}

TEST_F(EngineLifecycle, DestroyAfterADelayCountsGameSeconds) {
    auto& light = engine.createRoot("MergeLight");
    light.addComponent<Recorder>(journal, "light");
    const engine::Ref<engine::SceneObject> ref(light);
    engine.destroy(light, 0.5f);

    frames(3);
    EXPECT_TRUE(ref) << "0.375 s of 0.5 s";
    engine.time().setTimeScale(0);
    frames(20);
    EXPECT_TRUE(ref) << "game time stands still";
    engine.time().setTimeScale(1);
    frames(1);
    EXPECT_FALSE(ref);
    const Journal seen = take();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_THAT(std::vector(seen.end() - 2, seen.end()), ElementsAre("light.disable", "light.destroy"));
}

TEST_F(EngineLifecycle, DestroyingAComponentAloneLeavesItsObject) {
    auto& object = engine.createRoot("Object");
    auto& gone = object.addComponent<Recorder>(journal, "gone");
    object.addComponent<Recorder>(journal, "stays");
    const engine::Ref<engine::Component> goneRef(gone);
    frames(1);
    take();
    engine.destroy(gone);
    frames(1);
    EXPECT_THAT(take(), ElementsAre("gone.frame", "stays.frame", "gone.disable", "gone.destroy"));
    EXPECT_FALSE(goneRef);
    EXPECT_EQ(object.components().size(), 1u);
    EXPECT_EQ(object.getComponent<Recorder>(), object.components().front().get());
}

TEST_F(EngineLifecycle, ShutdownDisablesEverythingBeforeDestroyingAnything) {
    engine.createRoot("A").addComponent<Recorder>(journal, "a");
    auto& b = engine.createRoot("B");
    b.addComponent<Recorder>(journal, "b");
    b.addChild("C").addComponent<Recorder>(journal, "c");
    frames(1);
    take();
    engine.shutdown();
    EXPECT_THAT(take(), ElementsAre("a.disable", "b.disable", "c.disable", "a.destroy", "b.destroy", "c.destroy"));
    EXPECT_TRUE(engine.roots().empty());
    frames(1);
    engine.shutdown();
    EXPECT_THAT(take(), IsEmpty()) << "a closed app runs no more frames and closes once";
}

TEST_F(EngineLifecycle, AppPauseReachesEveryCreatedComponentOnly) {
    engine.createRoot("Live").addComponent<Recorder>(journal, "live");
    auto& off = engine.createRoot("Off").addComponent<Recorder>(journal, "off");
    off.setEnabled(false);
    auto& never = engine.createRoot("Never");
    never.setActive(false);
    never.addComponent<Recorder>(journal, "never");
    take();
    engine.setAppPaused(true);
    EXPECT_TRUE(engine.appPaused());
    engine.setAppPaused(false);
    EXPECT_THAT(take(), ElementsAre("live.pause", "off.pause", "live.resume", "off.resume"));
}

// Hides another object, or disables one of its components, from its onFrame.
class Hider : public engine::Component {
public:
    engine::Ref<engine::SceneObject> hide;
    engine::Ref<engine::Component> disable;

protected:
    void onFrame() override {
        if (hide) hide->setActive(false);
        if (disable) disable->setEnabled(false);
    }
};

TEST_F(EngineLifecycle, ObjectHiddenOrDisabledEarlierInTheFrameGetsNoFrame) {
    auto& hider = engine.createRoot("Hider").addComponent<Hider>();
    auto& hidden = engine.createRoot("Hidden");
    hidden.addComponent<Recorder>(journal, "hidden");
    auto& off = engine.createRoot("Off").addComponent<Recorder>(journal, "off");
    engine.createRoot("Stays").addComponent<Recorder>(journal, "stays");
    frames(1);
    take();
    hider.hide = &hidden;
    hider.disable = &off;
    frames(1);
    EXPECT_THAT(take(), ElementsAre("hidden.disable", "off.disable", "stays.frame"));
}

// Runs an action of the test's from its onEnable, in the middle of the walk that enables it.
class ActingRecorder : public Recorder {
public:
    ActingRecorder(Journal& journal, std::function<void()> action) : Recorder(journal, "act"), action_(std::move(action)) {}

protected:
    void onEnable() override {
        Recorder::onEnable();
        if (auto run = std::exchange(action_, nullptr)) run();
    }

private:
    std::function<void()> action_;
};

// The walk that brings a built subtree to life carries each object's state down from its
// parent; a callback that shows, hides or moves something in the middle of it must be seen
// by the rest of the walk.
TEST_F(EngineLifecycle, AChangeMadeByACallbackDuringASyncHoldsForTheRestOfTheWalk) {
    struct Scene {
        engine::SceneObject& shelf;   // an inactive root
        engine::SceneObject& root;
        engine::SceneObject& second;  // after the acting one's object
    };
    struct Case {
        const char* name;
        bool secondShown;
        std::function<void(const Scene&)> action;
        Journal expected;
    };
    const Journal goneAgain = {"a.create", "a.enable", "act.create", "act.enable", "a.disable", "act.disable"};
    const std::vector<Case> cases = {
        {"hides the root", true, [](const Scene& s) { s.root.setActive(false); }, goneAgain},
        {"moves the root under an inactive one", true, [](const Scene& s) { s.root.setParent(&s.shelf); }, goneAgain},
        {"shows a hidden sibling", false, [](const Scene& s) { s.second.setActive(true); },
         {"a.create", "a.enable", "act.create", "act.enable", "second.create", "second.enable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal seen;   // outlives the engine, whose teardown still writes to it
        engine::Engine fresh;
        {
            engine::Engine::Construction building(fresh);
            auto& shelf = fresh.createRoot("Shelf");
            shelf.setActive(false);
            auto& root = fresh.createRoot("Root");
            root.addComponent<Recorder>(seen, "a");
            auto& first = root.addChild("First");
            auto& second = root.addChild("Second");
            second.addComponent<Recorder>(seen, "second");
            second.setActive(c.secondShown);
            const Scene scene{shelf, root, second};
            first.addComponent<ActingRecorder>(seen, [&c, scene] { c.action(scene); });
        }
        EXPECT_EQ(seen, c.expected);
    }
}

// A failing step is logged and goes no further: the next component still runs.
class Failing : public engine::Component {
protected:
    void onFrame() override { throw std::runtime_error("boom"); }
};

TEST_F(EngineLifecycle, AFailingStepLogsOneLineAndTheFrameGoesOn) {
    auto& object = engine.createRoot("Object");
    object.addComponent<Failing>();
    object.addComponent<Recorder>(journal, "after");
    frames(1);
    EXPECT_THAT(take(), ElementsAre("after.create", "after.enable", "after.start", "after.frame"));
    EXPECT_THAT(log.lines, ElementsAre("Failing.onFrame failed: boom"));
}

TEST_F(EngineLifecycle, RefReadsEmptyOnceItsTargetIsGone) {
    engine::Ref<engine::SceneObject> empty;
    EXPECT_FALSE(empty);
    auto& object = engine.createRoot("Object");
    auto& recorder = object.addComponent<Recorder>(journal, "r");
    engine::Ref<Recorder> typed(recorder);
    engine::Ref<engine::Component> base(typed);
    EXPECT_EQ(base.get(), &recorder);
    EXPECT_TRUE(typed == &recorder);
    engine.destroy(object);
    EXPECT_TRUE(typed) << "still there until the end of the frame";
    frames(1);
    EXPECT_FALSE(typed);
    EXPECT_FALSE(base);
    EXPECT_EQ(typed.get(), nullptr);
}

} // namespace
} // namespace enginetest
