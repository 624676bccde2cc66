#pragma once
#include "platform/settings/StoredSettings.h"

#include <filesystem>
#include <memory>

namespace settings {

class SettingsDatabase;

// The desktop store: one SQLite file in the player's data folder.
class SqliteSettings final : public StoredSettings {
    struct Token {
        explicit Token() = default;
    };

public:
    static constexpr std::string_view fileName = "settings.db";

    // Opens (creating) fileName in `folder` (created if missing). A damaged, unreadable or foreign
    // file is moved aside, with its write-ahead log, as "settings.db.damaged-<UTC time>" (plus "-2",
    // "-3"... if that name is taken) with one log line, and a fresh store opened.
    // Returns nullptr with one log line if even a fresh store cannot be made, and also when the
    // file is only busy or the disk full: moving a sound store aside would hide the player's progress.
    static std::unique_ptr<SqliteSettings> open(const std::filesystem::path& folder);
    // $XDG_DATA_HOME/spinyard, else $HOME/.local/share/spinyard.
    static std::filesystem::path defaultFolder();

    SqliteSettings(Token, std::unique_ptr<SettingsDatabase> database);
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
    std::vector<Entry> entries() const override;

private:
    std::unique_ptr<SettingsDatabase> database_;
};

} // namespace settings
