#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Ref.h"

// A static event of the shell (close every panel, show the pause panel, music on or off):
// components subscribe a handler under their own name and remove it when they go. A handler
// whose owner is gone never runs, even if its removal was missed; raising an event without
// subscribers does nothing.
template <class... Args>
class ShellEvent {
public:
    using Handler = std::function<void(Args...)>;

    explicit ShellEvent(const char* name) : name_(name) {}

    void subscribe(const engine::Trackable& owner, Handler handler) {
        entries_.push_back({owner.aliveFlag(), &owner, std::move(handler)});
    }
    void unsubscribe(const engine::Trackable& owner) {
        std::erase_if(entries_, [&owner](const Entry& e) { return e.owner == &owner; });
    }

    // Handlers subscribed while this runs wait for the next raise.
    void raise(Args... args) {
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
            if (!*entries_[i].alive) continue;
            const Handler call = entries_[i].handler;   // a handler may change the list
            try {
                call(args...);
            } catch (const std::exception& e) {
                engine::Log::line(std::string(name_) + " handler failed: " + e.what());
            }
        }
        std::erase_if(entries_, [](const Entry& e) { return !*e.alive; });
    }

private:
    struct Entry {
        std::shared_ptr<bool> alive;
        const engine::Trackable* owner;
        Handler handler;
    };
    const char* name_;
    std::vector<Entry> entries_;
};
