#pragma once
#include "platform/settings/SettingsChange.h"
#include "platform/settings/SettingsJournal.h"
#include "platform/settings/StoredSettings.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace settings {

class SettingsDatabase;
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

    // Opens (creating) fileName in `folder` (created if missing). A corrupt or foreign file (not a
    // database, corrupt pages, a failed integrity check, another program's tables) is moved aside,
    // with its write-ahead log, as "settings.db.damaged-<UTC time>" (plus "-2", "-3"... if that
    // name is taken) with one log line, and a fresh store opened.
    // Returns nullptr with one log line when the file cannot be read (locked elsewhere, no
    // permission, an I/O error) or even a fresh store cannot be made: the file is left as it is,
    // since moving a sound store aside would hide the player's progress.
    static std::unique_ptr<SqliteSettings> open(const std::filesystem::path& folder);
    // $XDG_DATA_HOME/spinyard, else $HOME/.local/share/spinyard.
    static std::filesystem::path defaultFolder();

    // The changes a journal beside the file holds (left by a close that could not write them) go
    // over the entries and are stored first.
    SqliteSettings(Token, std::unique_ptr<SettingsDatabase> database, std::vector<Entry> entries,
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
    std::vector<Entry> entries() const override;

private:
    static std::unique_ptr<SqliteSettings> opened(std::unique_ptr<SettingsDatabase> database,
                                                  const std::filesystem::path& file);
    void put(std::string_view key, Value value);
    void applyInMemory(const SettingsChange& change);
    // The journal's changes, applied in memory; empty when there is none (or it is damaged: moved aside).
    std::vector<SettingsChange> takeJournal(const SettingsJournal& journal);
    void record(SettingsChange change);

    std::map<std::string, Value, std::less<>> values_;
    std::vector<SettingsChange> batch_;
    int batchDepth_ = 0;
    std::unique_ptr<SettingsWriter> writer_;
};

} // namespace settings
