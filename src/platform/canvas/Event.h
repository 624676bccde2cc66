#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Ref.h"

namespace canvas {

// The listeners of a control's event (a click, a changed value). Listeners are only added;
// one added with an owner is dropped once that owner is destroyed, so it never runs on a
// component that is gone. A listener that fails is logged and the others still run.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    explicit Event(const char* name) : name_(name) {}

    // A listener that lives as long as the control.
    void add(Listener listener) { entries_.push_back({nullptr, std::move(listener)}); }
    // A listener dropped when `owner` is destroyed.
    void add(const engine::Trackable& owner, Listener listener) {
        entries_.push_back({owner.aliveFlag(), std::move(listener)});
    }

    std::size_t listenerCount() const {
        std::size_t live = 0;
        for (const Entry& e : entries_) live += e.alive() ? 1 : 0;
        return live;
    }

    // Listeners added while this runs wait for the next call.
    void invoke(Args... args) {
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
            if (!entries_[i].alive()) continue;
            const Listener call = entries_[i].call;  // a listener may add others and move the list
            try {
                call(args...);
            } catch (const std::exception& e) {
                engine::Log::line(std::string(name_) + " listener failed: " + e.what());
            } catch (...) {
                engine::Log::line(std::string(name_) + " listener failed");
            }
        }
        std::erase_if(entries_, [](const Entry& e) { return !e.alive(); });
    }

private:
    struct Entry {
        std::shared_ptr<bool> owner;   // null: no owner
        Listener call;
        bool alive() const { return !owner || *owner; }
    };
    const char* name_;
    std::vector<Entry> entries_;
};

} // namespace canvas
