#pragma once
#include <memory>

namespace engine {

// Base of everything a Ref can point at. The shared flag outlives the object, so a Ref
// can tell that its target is gone.
class Trackable {
public:
    Trackable() : alive_(std::make_shared<bool>(true)) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { *alive_ = false; }

    const std::shared_ptr<bool>& aliveFlag() const { return alive_; }

protected:
    void markDestroyed() { *alive_ = false; }

private:
    friend struct TrackableAccess;   // the engine marks whole subtrees destroyed

    std::shared_ptr<bool> alive_;
};

// A weak reference to a scene object or component: it reads as empty once the target
// has been destroyed ("a reference whose object has been destroyed counts as absent").
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), alive_(target ? target->aliveFlag() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* target_ = nullptr;
    std::shared_ptr<bool> alive_;
};

} // namespace engine
