#pragma once
#include "platform/settings/StoredSettings.h"

#include <filesystem>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace settings {

// One open settings file: its schema, the statements kept prepared, and typed rows.
// Read and write failures get one log line each and behave as a missing key / a lost write.
class SettingsDatabase {
public:
    using Value = StoredSettings::Value;
    using Entry = StoredSettings::Entry;

    struct Failure {
        int code = 0;  // SQLite primary result code
        std::string message;
        // The file itself is at fault (not a database, corrupt, unreadable, foreign schema),
        // as opposed to a passing condition such as a lock held elsewhere or a full disk.
        bool isDamage() const;
    };

    // Opens or creates `file` and checks its integrity; nullptr with `failure` filled otherwise.
    static std::unique_ptr<SettingsDatabase> open(const std::filesystem::path& file, Failure& failure);
    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    std::optional<Value> find(std::string_view key) const;
    bool contains(std::string_view key) const;
    void put(std::string_view key, const Value& value);
    void erase(std::string_view key);
    void eraseAll();
    std::vector<Entry> all() const;

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    SettingsDatabase() = default;
    bool prepare(Statement& statement, std::string_view sql, Failure& failure);
    bool run(sqlite3_stmt* statement, std::string_view what, std::string_view key);
    std::optional<Value> readValue(sqlite3_stmt* statement, int kindColumn, std::string_view key) const;

    std::unique_ptr<sqlite3, DatabaseCloser> db_;  // declared first: closed after the statements
    Statement select_;
    Statement selectAll_;
    Statement exists_;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
};

} // namespace settings
