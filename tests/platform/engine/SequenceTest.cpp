#include <stdexcept>

#include <gmock/gmock.h>

#include "EngineTestSupport.h"
#include "platform/engine/DrawSource.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sets a flag when the coroutine frame holding it is destroyed, to see a stopped sequence let go.
struct FrameGuard {
    bool* released;
    ~FrameGuard() { *released = true; }
};

// Drives sequences and delayed calls from a test. Public wrappers over the protected API.
class Sequencer : public Recorder {
public:
    using Recorder::Recorder;

    void run(std::string name, engine::Routine routine) { startSequence(std::move(name), std::move(routine)); }
    void stop(std::string_view name) { stopSequence(name); }
    void stopAll() { stopAllSequences(); }
    bool running(std::string_view name) const { return isSequenceRunning(name); }
    void later(float seconds) { callLater(seconds, &Sequencer::delayed); }
    void cancel() { cancelCalls(); }
    void delayed() { note("delayed"); }

    engine::Routine steps(engine::WaitAwaiter first, engine::WaitAwaiter second) {
        note("step1");
        co_await first;
        note("step2");
        co_await second;
        note("step3");
    }
    engine::Routine loop(bool* released) {
        FrameGuard guard{released};
        for (;;) {
            note("tick");
            co_await engine::nextFrame();
        }
    }
    engine::Routine stopsItself() {
        note("before");
        stopAll();
        note("after stop");
        co_await engine::nextFrame();
        note("never");
    }
    // Starts many more from its own step, so the engine's list of sequences grows under it.
    engine::Routine spawner(int count) {
        note("spawner");
        for (int i = 0; i < count; ++i) run("child", steps(engine::nextFrame(), engine::nextFrame()));
        co_await engine::nextFrame();
        note("spawner again");
    }
    engine::Routine fails() {
        co_await engine::nextFrame();
        throw std::runtime_error("bad step");
    }

protected:
    void onCreate() override {}
    void onEnable() override {}
    void onStart() override {}
    void onDisable() override {}
    void onDestroy() override {}
};

// Marks step 5 of the frame (the draw list) in the journal.
class DrawMarker : public engine::DrawSource {
public:
    explicit DrawMarker(Journal& journal) : journal_(journal) {}
    int drawLayer() const override { return 0; }
    void appendDraw(render::DrawList&) override { journal_.push_back("draw"); }

private:
    Journal& journal_;
};

class EngineSequence : public EngineTest {
protected:
    void SetUp() override {
        object = &engine.createRoot("Owner");
        seq = &object->addComponent<Sequencer>(journal, "s");
    }
    engine::SceneObject* object = nullptr;
    Sequencer* seq = nullptr;
};

TEST_F(EngineSequence, FirstStepRunsInsideTheStartCall) {
    seq->run("steps", seq->steps(engine::nextFrame(), engine::nextFrame()));
    EXPECT_THAT(take(), ElementsAre("s.step1"));
    EXPECT_TRUE(seq->running("steps"));
    frames(1);
    EXPECT_THAT(take(), ElementsAre("s.frame", "s.step2"));
    frames(1);
    EXPECT_THAT(take(), ElementsAre("s.frame", "s.step3"));
    EXPECT_FALSE(seq->running("steps"));
}

TEST_F(EngineSequence, WaitsResumeAtTheirPlaceInTheFrame) {
    DrawMarker marker(journal);
    engine.drawing().addSource(marker);
    frames(1);
    take();
    seq->run("steps", seq->steps(engine::nextFrame(), engine::endOfFrame()));
    seq->later(0);
    auto& doomed = engine.createRoot("Doomed");
    doomed.addComponent<Recorder>(journal, "doomed");
    engine.destroy(doomed);
    take();
    frames(1);
    // next frame at step 4, then the delayed call, the draw list, end of frame, and last the destruction.
    EXPECT_THAT(take(), ElementsAre("doomed.start", "s.frame", "doomed.frame", "s.step2", "s.delayed", "draw",
                                    "s.step3", "doomed.disable", "doomed.destroy"));
    engine.drawing().removeSource(marker);
}

// Starts a sequence from its own onFrame, as game code does.
class StartsInFrame : public Sequencer {
public:
    using Sequencer::Sequencer;
    engine::WaitAwaiter wait = engine::nextFrame();

protected:
    void onFrame() override {
        if (started_) return;
        started_ = true;
        run("steps", steps(wait, engine::nextFrame()));
    }

private:
    bool started_ = false;
};

TEST_F(EngineSequence, NextFrameIsNeverTheSameFrameButEndOfFrameIs) {
    auto& waitsFrame = engine.createRoot("A").addComponent<StartsInFrame>(journal, "next");
    auto& waitsEnd = engine.createRoot("B").addComponent<StartsInFrame>(journal, "end");
    waitsEnd.wait = engine::endOfFrame();
    object->setActive(false);
    take();
    frames(1);
    EXPECT_THAT(take(), ElementsAre("next.step1", "end.step1", "end.step2"));
    frames(1);
    EXPECT_THAT(take(), ElementsAre("next.step2", "end.step3"));
    EXPECT_TRUE(waitsFrame.running("steps"));
    EXPECT_FALSE(waitsEnd.running("steps"));
}

struct TimedCase {
    const char* name;
    engine::WaitAwaiter wait;
    float timeScale;
    int framesUntilResumed;   // 0: still waiting after many frames
};

class EngineTimedWait : public EngineSequence, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(EngineTimedWait, ResumesAfterItsKindOfSeconds) {
    const TimedCase& c = GetParam();
    engine.time().setTimeScale(c.timeScale);
    seq->run("steps", seq->steps(c.wait, engine::nextFrame()));
    int resumedAt = 0;
    for (int f = 1; f <= 40 && resumedAt == 0; ++f) {
        frames(1);
        for (const auto& line : take())
            if (line == "s.step2") resumedAt = f;
    }
    EXPECT_EQ(resumedAt, c.framesUntilResumed);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, EngineTimedWait,
    ::testing::Values(TimedCase{"GameHalfSecond", engine::gameSeconds(0.5f), 1, 4},
                      TimedCase{"GameAtDoubleSpeed", engine::gameSeconds(0.5f), 2, 2},
                      TimedCase{"GameStandsStillAtScaleZero", engine::gameSeconds(0.5f), 0, 0},
                      TimedCase{"RealGoesOnAtScaleZero", engine::realSeconds(0.5f), 0, 4},
                      TimedCase{"RealIgnoresDoubleSpeed", engine::realSeconds(0.5f), 2, 4},
                      TimedCase{"ZeroSecondsIsTheNextFrame", engine::gameSeconds(0), 1, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(EngineSequence, GameWaitResumesOnceTheScaleReturns) {
    engine.time().setTimeScale(0);
    seq->run("steps", seq->steps(engine::gameSeconds(0.25f), engine::nextFrame()));
    frames(10);
    engine.time().setTimeScale(1);
    take();
    frames(1);
    EXPECT_THAT(take(), ElementsAre("s.frame"));
    frames(1);
    EXPECT_THAT(take(), ElementsAre("s.frame", "s.step2"));
}

TEST_F(EngineSequence, APausedAppRunsNoFrameSequenceOrDelayedCallUntilResumed) {
    engine.clock().set({2026, 6, 1, 12, 0, 0});
    seq->run("steps", seq->steps(engine::realSeconds(0.25f), engine::nextFrame()));
    seq->later(0.25f);
    frames(1);
    take();
    engine.setAppPaused(true);
    frames(40);   // 5 s in the background
    EXPECT_THAT(take(), ElementsAre("s.pause"));
    EXPECT_EQ(engine.time().time(), 0.125);
    EXPECT_EQ(engine.time().realTime(), 0.125);
    EXPECT_EQ(engine.clock().now(), (engine::LocalDateTime{2026, 6, 1, 12, 0, 5})) << "the wall clock runs on";

    engine.setAppPaused(false);
    EXPECT_THAT(take(), ElementsAre("s.resume"));
    frames(1);
    EXPECT_THAT(take(), ElementsAre("s.frame", "s.step2", "s.delayed")) << "0.25 s of game and real time in all";
}

TEST_F(EngineSequence, DeactivationStopsSequencesOfTheSubtreeForGood) {
    auto& child = object->addChild("Child");
    auto& inner = child.addComponent<Sequencer>(journal, "inner");
    bool ownReleased = false, innerReleased = false;
    seq->run("loop", seq->loop(&ownReleased));
    inner.run("loop", inner.loop(&innerReleased));
    frames(1);
    take();

    object->setActive(false);
    EXPECT_TRUE(ownReleased);
    EXPECT_TRUE(innerReleased);
    EXPECT_FALSE(inner.running("loop"));
    object->setActive(true);
    frames(2);
    EXPECT_THAT(take(), ElementsAre("s.frame", "inner.frame", "s.frame", "inner.frame"));
}

TEST_F(EngineSequence, SequenceOnAnInactiveObjectDoesNotStart) {
    object->setActive(false);
    bool released = false;
    seq->run("loop", seq->loop(&released));
    EXPECT_FALSE(seq->running("loop"));
    object->setActive(true);
    frames(2);
    EXPECT_THAT(take(), ElementsAre("s.frame", "s.frame")) << "not even its first step";
    EXPECT_THAT(log.lines, ElementsAre("sequence \"loop\" not started: Owner is inactive"));
}

TEST_F(EngineSequence, StopByNameStopAllAndStoppingItself) {
    bool aReleased = false, bReleased = false;
    seq->run("a", seq->loop(&aReleased));
    seq->run("b", seq->loop(&bReleased));
    seq->stop("a");
    EXPECT_TRUE(aReleased);
    EXPECT_FALSE(bReleased);
    EXPECT_TRUE(seq->running("b"));
    seq->stopAll();
    EXPECT_TRUE(bReleased);
    take();

    seq->run("self", seq->stopsItself());
    EXPECT_THAT(take(), ElementsAre("s.before", "s.after stop")) << "it runs on to its next wait";
    EXPECT_FALSE(seq->running("self"));
    frames(2);
    EXPECT_THAT(take(), ElementsAre("s.frame", "s.frame"));
}

TEST_F(EngineSequence, SequencesStartedFromASequenceRunTheirFirstStepAtOnce) {
    constexpr int kChildren = 300;
    seq->run("spawner", seq->spawner(kChildren));
    Journal seen = take();
    ASSERT_EQ(seen.size(), 1u + kChildren);
    EXPECT_EQ(seen.front(), "s.spawner");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "s.step1"), kChildren);
    frames(1);
    seen = take();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "s.step2"), kChildren);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "s.spawner again"), 1);
    seq->stop("child");
    EXPECT_FALSE(seq->running("child"));
    frames(2);
    seen = take();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "s.step3"), 0);
}

TEST_F(EngineSequence, DestroyingTheOwnerEndsItsSequences) {
    bool released = false;
    seq->run("loop", seq->loop(&released));
    engine.destroy(*object);
    frames(1);
    EXPECT_TRUE(released);
}

TEST_F(EngineSequence, FailingSequenceLogsOneLine) {
    seq->run("fails", seq->fails());
    frames(2);
    EXPECT_THAT(log.lines, ElementsAre("sequence \"fails\" failed: bad step"));
    EXPECT_FALSE(seq->running("fails"));
}

TEST_F(EngineSequence, DelayedCallRunsOnceAfterGameSeconds) {
    seq->later(0.5f);
    frames(1);
    engine.time().setTimeScale(0);
    frames(10);
    engine.time().setTimeScale(1);
    frames(2);
    EXPECT_THAT(take(), ::testing::Not(::testing::Contains("s.delayed")));
    frames(1);
    EXPECT_THAT(take(), ElementsAre("s.frame", "s.delayed"));
    frames(4);
    EXPECT_THAT(take(), ::testing::Not(::testing::Contains("s.delayed")));
}

TEST_F(EngineSequence, DelayedCallIsDroppedWithItsComponent) {
    seq->later(0.25f);
    engine.destroy(*seq);
    auto& other = object->addComponent<Sequencer>(journal, "other");
    other.later(0.25f);
    other.cancel();
    frames(8);
    EXPECT_THAT(take(), ::testing::Not(::testing::Contains(::testing::EndsWith(".delayed"))));
}

TEST_F(EngineSequence, DelayedCallGoesOnWhileItsObjectIsHidden) {
    seq->later(0.25f);
    object->setActive(false);
    frames(2);
    EXPECT_THAT(take(), ElementsAre("s.delayed"));
}

// Re-arms itself from inside the call, as the game's repeating timers do, and fails once.
class Timer : public Sequencer {
public:
    using Sequencer::Sequencer;
    void start() { callLater(0.25f, &Timer::Tick); }
    void Tick() {
        note("tick");
        if (++ticks_ == 2) {
            callLater(0.25f, &Timer::Tick);
            throw std::runtime_error("tick two");
        }
        callLater(0.25f, &Timer::Tick);
    }

private:
    int ticks_ = 0;
};

TEST_F(EngineSequence, DelayedCallMayRearmItselfAndAFailureLogsOneLine) {
    auto& timer = object->addComponent<Timer>(journal, "t");
    timer.start();
    frames(6);
    Journal seen = take();
    std::erase_if(seen, [](const std::string& line) { return line != "t.tick"; });
    EXPECT_EQ(seen.size(), 3u) << "every 0.25 s over 0.75 s";
    EXPECT_THAT(log.lines, ElementsAre("delayed call failed: tick two"));
    engine.destroy(timer);
    frames(6);
    EXPECT_THAT(take(), ::testing::Not(::testing::Contains("t.tick")));
}

} // namespace
} // namespace enginetest
