#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Sequence.h"

namespace engine {

class Engine;
class SceneObject;
class Trackable;

// The engine's timed work: components' sequences and delayed calls. The frame resumes the
// sequences waiting for the next frame or for seconds, runs the due calls, and at its end
// resumes the sequences waiting for the end of the frame.
class Scheduler {
public:
    explicit Scheduler(Engine& engine);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // --- sequences ---
    void startSequence(Component& owner, std::string name, Routine routine);
    // All of the owner's sequences, or those of that name.
    void stopSequences(Component& owner, std::string_view name = {});
    bool isSequenceRunning(const Component& owner, std::string_view name) const;
    // Counts end-of-frame passes, so a sequence waits for the end of a later frame than its own.
    uint64_t endOfFrameStamp() const { return endOfFrameStamp_; }

    // --- delayed calls (game seconds; dropped when their owner is destroyed) ---
    void scheduleOperation(Component& owner, float seconds, const StoredOperation& operation);
    void cancelCalls(const Trackable& owner);

private:
    friend class Engine;
    // The frame's steps.
    void resumeSequences(bool endOfFramePass);
    void runDueCalls();
    void scheduleDestroy(SceneObject& object, float seconds);
    // Drops every sequence and call (the app closes).
    void clear();

    struct SequenceSlot {
        Component* owner;
        std::string name;
        Routine::Handle handle;
        bool running = false;
        bool cancelled = false;
    };
    // A delayed call runs an operation of a component or destroys an object: no heap.
    struct DelayedCall {
        enum class Kind : uint8_t { Operation, Destroy, Done };
        Ref<const Trackable> ownerLife;
        const void* owner;
        double due;
        int64_t scheduledInFrame;
        Kind kind = Kind::Done;
        StoredOperation operation;    // Operation: on the owner, a Component
    };

    void resumeSlot(std::size_t index);
    void addDelayedCall(const Trackable& owner, float seconds, DelayedCall::Kind kind);
    void runDelayedCall(DelayedCall& call);

    Engine& engine_;
    std::vector<SequenceSlot> sequences_;
    uint64_t endOfFrameStamp_ = 0;
    std::vector<DelayedCall> delayedCalls_;
};

} // namespace engine
