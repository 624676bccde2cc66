#pragma once
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/engine/CoroutineShim.h"

namespace engine {

class Engine;

// What a suspended sequence waits for.
enum class WaitKind : uint8_t { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds };

// A timed sequence: a C++20 coroutine owned by a component and started by name with
// Component::startSequence. Its first step runs at once, inside that call; it then waits with
//   co_await nextFrame();  co_await endOfFrame();  co_await gameSeconds(s);  co_await realSeconds(s);
class Routine {
public:
    struct promise_type {
        Engine* engine = nullptr;   // set by the scheduler before the first step
        WaitKind wait = WaitKind::None;
        double wakeAt = 0;          // for timed waits: game or real time to resume at
        int64_t suspendedInFrame = 0;
        uint64_t endOfFrameStamp = 0;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// The awaitables. Each records its wait in the promise; the engine's scheduler resumes it.
struct WaitAwaiter {
    WaitKind kind;
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame}; }
inline WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame}; }
// Game seconds stand still while the time scale is 0.
inline WaitAwaiter gameSeconds(float s) { return {WaitKind::GameSeconds, s}; }
// Real seconds run on whatever the time scale.
inline WaitAwaiter realSeconds(float s) { return {WaitKind::RealSeconds, s}; }

} // namespace engine
