#pragma once
#include <memory>
#include <optional>

#include "platform/settings/MemorySettings.h"
#include "platform/settings/StoredSettings.h"
#include "platform/settings/TextStore.h"

namespace settings {

// Stored settings on a store that only keeps texts (the web page's localStorage). Every
// value is written through at once, tagged with its kind: "i:" and the integer, "s:" and the
// string, or "x:" and the string's bytes in hex when they are not UTF-8 text (the store
// keeps text only). Reads come from a copy loaded at the start.
//
// A stored value that cannot be read is left out with one log line, so the game sees the
// default. A write the store refuses is logged once (until one succeeds again) and stays in
// the copy, so the game goes on with it until the page closes.
class TextStoreSettings final : public StoredSettings {
public:
    explicit TextStoreSettings(std::unique_ptr<TextStore> store);

    int getInt(std::string_view key, int defaultValue = 0) const override;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const override;
    void setInt(std::string_view key, int value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool has(std::string_view key) const override;
    void remove(std::string_view key) override;
    void clear() override;
    std::vector<Entry> entries() const override;

    // The tagged text a value is kept as, and back (nullopt for a text that is no value).
    static std::string encode(const Value& value);
    static std::optional<Value> decode(std::string_view text);

private:
    void noteWrite(bool kept, std::string_view key);

    std::unique_ptr<TextStore> store_;
    MemorySettings values_;
    bool refusalReported_ = false;
};

} // namespace settings
