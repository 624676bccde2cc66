#pragma once
#include <chrono>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace settings {

// The player's persistent key-value store: integers and strings under string keys.
// A key holds one kind at a time; writing the other kind replaces it, and reading it
// as the other kind gives the default. Not thread-safe: the game uses it from one thread.
class StoredSettings {
public:
    using Value = std::variant<int, std::string>;

    virtual ~StoredSettings() = default;

    virtual int getInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual std::string getString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    // A write is seen by every read at once. A persistent store keeps it on disk soon after,
    // in the order the writes were made, without making the caller wait for the disk.
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual bool has(std::string_view key) const = 0;
    virtual void remove(std::string_view key) = 0;
    virtual void clear() = 0;

    // The writes made between beginBatch and the matching endBatch reach the disk together:
    // after a crash at any moment either all of them are stored or none. Batches nest; the
    // outermost end hands them on. Use WriteBatch rather than pairing the calls by hand.
    virtual void beginBatch() {}
    virtual void endBatch() {}
    // Waits until every write made so far is on disk, at most `timeout`; true when none is left.
    virtual bool flush(std::chrono::milliseconds /*timeout*/) { return true; }
    // True while the disk refuses the writes (they wait and are tried again): the player's
    // progress is not safe until it turns false.
    virtual bool cannotSaveNow() const { return false; }

    struct Entry {
        std::string key;
        Value value;
        bool operator==(const Entry&) const = default;
    };
    // Every setting, sorted by key bytes (for dumps).
    virtual std::vector<Entry> entries() const = 0;
};

} // namespace settings
