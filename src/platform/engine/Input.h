#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Vec.h"

namespace engine {

// Keys by their printed names: "A".."Z", "0".."9", "F1".."F12", "Escape", "Space", "Return",
// "Backspace", "Tab", "Left", "Right", "Up", "Down", "LeftShift", "LeftControl".
using Key = uint16_t;
std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key key);
constexpr Key kKeyCount = 64;

struct PointerInput {
    enum class Type : uint8_t { Down, Move, Up };
    Type type = Type::Down;
    Vec2 screen;   // design-space pixels, origin top left, y down
};

// Pointer (touch and mouse are the same pointer) and held keys. Platforms queue raw input
// here; the engine delivers it at the start of the next frame.
class Input {
public:
    Input() {
        queue_.reserve(64);
        pointerDowns_.reserve(16);
    }

    // Platform side.
    void queuePointer(PointerInput event) { queue_.push_back(event); }
    void setKey(Key key, bool down);

    // Game side: state of this frame.
    bool getKey(Key key) const { return key < kKeyCount && held_[key]; }
    bool getKeyDown(Key key) const { return key < kKeyCount && pressed_[key]; }
    bool getKeyUp(Key key) const { return key < kKeyCount && released_[key]; }
    bool getKey(std::string_view name) const;
    bool getKeyDown(std::string_view name) const;
    bool pointerHeld() const { return pointerHeld_; }
    // Where the pointer went down this frame (screen positions, in order): the touches that began.
    const std::vector<Vec2>& pointerDowns() const { return pointerDowns_; }

    // Engine side.
    void beginFrame();   // applies the key changes queued since the last frame
    std::vector<PointerInput>& pendingPointer() { return queue_; }
    void notePointer(const PointerInput& e);

private:
    std::array<bool, kKeyCount> held_{};
    std::array<bool, kKeyCount> pressed_{};
    std::array<bool, kKeyCount> released_{};
    std::array<int8_t, kKeyCount> queuedKey_{};   // -1 up, +1 down, 0 no change
    std::array<bool, kKeyCount> tapKey_{};        // went down and up before the frame saw it
    bool keysQueued_ = false;                     // a key changed since the last frame
    bool edgesShown_ = false;                     // pressed_ or released_ may hold a key this frame
    std::vector<PointerInput> queue_;
    std::vector<Vec2> pointerDowns_;
    bool pointerHeld_ = false;
};

} // namespace engine
