#include "platform/engine/Scheduler.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace engine {

Scheduler::Scheduler(Engine& engine) : engine_(engine) {
    sequences_.reserve(64);
    delayedCalls_.reserve(64);
}

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
    for (auto& slot : sequences_)
        if (slot.handle) slot.handle.destroy();
    sequences_.clear();
    delayedCalls_.clear();
}

// ---------------------------------------------------------------- sequences

void Scheduler::startSequence(Component& owner, std::string name, Routine routine) {
    if (!owner.object().activeInHierarchy() || owner.isDestroyed()) {
        Log::line("sequence \"" + name + "\" not started: " + owner.object().name() + " is inactive");
        return;
    }
    Routine::Handle handle = routine.release();
    if (!handle) return;
    handle.promise().engine = &engine_;
    sequences_.push_back({&owner, std::move(name), handle});
    resumeSlot(sequences_.size() - 1);
}

void Scheduler::resumeSlot(std::size_t index) {
    Routine::Handle handle = sequences_[index].handle;
    sequences_[index].running = true;
    handle.resume();
    // Starting other sequences may have moved the slots; the index still names this one.
    SequenceSlot& slot = sequences_[index];
    slot.running = false;
    if (handle.done() || slot.cancelled) {
        if (handle.promise().error) {
            try {
                std::rethrow_exception(handle.promise().error);
            } catch (const std::exception& e) {
                Log::line("sequence \"" + slot.name + "\" failed: " + e.what());
            } catch (...) {
                Log::line("sequence \"" + slot.name + "\" failed");
            }
        }
        handle.destroy();
        slot.handle = {};
    }
}

void Scheduler::resumeSequences(bool endOfFramePass) {
    if (endOfFramePass) ++endOfFrameStamp_;
    const int64_t frameNow = engine_.time().frameCount();
    const std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        SequenceSlot& slot = sequences_[i];
        if (!slot.handle || slot.running) continue;
        const auto& p = slot.handle.promise();
        bool ready = false;
        switch (p.wait) {
        case WaitKind::EndOfFrame: ready = endOfFramePass && p.endOfFrameStamp < endOfFrameStamp_; break;
        case WaitKind::NextFrame: ready = !endOfFramePass && frameNow > p.suspendedInFrame; break;
        case WaitKind::GameSeconds:
            ready = !endOfFramePass && frameNow > p.suspendedInFrame && engine_.time().time() >= p.wakeAt;
            break;
        case WaitKind::RealSeconds:
            ready = !endOfFramePass && frameNow > p.suspendedInFrame && engine_.time().realTime() >= p.wakeAt;
            break;
        case WaitKind::None: break;
        }
        if (ready) resumeSlot(i);
    }
    std::erase_if(sequences_, [](const SequenceSlot& s) { return !s.handle; });
}

void Scheduler::stopSequences(Component& owner, std::string_view name) {
    for (auto& slot : sequences_) {
        if (slot.owner != &owner || !slot.handle) continue;
        if (!name.empty() && slot.name != name) continue;
        if (slot.running) {
            slot.cancelled = true;  // a sequence stopping itself ends at its next wait
        } else {
            slot.handle.destroy();
            slot.handle = {};
        }
    }
}

bool Scheduler::isSequenceRunning(const Component& owner, std::string_view name) const {
    for (const auto& slot : sequences_)
        if (slot.owner == &owner && slot.handle && !slot.cancelled && slot.name == name) return true;
    return false;
}

// ---------------------------------------------------------------- delayed calls

void Scheduler::addDelayedCall(const Trackable& owner, float seconds, DelayedCall::Kind kind) {
    DelayedCall& d = delayedCalls_.emplace_back();
    d.ownerLife = &owner;
    d.owner = &owner;
    d.due = engine_.time().time() + seconds;
    d.scheduledInFrame = engine_.time().frameCount();
    d.kind = kind;
}

void Scheduler::scheduleOperation(Component& owner, float seconds, const StoredOperation& operation) {
    addDelayedCall(owner, seconds, DelayedCall::Kind::Operation);
    delayedCalls_.back().operation = operation;
}

void Scheduler::scheduleDestroy(SceneObject& object, float seconds) {
    addDelayedCall(object, seconds, DelayedCall::Kind::Destroy);
}

void Scheduler::cancelCalls(const Trackable& owner) {
    for (auto& d : delayedCalls_)
        if (d.owner == &owner) d.kind = DelayedCall::Kind::Done;
}

void Scheduler::runDueCalls() {
    const std::size_t count = delayedCalls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        DelayedCall& d = delayedCalls_[i];
        if (d.kind == DelayedCall::Kind::Done) continue;
        if (d.ownerLife && (d.due > engine_.time().time() || d.scheduledInFrame >= engine_.time().frameCount())) continue;
        // Taken out first: the call may schedule more and move the list.
        DelayedCall due = std::move(d);
        d.kind = DelayedCall::Kind::Done;
        if (due.ownerLife) runDelayedCall(due);
    }
    std::erase_if(delayedCalls_, [](const DelayedCall& d) { return d.kind == DelayedCall::Kind::Done; });
}

void Scheduler::runDelayedCall(DelayedCall& due) {
    try {
        switch (due.kind) {
        case DelayedCall::Kind::Operation: {
            // The owner of an operation is always a component (see scheduleOperation).
            auto& component = *static_cast<Component*>(const_cast<void*>(due.owner));
            due.operation.invoke(component, due.operation);
            break;
        }
        case DelayedCall::Kind::Destroy:
            engine_.destroy(*static_cast<SceneObject*>(const_cast<void*>(due.owner)));
            break;
        case DelayedCall::Kind::Done: break;
        }
    } catch (const std::exception& e) {
        Log::line(std::string("delayed call failed: ") + e.what());
    } catch (...) {
        Log::line("delayed call failed");
    }
}

} // namespace engine
