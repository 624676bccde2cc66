#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/engine/LifeTable.h"

namespace engine {

// Base of everything a Ref can point at. Its life is a cell of its engine's table, taken when
// a Ref (or an owner-tracked connection) first asks for it; one outside any engine takes a cell
// of the loose table. No heap allocation per object, no count per reference.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { end(); }

    // The cell a Ref reads, null once this is destroyed.
    const LifeCell* lifeCell() const {
        if (!cell_ && !ended_) cell_ = (table_ ? *table_ : LifeTable::loose()).take();
        return cell_;
    }

    // The engine keeps the lives of its objects and components in its table; one asked for
    // before (a component's, before it was attached) stays in the loose table.
    void keepLifeIn(LifeTable& table) {
        if (!table_ && !cell_) table_ = &table;
    }

protected:
    void markDestroyed() { end(); }

private:
    friend struct TrackableAccess;   // the engine marks whole subtrees destroyed

    void end() {
        if (ended_) return;
        ended_ = true;
        if (cell_) (table_ ? *table_ : LifeTable::loose()).end(*cell_);
        cell_ = nullptr;
    }

    LifeTable* table_ = nullptr;
    mutable LifeCell* cell_ = nullptr;
    bool ended_ = false;
};

// A weak reference to a scene object or component: it reads as empty once the target
// has been destroyed ("a reference whose object has been destroyed counts as absent").
// Plain data, copied without a count: the target, its cell and the generation it had.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (const LifeCell* cell = target ? target->lifeCell() : nullptr) {
            target_ = target;
            cell_ = cell;
            generation_ = *cell;
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    // An empty Ref reads a cell that always matches and gives its null target: no test for null.
    T* get() const { return *cell_ == generation_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    static constexpr LifeCell kEmpty = 0;
    T* target_ = nullptr;
    const LifeCell* cell_ = &kEmpty;
    LifeCell generation_ = 0;
};

} // namespace engine
