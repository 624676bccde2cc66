#include "platform/settings/SqliteSettings.h"

#include "platform/core/Log.h"
#include "platform/settings/SettingsDatabase.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <system_error>

namespace settings {
namespace {

namespace fs = std::filesystem;

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// "settings.db.damaged-<UTC time>", with a counter when an earlier damage in the same second took the name.
fs::path freeAsideName(const fs::path& file) {
    std::string base = file.string() + ".damaged-" + utcStamp();
    fs::path aside = base;
    std::error_code ignored;
    for (int n = 2; fs::exists(aside, ignored) || fs::exists(aside.string() + "-wal", ignored); ++n)
        aside = base + "-" + std::to_string(n);
    return aside;
}

// Moves the file and its write-ahead log aside together: a log left behind would be replayed
// into the fresh store. The shared-memory index only mirrors the log and is rebuilt.
bool moveAside(const fs::path& file, const fs::path& aside, std::error_code& error) {
    fs::rename(file, aside, error);
    if (error) return false;
    fs::path wal = file.string() + "-wal";
    std::error_code ignored;
    if (fs::exists(wal, ignored)) fs::rename(wal, aside.string() + "-wal", ignored);
    fs::remove(file.string() + "-shm", ignored);
    return true;
}

std::string quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

} // namespace

fs::path SqliteSettings::defaultFolder() {
    // Relative XDG paths are invalid by the base-directory rules and are ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return fs::path(xdg) / "spinyard";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    fs::path base = home && *home ? fs::path(home) : fs::current_path();
    return base / ".local" / "share" / "spinyard";
}

std::unique_ptr<SqliteSettings> SqliteSettings::open(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        engine::Log::line("Stored settings: could not create the folder " + quoted(folder) + ": " + error.message());
        return nullptr;
    }
    fs::path file = folder / fileName;
    SettingsDatabase::Failure failure;
    if (auto database = SettingsDatabase::open(file, failure))
        return std::make_unique<SqliteSettings>(Token{}, std::move(database));

    std::error_code ignored;
    if (!failure.isDamage() || !fs::exists(file, ignored)) {
        engine::Log::line("Stored settings: could not open " + quoted(file) + ": " + failure.message);
        return nullptr;
    }
    fs::path aside = freeAsideName(file);
    if (!moveAside(file, aside, error)) {
        engine::Log::line("Stored settings: " + quoted(file) + " is damaged (" + failure.message +
                          ") and could not be moved aside: " + error.message());
        return nullptr;
    }
    engine::Log::line("Stored settings: " + quoted(file) + " is damaged (" + failure.message + "); moved it to " +
                      quoted(aside) + " and started fresh settings");
    auto database = SettingsDatabase::open(file, failure);
    if (!database) {
        engine::Log::line("Stored settings: could not create fresh settings in " + quoted(file) + ": " +
                          failure.message);
        return nullptr;
    }
    return std::make_unique<SqliteSettings>(Token{}, std::move(database));
}

SqliteSettings::SqliteSettings(Token, std::unique_ptr<SettingsDatabase> database) : database_(std::move(database)) {}

SqliteSettings::~SqliteSettings() = default;

int SqliteSettings::getInt(std::string_view key, int defaultValue) const {
    auto value = database_->find(key);
    const int* number = value ? std::get_if<int>(&*value) : nullptr;
    return number ? *number : defaultValue;
}

std::string SqliteSettings::getString(std::string_view key, std::string_view defaultValue) const {
    auto value = database_->find(key);
    std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? std::move(*text) : std::string(defaultValue);
}

void SqliteSettings::setInt(std::string_view key, int value) { database_->put(key, value); }

void SqliteSettings::setString(std::string_view key, std::string_view value) {
    database_->put(key, std::string(value));
}

bool SqliteSettings::has(std::string_view key) const { return database_->contains(key); }

void SqliteSettings::remove(std::string_view key) { database_->erase(key); }

void SqliteSettings::clear() { database_->eraseAll(); }

std::vector<StoredSettings::Entry> SqliteSettings::entries() const { return database_->all(); }

} // namespace settings
