#pragma once
#include "platform/settings/SettingsChange.h"
#include "platform/settings/StoredSettings.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

struct sqlite3;
struct sqlite3_stmt;

namespace settings {

// One open settings file: its schema, the statements kept prepared, and typed rows that carry
// a checksum each. A row that is malformed or fails its checksum reads as absent and is reported.
class SettingsDatabase {
public:
    using Value = StoredSettings::Value;
    using Entry = StoredSettings::Entry;

    struct Failure {
        int code = 0;  // SQLite primary result code
        std::string message;
        // The file itself is corrupt or not ours (not a database, corrupt pages, a failed integrity
        // check, a foreign schema), as opposed to a condition that may pass: a lock held elsewhere,
        // a full disk, missing permissions, an I/O error.
        bool isDamage() const;
    };

    // Opens or creates `file` and checks its integrity; nullptr with `failure` filled otherwise.
    static std::unique_ptr<SettingsDatabase> open(const std::filesystem::path& file, Failure& failure);
    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // A row that does not read: malformed, or failing its checksum.
    struct BadRow {
        std::string key;
        std::string reason;
        std::optional<std::string> text;   // the value as it stands, for a row of the string kind
    };
    struct Rows {
        std::vector<Entry> sound;   // sorted by key bytes
        std::vector<BadRow> bad;
    };
    // Every row; nothing with `failure` filled when the file cannot be read.
    std::optional<Rows> readAll(Failure& failure) const;
    // What a damaged file still holds: the rows that read and pass their checksum, read without
    // writing a byte, until the first page that no longer reads. `whole` says no such page was met.
    struct Salvage {
        Rows rows;
        bool whole = false;
    };
    static Salvage salvage(const std::filesystem::path& file);

private:
    static Salvage salvageRows(const std::filesystem::path& file);
    static Salvage readRows(const std::string& name, int flags);

public:
    // Stores the changes in order as one transaction: all or nothing. False with `failure` filled
    // (and nothing stored) when the disk refuses it; the caller may try the same changes again.
    bool apply(std::span<const SettingsChange> changes, Failure& failure);
    // How long a write waits for a lock held elsewhere before it reports busy.
    void setBusyTimeout(std::chrono::milliseconds timeout);

    // The checksum a row of these bytes carries.
    static int64_t checksumOf(std::string_view key, const Value& value);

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
    bool step(sqlite3_stmt* statement, Failure& failure);
    bool applyOne(const SettingsChange& change, Failure& failure);
    bool addChecksums(Failure& failure);
    // The row's value, or nullopt with `reason` filled.
    static std::optional<Value> readValue(sqlite3_stmt* statement, std::string_view key, std::string& reason);

    std::unique_ptr<sqlite3, DatabaseCloser> db_;  // declared first: closed after the statements
    Statement selectAll_;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
};

} // namespace settings
