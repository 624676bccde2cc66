#pragma once
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// What the components of one engine share and the layers above the engine own: the widget
// layer, the audio mixer, the game's controller, the ad layer's lists. One value of each type,
// made on first use and gone with the engine, so engines side by side never see each other's.
// A type names its slot: an owner keeps a private type for state only it may touch.
class EngineLocals {
public:
    EngineLocals() = default;
    EngineLocals(const EngineLocals&) = delete;
    EngineLocals& operator=(const EngineLocals&) = delete;

    // The value of type T, made from `args` when there is none yet.
    template <class T, class... Args>
    T& get(Args&&... args) {
        if (T* found = find<T>()) return *found;
        slots_.push_back({key<T>(), std::make_unique<Holder<T>>(std::forward<Args>(args)...)});
        return static_cast<Holder<T>&>(*slots_.back().value).value;
    }

    template <class T>
    T* find() const {
        for (const Slot& slot : slots_)
            if (slot.key == key<T>()) return &static_cast<Holder<T>&>(*slot.value).value;
        return nullptr;
    }

    template <class T>
    void erase() {
        std::erase_if(slots_, [](const Slot& slot) { return slot.key == key<T>(); });
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T>
    struct Holder final : HolderBase {
        template <class... Args>
        explicit Holder(Args&&... args) : value(std::forward<Args>(args)...) {}
        T value;
    };
    struct Slot {
        const void* key;
        std::unique_ptr<HolderBase> value;
    };
    // One address per type, the same in every translation unit.
    template <class T>
    static const void* key() {
        static constexpr char tag = 0;
        return &tag;
    }

    std::vector<Slot> slots_;
};

} // namespace engine
