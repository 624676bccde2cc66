#pragma once
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"

namespace engine {

class Component;
class Engine;
class SceneObject;
class Transform;

// A message handler: the only code a message from outside can ever run.
using MessageHandler = void (*)(Component&, const std::string& value);
struct MessageEntry {
    std::string_view method;
    MessageHandler handler;
};

// One operation of a component, kept by value so that a delayed call needs no heap:
// games re-arm their timers all the time.
struct StoredOperation {
    void (*invoke)(Component& self, const StoredOperation& operation) = nullptr;
    alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};
};

template <class M>
struct MemberClass;
template <class C, class R, class... A>
struct MemberClass<R (C::*)(A...)> {
    using type = C;
};

// Wraps a member operation as a message handler. The operation takes the message's value
// (as const std::string& or std::string) or nothing.
template <auto Method>
MessageHandler messageHandler() {
    using Class = typename MemberClass<decltype(Method)>::type;
    return [](Component& c, const std::string& value) {
        auto& self = static_cast<Class&>(c);
        if constexpr (std::is_invocable_v<decltype(Method), Class&, const std::string&>)
            (self.*Method)(value);
        else
            (self.*Method)();
    };
}

// A behaviour attached to a scene object. The engine calls its lifecycle steps:
// onCreate (first activation), onEnable, onStart (before its first frame), onFrame,
// onDisable, onDestroy, onAppPause. setUp() is the authoring hook content calls when it
// adds the component to a scene it builds.
class Component : public Trackable {
public:
    ~Component() override = default;

    SceneObject& object() const { return *object_; }
    bool isAttached() const { return object_ != nullptr; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // A toolkit marks its own components, so its per-frame walk finds them without a cast.
    uint8_t toolkitMark() const { return toolkitMark_; }
    bool isActiveAndEnabled() const;
    // Destroyed: gone from its object (a Ref to it reads empty).
    bool isDestroyed() const { return destroyed_; }

    // The class name dumps and logs show ("GameCtrl", "Sprite").
    virtual std::string className() const;
    // Reports what a player or QA needs to see, under the system's field names.
    virtual void dumpFields(nlohmann::json& fields) const;
    // The messages this class answers (see messageHandler).
    virtual std::span<const MessageEntry> messages() const { return {}; }

    virtual void setUp() {}

protected:
    Component() = default;

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onFrame() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onAppPause(bool /*paused*/) {}

    // Timed sequences, by name.
    void startSequence(std::string name, Routine routine);
    void stopSequence(std::string_view name);
    void stopAllSequences();
    bool isSequenceRunning(std::string_view name) const;

    // Calls one of this component's operations after `seconds` of game time
    // (dropped if the component is destroyed first).
    template <class T>
    void callLater(float seconds, void (T::*operation)()) {
        static_assert(std::is_base_of_v<Component, T>);
        StoredOperation stored;
        static_assert(sizeof operation <= sizeof stored.bytes);
        std::memcpy(stored.bytes, &operation, sizeof operation);
        stored.invoke = [](Component& self, const StoredOperation& op) {
            void (T::*member)();
            std::memcpy(&member, op.bytes, sizeof member);
            (static_cast<T&>(self).*member)();
        };
        scheduleOperation(seconds, stored);
    }
    void cancelCalls();

protected:
    void setToolkitMark(uint8_t mark) { toolkitMark_ = mark; }

private:
    friend class SceneObject;
    friend class Engine;
    void scheduleOperation(float seconds, const StoredOperation& operation);

    SceneObject* object_ = nullptr;
    uint8_t toolkitMark_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;   // onEnable ran and onDisable has not
    bool destroyed_ = false;
    bool framesIdle_ = false;      // its class keeps the empty onFrame: the frame pass skips it
};

// Runs one of a component's steps (a lifecycle call, a handler); a failure is logged under
// its class and step and goes no further.
template <class F>
void guarded(const Component& component, std::string_view step, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::line(component.className() + "." + std::string(step) + " failed: " + e.what());
    } catch (...) {
        Log::line(component.className() + "." + std::string(step) + " failed");
    }
}

} // namespace engine
