#pragma once
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Ref.h"

namespace engine {

// The one way the engine and the toolkits call back: a click, a changed value, a finished
// tween, a loaded scene, a shell event. A connection made with an owner ends when that owner
// is destroyed (or is disconnected), so it never runs on something that is gone; one made
// without an owner lasts as long as the signal (a control's own wiring).
//
// While an emit runs, the list holds still: connections made during it take part from the
// next emit on, and one disconnected or whose owner is destroyed during it is not called
// again. A connection that fails is logged under the signal's name and the others still run.
// A connection may destroy the signal itself (a control freed by its own click): the emit
// then ends at once.
template <class... Args>
class Signal {
public:
    using Call = std::function<void(Args...)>;

    explicit Signal(const char* name) : name_(name) {}
    ~Signal() {
        for (Emit* e = emitting_; e; e = e->outer) e->signalGone = true;
    }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void connect(const Trackable& owner, Call call) {
        (emitting_ ? added_ : slots_).push_back({&owner, &owner, std::move(call)});
    }
    void connect(Call call) { (emitting_ ? added_ : slots_).push_back({{}, nullptr, std::move(call)}); }
    // Every connection `owner` made.
    void disconnect(const Trackable& owner) {
        for (Slot& s : slots_)
            if (s.owner == &owner) s.disconnected = true;
        std::erase_if(added_, [&owner](const Slot& s) { return s.owner == &owner; });
        if (!emitting_) compact();
    }

    std::size_t connectionCount() const {
        std::size_t live = 0;
        for (const Slot& s : slots_) live += s.live() ? 1 : 0;
        for (const Slot& s : added_) live += s.live() ? 1 : 0;
        return live;
    }

    void emit(Args... args) {
        Emit frame{emitting_};
        emitting_ = &frame;
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!slots_[i].live()) continue;
            run(slots_[i].call, args...);
            if (frame.signalGone) return;
        }
        emitting_ = frame.outer;
        if (!emitting_) compact();
    }

private:
    struct Slot {
        Ref<const Trackable> ownerLife;   // empty without an owner
        const Trackable* owner;
        Call call;
        bool disconnected = false;
        bool live() const { return !disconnected && (!owner || ownerLife); }
    };
    // One emit under way; nested emits form a chain, so the destructor can reach each.
    struct Emit {
        Emit* outer;
        bool signalGone = false;
    };

    void run(const Call& call, Args&... args) {
        try {
            call(args...);
        } catch (const std::exception& e) {
            Log::line(std::string(name_) + " listener failed: " + e.what());
        } catch (...) {
            Log::line(std::string(name_) + " listener failed");
        }
    }
    void compact() {
        std::erase_if(slots_, [](const Slot& s) { return !s.live(); });
        for (Slot& s : added_) slots_.push_back(std::move(s));
        added_.clear();
    }

    const char* name_;
    std::vector<Slot> slots_;
    std::vector<Slot> added_;   // connected during an emit
    Emit* emitting_ = nullptr;
};

} // namespace engine
