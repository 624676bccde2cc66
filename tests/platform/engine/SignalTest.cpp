/*
 * Checks how a signal treats its connections when they, their owners or the signal itself change,
 * above all while an emit is under way. The tests connect small listeners that append "name:value"
 * to one list, emit numbers and compare the list, so both the order of the calls and the missing
 * ones show. A connection may be tied to a Trackable owner, whose destruction ends it, or stand
 * alone. The value emitted also tells nested and repeated emits apart.
 */
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "platform/engine/Signal.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds nothing to Trackable; it exists to be named in connect and disconnect and to be destroyed.
struct Owner : engine::Trackable {};

struct SignalTest : ::testing::Test {
    // The name is what the log line of a failing listener starts with.
    engine::Signal<int> signal{"Probe.changed"};
    std::vector<std::string> calls;

    // A connection that notes its name and the value it heard.
    std::function<void(int)> noting(std::string name) {
        return [this, name](int v) { calls.push_back(name + ":" + std::to_string(v)); };
    }
};

TEST_F(SignalTest, ConnectionsRunInOrderAndThoseOfADestroyedOwnerNoLonger) {
    auto owner = std::make_unique<Owner>();
    Owner stays;
    signal.connect(noting("free"));
    signal.connect(*owner, noting("owned"));
    signal.connect(stays, noting("stays"));
    signal.emit(1);
    // No disconnect is called: the owner's end alone removes its connection, leaving 2 of 3.
    owner.reset();
    EXPECT_EQ(signal.connectionCount(), 2u);
    signal.emit(2);
    EXPECT_THAT(calls, ElementsAre("free:1", "owned:1", "stays:1", "free:2", "stays:2"));
}

TEST_F(SignalTest, DisconnectEndsEveryConnectionOfThatOwnerOnly) {
    Owner a, b;
    signal.connect(a, noting("a1"));
    signal.connect(b, noting("b"));
    signal.connect(a, noting("a2"));
    signal.disconnect(a);
    signal.emit(1);
    EXPECT_THAT(calls, ElementsAre("b:1"));
    EXPECT_EQ(signal.connectionCount(), 1u);
}

// The change happens during emit(1), between two listeners. "later" is cut off before its turn,
// and "added" joins too late for this round, so it is first heard with value 2.
TEST_F(SignalTest, ChangesMadeDuringAnEmitHoldFromTheNextCallOn) {
    Owner later, early;
    signal.connect(early, noting("early"));
    signal.connect([&](int v) {
        calls.push_back("changer:" + std::to_string(v));
        // Changes the connections in the first emit alone; otherwise emit(2) would connect "added"
        // a second time.
        if (v != 1) return;
        signal.disconnect(later);                       // not called in this emit
        signal.connect(early, noting("added"));         // first hears the next emit
    });
    signal.connect(later, noting("later"));
    signal.emit(1);
    signal.emit(2);
    EXPECT_THAT(calls, ElementsAre("early:1", "changer:1", "early:2", "changer:2", "added:2"));
}

TEST_F(SignalTest, EndingAnEarlierConnectionDuringAnEmitSkipsNoLaterOne) {
    Owner first;
    signal.connect(first, noting("first"));
    // Removes an entry the emit has already passed. If the list closed up at once, "last" would
    // slide into the current place and be skipped.
    signal.connect([&](int) { signal.disconnect(first); });
    signal.connect(noting("last"));
    signal.emit(1);
    signal.emit(2);
    EXPECT_THAT(calls, ElementsAre("first:1", "last:1", "last:2"));
}

// The count stays at 1 after two emits, so the short-lived connections leave nothing behind in the
// list.
TEST_F(SignalTest, AConnectionMadeAndEndedDuringOneEmitNeverRuns) {
    Owner owner;
    signal.connect([&](int) {
        signal.connect(owner, noting("brief"));
        signal.disconnect(owner);
    });
    signal.emit(1);
    signal.emit(2);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(signal.connectionCount(), 1u);
}

TEST_F(SignalTest, AnOwnerDestroyedDuringAnEmitIsNotCalledAfterwards) {
    auto owner = std::make_unique<Owner>();
    // The connection of "gone" was in place when the emit began, so the emit has to look again
    // before each call and not trust what it found at the start.
    signal.connect([&](int) { owner.reset(); });
    signal.connect(*owner, noting("gone"));
    signal.connect(noting("after"));
    signal.emit(1);
    EXPECT_THAT(calls, ElementsAre("after:1"));
}

TEST_F(SignalTest, ASignalDestroyedByItsOwnConnectionEndsTheEmit) {
    // A control freed by its own click: nothing after that connection runs, and nothing
    // touches the freed signal (the sanitizer build would report it).
    auto own = std::make_unique<engine::Signal<int>>("Button.onClick");
    own->connect(noting("first"));
    // Destroys the signal, and with it this connection, while its emit is still on the stack.
    own->connect([&](int) { own.reset(); });
    own->connect(noting("never"));
    own->emit(1);
    EXPECT_EQ(own, nullptr);
    EXPECT_THAT(calls, ElementsAre("first:1"));
}

// emit(1) calls the first listener, which starts emit(2); there the second listener destroys the
// signal. Both emits must notice: had the outer one gone on, "second:1" would appear.
TEST_F(SignalTest, ASignalDestroyedInANestedEmitEndsEveryEmitUnderWay) {
    auto own = std::make_unique<engine::Signal<int>>("Nested");
    own->connect([&](int v) {
        calls.push_back("outer:" + std::to_string(v));
        if (v == 1) own->emit(2);
    });
    own->connect([&](int v) {
        if (v == 2) own.reset();
        else calls.push_back("second:" + std::to_string(v));
    });
    own->emit(1);
    EXPECT_THAT(calls, ElementsAre("outer:1", "outer:2"));
}

// The nested emit(2) runs through all three connections before the outer one moves on. Then
// "owned" is cut off, so the outer emit has just "last" to call, giving "last:2" before "last:1".
TEST_F(SignalTest, ANestedEmitRunsEveryConnectionAndKeepsTheOuterGoing) {
    Owner owner;
    signal.connect([&](int v) {
        calls.push_back("outer:" + std::to_string(v));
        if (v == 1) {
            signal.emit(2);
            signal.disconnect(owner);   // heard the nested emit, not the rest of this one
        }
    });
    signal.connect(owner, noting("owned"));
    signal.connect(noting("last"));
    signal.emit(1);
    EXPECT_THAT(calls, ElementsAre("outer:1", "outer:2", "owned:2", "last:2", "last:1"));
    EXPECT_EQ(signal.connectionCount(), 2u);
}

TEST_F(SignalTest, AFailingConnectionIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    signal.connect([](int) { throw std::runtime_error("boom"); });
    // Throws something that is no std::exception, so there is no message and its log line ends
    // after "failed".
    signal.connect([](int) { throw 7; });
    signal.connect(noting("after"));
    signal.emit(1);
    EXPECT_THAT(calls, ElementsAre("after:1"));
    EXPECT_THAT(log.lines(), ElementsAre("Probe.changed listener failed: boom", "Probe.changed listener failed"));
    EXPECT_EQ(signal.connectionCount(), 3u) << "a failing connection stays connected";
}

} // namespace
