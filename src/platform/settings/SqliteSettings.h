#pragma once
#include "platform/settings/SettingsChange.h"
#include "platform/settings/SettingsDatabase.h"
#include "platform/settings/SettingsJournal.h"
#include "platform/settings/StoredSettings.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace settings {

class SettingsWriter;

// The desktop store: one SQLite file in the player's data folder. Every sound row is read once
// at the open; reads are answered from memory and writes go to the file through a SettingsWriter,
// so neither ever waits for the disk. A batch (beginBatch/endBatch) is one transaction.
class SqliteSettings final : public StoredSettings {
    struct Token {
        explicit Token() = default;
    };

public:
    static constexpr std::string_view fileName = "settings.db";
    static constexpr std::string_view journalSuffix = ".journal";
    static constexpr std::string_view unreadableSuffix = "_unreadable";

    // Opens (creating) fileName in `folder` (created if missing). A corrupt or foreign file (not a
    // database, corrupt pages, a failed integrity check, another program's tables) is moved aside,
    // with its write-ahead log, as "settings.db.damaged-<UTC time>" (plus "-2", "-3"... if that
    // name is taken) with one log line, and a fresh store opened.
    // Rows of a damaged file that still read are carried over into the fresh one. A file that
    // reads but cannot be written (a lock held elsewhere, a full disk, a read-only folder) gives a
    // store whose writes wait, as writes refused in play do, until the file opens.
    // Returns nullptr with one log line when the file cannot be read at all (no permission, an
    // I/O error) or even a fresh store cannot be made: the file is left as it is, since moving a
    // sound store aside would hide the player's progress.
    static std::unique_ptr<SqliteSettings> open(const std::filesystem::path& folder);
    // $XDG_DATA_HOME/spinyard, else $HOME/.local/share/spinyard.
    static std::filesystem::path defaultFolder();

    // The changes a journal beside the file holds (left by a close that could not write them) go
    // over the entries and are stored first.
    // `database` may be null (the file read but could not be opened for writing): the writer
    // then opens it before its first write. Rows that did not read are logged once and removed; a text among them is kept under its key
    // with "_unreadable" appended (unless that key holds one already), so a damaged balance or name
    // is not lost to the next save.
    SqliteSettings(Token, std::unique_ptr<SettingsDatabase> database, SettingsDatabase::Rows rows,
                   const std::filesystem::path& file);
    // Stores what is still queued first (see SettingsWriter).
    ~SqliteSettings() override;
    SqliteSettings(const SqliteSettings&) = delete;
    SqliteSettings& operator=(const SqliteSettings&) = delete;

    int getInt(std::string_view key, int defaultValue = 0) const override;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const override;
    void setInt(std::string_view key, int value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool has(std::string_view key) const override;
    void remove(std::string_view key) override;
    void clear() override;
    void beginBatch() override;
    void endBatch() override;
    bool flush(std::chrono::milliseconds timeout) override;
    bool cannotSaveNow() const override;
    std::vector<Entry> entries() const override;

private:
    static std::unique_ptr<SqliteSettings> opened(std::unique_ptr<SettingsDatabase> database,
                                                  const std::filesystem::path& file);
    // Stores in the fresh file every row of the damaged one that still reads, with one line naming what was lost.
    static void carryOver(const SettingsDatabase::Salvage& salvage, SettingsDatabase& fresh);
    void put(std::string_view key, Value value);
    void applyInMemory(const SettingsChange& change);
    // The changes that remove the bad rows and keep their texts aside, applied in memory.
    std::vector<SettingsChange> setAsideBadRows(const std::vector<SettingsDatabase::BadRow>& bad);
    // The journal's changes, applied in memory; empty when there is none (or it is damaged: moved aside).
    std::vector<SettingsChange> takeJournal(const SettingsJournal& journal);
    void record(SettingsChange change);
    void submitBatch();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    std::vector<SettingsChange> batch_;
    int batchDepth_ = 0;
    bool remaking_ = false;   // the file was found deleted; a fresh one is on its way
    std::unique_ptr<SettingsWriter> writer_;
};

} // namespace settings
