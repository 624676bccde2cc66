#include "platform/engine/Input.h"

#include <cctype>
#include <string>

namespace engine {
namespace {

struct KeyNames {
    std::array<std::string, kKeyCount> names;
    KeyNames() {
        Key k = 0;
        for (char c = 'A'; c <= 'Z'; ++c) names[k++] = std::string(1, c);
        for (char c = '0'; c <= '9'; ++c) names[k++] = std::string(1, c);
        for (int f = 1; f <= 12; ++f) names[k++] = "F" + std::to_string(f);
        for (const char* n : {"Escape", "Space", "Return", "Backspace", "Tab", "Left", "Right", "Up", "Down",
                              "LeftShift", "LeftControl"})
            names[k++] = n;
    }
};

const KeyNames& keyNames() {
    static const KeyNames table;
    return table;
}

} // namespace

std::optional<Key> keyFromName(std::string_view name) {
    const auto& table = keyNames().names;
    for (Key k = 0; k < kKeyCount; ++k)
        if (!table[k].empty() && table[k].size() == name.size()) {
            bool same = true;
            for (std::size_t i = 0; i < name.size() && same; ++i)
                same = std::toupper(static_cast<unsigned char>(table[k][i])) ==
                       std::toupper(static_cast<unsigned char>(name[i]));
            if (same) return k;
        }
    return std::nullopt;
}

std::string_view keyName(Key key) { return key < kKeyCount ? std::string_view(keyNames().names[key]) : ""; }

void Input::setKey(Key key, bool down) {
    if (key >= kKeyCount) return;
    if (!down && queuedKey_[key] == 1 && !held_[key]) tapKey_[key] = true;
    queuedKey_[key] = down ? 1 : -1;
    keysQueued_ = true;
}

bool Input::getKey(std::string_view name) const {
    auto key = keyFromName(name);
    return key && getKey(*key);
}

bool Input::getKeyDown(std::string_view name) const {
    auto key = keyFromName(name);
    return key && getKeyDown(*key);
}

void Input::beginFrame() {
    pointerDowns_.clear();
    // Most frames no key changed and none went down or up in the last: nothing to apply.
    if (!keysQueued_ && !edgesShown_) return;
    pressed_.fill(false);
    released_.fill(false);
    edgesShown_ = keysQueued_;
    keysQueued_ = false;
    for (Key k = 0; k < kKeyCount; ++k) {
        if (tapKey_[k]) {
            // Pressed and let go between two frames: it still counts as pressed this frame.
            pressed_[k] = true;
            tapKey_[k] = false;
            if (queuedKey_[k] == 1) held_[k] = true;   // ... and pressed again: held now
        } else if (queuedKey_[k] == 1 && !held_[k]) {
            held_[k] = pressed_[k] = true;
        } else if (queuedKey_[k] == -1 && held_[k]) {
            held_[k] = false;
            released_[k] = true;
        }
        queuedKey_[k] = 0;
    }
}

void Input::notePointer(const PointerInput& e) {
    if (e.type == PointerInput::Type::Down) {
        pointerHeld_ = true;
        pointerDowns_.push_back(e.screen);
    }
    if (e.type == PointerInput::Type::Up) pointerHeld_ = false;
}

} // namespace engine
