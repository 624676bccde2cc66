#pragma once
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
    // Each write is durable when the call returns (for a persistent store).
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual bool has(std::string_view key) const = 0;
    virtual void remove(std::string_view key) = 0;
    virtual void clear() = 0;

    struct Entry {
        std::string key;
        Value value;
        bool operator==(const Entry&) const = default;
    };
    // Every setting, sorted by key bytes (for dumps).
    virtual std::vector<Entry> entries() const = 0;
};

} // namespace settings
