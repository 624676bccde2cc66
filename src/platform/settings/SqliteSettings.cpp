#include "platform/settings/SqliteSettings.h"

#include "platform/core/Log.h"
#include "platform/core/UserFolders.h"
#include "platform/settings/SettingsDatabase.h"
#include "platform/settings/SettingsWriter.h"

#include <sqlite3.h>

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

fs::path logOf(const fs::path& file) { return file.string() + "-wal"; }

// SQLite takes a write-ahead log it finds next to a file for that file's own, also when the
// file turns out not to be a database, and deletes it when that connection closes. A second
// name keeps the log's bytes until the file has proved to be ours or has been moved aside.
class KeptLog {
public:
    explicit KeptLog(const fs::path& file) : log_(logOf(file)), kept_(log_.string() + ".kept") {
        std::error_code ignored;
        fs::remove(kept_, ignored);
        if (fs::exists(log_, ignored)) {
            std::error_code error;
            fs::create_hard_link(log_, kept_, error);
            held_ = !error;
        }
    }
    ~KeptLog() {
        std::error_code ignored;
        if (held_) fs::remove(kept_, ignored);
    }
    KeptLog(const KeptLog&) = delete;
    KeptLog& operator=(const KeptLog&) = delete;

    // Moves the log (the kept name, or the log itself when there is none) next to the file moved aside.
    void moveTo(const fs::path& aside) {
        std::error_code ignored;
        if (held_) {
            fs::rename(kept_, logOf(aside), ignored);
            fs::remove(log_, ignored);
            held_ = false;
        } else if (fs::exists(log_, ignored)) {
            fs::rename(log_, logOf(aside), ignored);
        }
    }

private:
    fs::path log_, kept_;
    bool held_ = false;
};

// Moves the file and its write-ahead log aside together: a log left behind would be replayed
// into the fresh store. The shared-memory index only mirrors the log and is rebuilt.
bool moveAside(const fs::path& file, const fs::path& aside, KeptLog& log, std::error_code& error) {
    fs::rename(file, aside, error);
    if (error) return false;
    log.moveTo(aside);
    std::error_code ignored;
    fs::remove(file.string() + "-shm", ignored);
    return true;
}

std::string quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// Stored keys may be anything a caller passed; a log line shows only their start.
std::string shownKey(std::string_view key) {
    constexpr std::size_t longest = 64;
    return key.size() <= longest ? std::string(key) : std::string(key.substr(0, longest)) + "...";
}

} // namespace

fs::path SqliteSettings::defaultFolder() { return engine::UserFolders::dataHome() / "spinyard"; }

// Reads every row of a file that opened; nullptr with one log line when it cannot be read.
std::unique_ptr<SqliteSettings> SqliteSettings::opened(std::unique_ptr<SettingsDatabase> database, const fs::path& file) {
    SettingsDatabase::Failure failure;
    auto rows = database->readAll(failure);
    if (!rows) {
        engine::Log::line("Stored settings: could not read " + quoted(file) + ": " + failure.message);
        return nullptr;
    }
    return std::make_unique<SqliteSettings>(Token{}, std::move(database), std::move(*rows), file);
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
    std::error_code ignored;
    KeptLog log(file);
    if (fs::is_directory(file, ignored)) {
        failure = {SQLITE_NOTADB, "a folder where the file belongs"};
    } else if (auto database = SettingsDatabase::open(file, failure)) {
        return opened(std::move(database), file);
    }

    if (!failure.isDamage() || !fs::exists(file, ignored)) {
        // A file that cannot be written (a lock held elsewhere, a full disk, a read-only folder) may
        // still read: the player then sees the progress, and the writes wait until the file opens.
        SettingsDatabase::Salvage readable = SettingsDatabase::salvage(file);
        if (!failure.isDamage() && (readable.whole || !fs::exists(file, ignored))) {
            engine::Log::line("Stored settings: could not open " + quoted(file) + " for writing (" + failure.message +
                              "); the progress is read from it and saved once it can be written");
            return std::make_unique<SqliteSettings>(Token{}, nullptr, std::move(readable.rows), file);
        }
        engine::Log::line("Stored settings: could not open " + quoted(file) + ": " + failure.message +
                          "; the file is left as it is");
        return nullptr;
    }
    fs::path aside = freeAsideName(file);
    if (!moveAside(file, aside, log, error)) {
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
    carryOver(SettingsDatabase::salvage(aside), *database);
    return opened(std::move(database), file);
}

void SqliteSettings::carryOver(const SettingsDatabase::Salvage& salvage, SettingsDatabase& fresh) {
    std::vector<SettingsChange> puts;
    for (const Entry& entry : salvage.rows.sound) puts.push_back({SettingsChange::Kind::put, entry.key, entry.value});
    SettingsDatabase::Failure failure;
    if (puts.empty() || !fresh.apply(puts, failure)) {
        if (!puts.empty())
            engine::Log::line("Stored settings: could not carry the readable settings over: " + failure.message);
        return;
    }
    std::string lost;
    for (const auto& row : salvage.rows.bad) lost += (lost.empty() ? "" : ", ") + ("\"" + shownKey(row.key) + "\"");
    if (!salvage.whole) lost += lost.empty() ? "whatever stood past the damage" : ", and whatever stood past the damage";
    engine::Log::line("Stored settings: carried " + std::to_string(puts.size()) + " settings over from the damaged file" +
                      (lost.empty() ? "; nothing was lost" : "; lost: " + lost));
}

SqliteSettings::SqliteSettings(Token, std::unique_ptr<SettingsDatabase> database, SettingsDatabase::Rows rows,
                               const fs::path& file)
    : file_(file) {
    // A file not made yet (a folder that cannot be written at the first start) is not gone.
    std::error_code ignored;
    remaking_ = !fs::exists(file_, ignored);
    for (auto& entry : rows.sound) values_.emplace_hint(values_.end(), std::move(entry.key), std::move(entry.value));
    SettingsJournal journal(file.string() + std::string(journalSuffix));
    std::vector<SettingsChange> kept = takeJournal(journal);
    // After the journal: a key it writes again is no longer a bad row to remove.
    std::vector<SettingsChange> repairs = setAsideBadRows(rows.bad);
    writer_ = std::make_unique<SettingsWriter>(std::move(database), file, journal, !kept.empty());
    writer_->submit(std::move(kept));
    writer_->submit(std::move(repairs));
}

std::vector<SettingsChange> SqliteSettings::setAsideBadRows(const std::vector<SettingsDatabase::BadRow>& bad) {
    std::vector<SettingsChange> changes;
    for (const auto& row : bad) {
        std::string line = "Stored settings: could not read \"" + shownKey(row.key) + "\": " + row.reason + "; using the default";
        const std::string aside = row.key + std::string(unreadableSuffix);
        const bool isAside = row.key.ends_with(unreadableSuffix);
        if (row.text && !isAside && values_.find(aside) == values_.end()) {
            values_.emplace(aside, *row.text);
            changes.push_back({SettingsChange::Kind::put, aside, *row.text});
            line += "; the text is kept under \"" + shownKey(aside) + "\"";
        }
        engine::Log::line(line);
        // Logged once: the row goes, and the key reads as absent until it is written again.
        if (values_.find(row.key) == values_.end()) changes.push_back({SettingsChange::Kind::erase, row.key, {}});
    }
    return changes;
}

std::vector<SettingsChange> SqliteSettings::takeJournal(const SettingsJournal& journal) {
    if (!journal.exists()) return {};
    std::string why;
    auto changes = journal.read(why);
    if (!changes) {
        const fs::path aside = journal.file().string() + ".damaged-" + utcStamp();
        std::error_code ignored;
        fs::rename(journal.file(), aside, ignored);
        engine::Log::line("Stored settings: the changes kept in " + quoted(journal.file()) + " are lost (" + why +
                          "); moved it to " + quoted(aside));
        return {};
    }
    if (changes->empty()) {
        journal.remove();
        return {};
    }
    for (const SettingsChange& change : *changes) applyInMemory(change);
    engine::Log::line("Stored settings: " + std::to_string(changes->size()) + " changes kept in " + quoted(journal.file()) +
                      " at the last close are applied");
    return std::move(*changes);
}

void SqliteSettings::applyInMemory(const SettingsChange& change) {
    switch (change.kind) {
    case SettingsChange::Kind::put: values_.insert_or_assign(change.key, change.value); break;
    case SettingsChange::Kind::erase: values_.erase(change.key); break;
    case SettingsChange::Kind::eraseAll: values_.clear(); break;
    }
}

SqliteSettings::~SqliteSettings() {
    // A batch still open at the close is stored as it stands rather than lost.
    if (!batch_.empty()) writer_->submit(std::move(batch_));
}

int SqliteSettings::getInt(std::string_view key, int defaultValue) const {
    auto found = values_.find(key);
    const int* number = found != values_.end() ? std::get_if<int>(&found->second) : nullptr;
    return number ? *number : defaultValue;
}

std::string SqliteSettings::getString(std::string_view key, std::string_view defaultValue) const {
    auto found = values_.find(key);
    const std::string* text = found != values_.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return text ? *text : std::string(defaultValue);
}

void SqliteSettings::setInt(std::string_view key, int value) { put(key, value); }

void SqliteSettings::setString(std::string_view key, std::string_view value) { put(key, std::string(value)); }

void SqliteSettings::put(std::string_view key, Value value) {
    auto found = values_.find(key);
    // Saving what is stored already costs nothing: owners save all their keys at every pause.
    if (found != values_.end() && found->second == value) return;
    if (found == values_.end())
        found = values_.emplace(std::string(key), value).first;
    else
        found->second = value;
    record({SettingsChange::Kind::put, found->first, std::move(value)});
}

bool SqliteSettings::has(std::string_view key) const { return values_.find(key) != values_.end(); }

void SqliteSettings::remove(std::string_view key) {
    auto found = values_.find(key);
    if (found == values_.end()) return;
    record({SettingsChange::Kind::erase, found->first, {}});
    values_.erase(found);
}

void SqliteSettings::clear() {
    values_.clear();
    record({SettingsChange::Kind::eraseAll, {}, {}});
}

void SqliteSettings::record(SettingsChange change) {
    writer_->relayReports();
    batch_.push_back(std::move(change));
    if (batchDepth_ > 0) return;
    submitBatch();
}

void SqliteSettings::submitBatch() {
    std::error_code ignored;
    const bool there = fs::exists(file_, ignored);
    if (there || remaking_) {
        // Once the fresh file exists, a later deletion is news again.
        remaking_ = remaking_ && !there;
    } else {
        remaking_ = true;
        // The file (or its whole folder) was deleted under the game: writes to it would vanish
        // with it. A fresh file gets the whole progress kept in memory instead of this change alone.
        engine::Log::line("Stored settings: " + quoted(file_) +
                          " is gone; the progress kept in memory is written to a fresh file");
        batch_.clear();
        batch_.push_back({SettingsChange::Kind::eraseAll, {}, {}});
        for (const auto& [key, value] : values_) batch_.push_back({SettingsChange::Kind::put, key, value});
        writer_->reopenBeforeNextWrite();
    }
    writer_->submit(std::move(batch_));
    batch_.clear();
}

void SqliteSettings::beginBatch() { ++batchDepth_; }

void SqliteSettings::endBatch() {
    if (batchDepth_ == 0) return;
    if (--batchDepth_ == 0 && !batch_.empty()) submitBatch();
}

bool SqliteSettings::flush(std::chrono::milliseconds timeout) {
    const bool done = writer_->flush(timeout);
    writer_->relayReports();
    return done;
}

bool SqliteSettings::cannotSaveNow() const { return writer_->refusing(); }

std::vector<StoredSettings::Entry> SqliteSettings::entries() const {
    std::vector<Entry> result;
    result.reserve(values_.size());
    for (const auto& [key, value] : values_) result.push_back({key, value});
    return result;
}

} // namespace settings
