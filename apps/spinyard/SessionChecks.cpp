/*
 * Boils a session's state down to 16 hex digits that a recording stores and its replay compares.
 * Both digests feed one running hash: the scene goes in as each root's dump, walked depth first
 * without the machine's fields, the settings as key and value in the store's order. Order counts,
 * so a change to what is hashed, or when, makes the checks in existing recordings fail.
 */
#include "SessionChecks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ObjectDump.h"
#include "platform/engine/Engine.h"
#include "platform/settings/StoredSettings.h"

namespace app {
namespace {

// The fields the machine decides, not the game.
constexpr std::array<std::string_view, 4> kMachineFields{"textWidth", "drawnFontSize", "isPlaying", "playing"};

class Digest {
public:
    void addText(std::string_view text) {
        for (const char c : text) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        hash_ = (hash_ ^ 0xff) * 0x100000001b3ULL;   // a separator no text holds
    }
    void addNode(const nlohmann::ordered_json& node) {
        if (node.is_object()) {
            for (const auto& [key, value] : node.items()) {
                if (std::find(kMachineFields.begin(), kMachineFields.end(), key) != kMachineFields.end()) continue;
                addText(key);
                addNode(value);
            }
        } else if (node.is_array()) {
            for (const auto& value : node) addNode(value);
            // Marks the array's end: without it [[1],2] and [[1,2]] would both hash as 1, 2.
            addText("]");
        } else {
            addText(node.dump());
        }
    }
    std::string text() const {
        char out[17];
        std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash_));
        return out;
    }

private:
    uint64_t hash_ = 0xcbf29ce484222325ULL;   // FNV-1a
};

} // namespace

std::string sceneDigest(const engine::Engine& engine) {
    Digest digest;
    for (const auto& root : engine.roots()) digest.addNode(dumpObject(*root));
    return digest.text();
}

std::string settingsDigest(const engine::Engine& engine) {
    Digest digest;
    for (const auto& entry : engine.settings().entries()) {
        digest.addText(entry.key);
        // The prefix keeps the types apart: the number 5 goes in as "i5", the text "5" as "s5".
        if (const int* number = std::get_if<int>(&entry.value))
            digest.addText("i" + std::to_string(*number));
        else
            digest.addText("s" + std::get<std::string>(entry.value));
    }
    return digest.text();
}

} // namespace app
