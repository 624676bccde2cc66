#pragma once
#include <cstddef>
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
    // The values go in the order they were made, as they always have.
    ~EngineLocals() {
        for (const std::size_t index : madeInOrder_) slots_[index].reset();
    }

    // The value of type T, made from `args` when there is none yet.
    template <class T, class... Args>
    T& get(Args&&... args) {
        if (T* found = find<T>()) return *found;
        const std::size_t index = indexOf<T>();
        if (slots_.size() <= index) slots_.resize(index + 1);
        slots_[index] = std::make_unique<Holder<T>>(std::forward<Args>(args)...);
        madeInOrder_.push_back(index);
        return static_cast<Holder<T>&>(*slots_[index]).value;
    }

    // Components look their controller up every frame: an index per type keeps this one load.
    template <class T>
    T* find() const {
        const std::size_t index = indexOf<T>();
        if (index >= slots_.size() || !slots_[index]) return nullptr;
        return &static_cast<Holder<T>&>(*slots_[index]).value;
    }

    template <class T>
    void erase() {
        const std::size_t index = indexOf<T>();
        if (index >= slots_.size()) return;
        slots_[index].reset();
        std::erase(madeInOrder_, index);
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
    // One index per type for the whole program, the same in every translation unit and every
    // engine; handed out in the order the types are first used.
    static std::size_t nextIndex();
    template <class T>
    static std::size_t indexOf() {
        static const std::size_t index = nextIndex();
        return index;
    }

    std::vector<std::unique_ptr<HolderBase>> slots_;  // by type index
    std::vector<std::size_t> madeInOrder_;
};

} // namespace engine
