#pragma once
#include <memory>
#include <optional>

#include "platform/settings/MemorySettings.h"
#include "platform/settings/StoredSettings.h"
#include "platform/settings/TextStore.h"

namespace settings {

// Stored settings on a store that only keeps texts (the web page's localStorage). All of them
// live under one key, "snapshot": a versioned JSON text of every setting, written whole at each
// change, or once at the end of a batch, so a page closed in the middle of a save keeps either
// the whole change or none of it. Keys and values are tagged with their kind: "i:" and the
// integer, "s:" and the string, or "x:" and the string's bytes in hex when they are not UTF-8
// text (the store keeps text only). Reads come from a copy loaded at the start.
//
// Pages before the snapshot kept one key per setting: those are read once, written as the
// snapshot and removed. A snapshot that cannot be read is kept as it was under
// "snapshot_unreadable" (the first one only). A stored value that cannot be read is left out with one log line, so
// the game sees the default. A write the store refuses is logged once (until one succeeds
// again) and stays in the copy, so the game goes on with it until the page closes.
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
    void beginBatch() override;
    void endBatch() override;
    std::vector<Entry> entries() const override;

    static constexpr std::string_view kSnapshotKey = "snapshot";
    static constexpr int kSnapshotVersion = 1;
    static constexpr std::string_view kUnreadableSnapshotKey = "snapshot_unreadable";

    // The tagged text a value is kept as, and back (nullopt for a text that is no value).
    static std::string encode(const Value& value);
    static std::optional<Value> decode(std::string_view text);

private:
    void noteWrite(bool kept, std::string_view key);
    // Writes the snapshot now, or at the end of the open batch.
    void changed(std::string_view key);
    void writeSnapshot();
    // False, with nothing loaded, when the text is no snapshot of this version.
    bool loadSnapshot(std::string_view text);
    void loadOldKey(const std::string& key, std::string_view text);
    void keep(const std::string& key, const Value& value);

    std::unique_ptr<TextStore> store_;
    MemorySettings values_;
    int batchDepth_ = 0;
    std::string firstUnsavedKey_;   // names the change in a log line when the write is refused
    bool unsaved_ = false;
    bool refusalReported_ = false;
};

} // namespace settings
