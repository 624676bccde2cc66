#include "platform/settings/SettingsDatabase.h"

#include <sqlite3.h>

#include <bit>
#include <cctype>
#include <climits>

namespace settings {
namespace {

// `kind` names the stored kind so the file explains itself. There are no CHECK constraints on
// purpose: the integrity check on open enforces them, so one hand-edited row would get the whole
// file moved aside. Reads validate each row instead, and a bad row costs only its own key.
// `checksum` covers key, kind and value, so flipped bytes or a cut page that the integrity check
// misses read as a missing key rather than as a wrong number.
constexpr const char* schemaSql = R"sql(
BEGIN;
CREATE TABLE settings (
    key      TEXT PRIMARY KEY NOT NULL,
    kind     TEXT NOT NULL,
    value    NOT NULL,
    checksum INTEGER
) WITHOUT ROWID;
PRAGMA user_version = 2;
COMMIT;
)sql";

constexpr std::string_view intKind = "int";
constexpr std::string_view stringKind = "string";

// Resets a statement and drops its bindings whichever way the use ends, so bound
// views never outlive the call and the next use starts clean.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

// Text is always bound as a parameter, with its length (keys and values may hold any bytes).
void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string_view columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string_view{};
}

// The value of a row whose kind sits in column 1 and value in column 2, if the two agree.
std::optional<StoredSettings::Value> typedValue(sqlite3_stmt* statement) {
    const std::string_view kind = columnText(statement, 1);
    const int type = sqlite3_column_type(statement, 2);
    if (kind == intKind && type == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(statement, 2);
        if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
    } else if (kind == stringKind && type == SQLITE_TEXT) {
        return std::string(columnText(statement, 2));
    }
    return std::nullopt;
}

std::string errorOf(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// Runs a statement that yields at most one text row (pragmas) and returns that text.
bool queryText(sqlite3* db, const char* sql, std::string& result, SettingsDatabase::Failure& failure) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(raw);
        if (rc == SQLITE_ROW) {
            result = columnText(raw, 0);
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    if (rc != SQLITE_OK) failure = {rc & 0xff, errorOf(db)};
    sqlite3_finalize(raw);
    return rc == SQLITE_OK;
}

bool execute(sqlite3* db, const char* sql, SettingsDatabase::Failure& failure) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) failure = {rc & 0xff, errorOf(db)};
    return rc == SQLITE_OK;
}

// A statement our schema must accept; refused, the file holds someone else's table.
bool schemaAccepts(sqlite3* db, const char* sql, SettingsDatabase::Failure& failure) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    sqlite3_finalize(raw);
    if (rc == SQLITE_OK) return true;
    failure = {(rc & 0xff) == SQLITE_ERROR ? SQLITE_NOTADB : rc & 0xff,
               "a database without the settings schema (" + errorOf(db) + ")"};
    return false;
}

// A path as the path of a file: URI, every byte but the plain ones escaped.
std::string uriPath(const std::filesystem::path& file) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

void hashBytes(uint64_t& hash, std::string_view bytes) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
}

} // namespace

bool SettingsDatabase::Failure::isDamage() const {
    switch (code) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
        return true;
    default:
        return false;
    }
}

int64_t SettingsDatabase::checksumOf(std::string_view key, const Value& value) {
    // 64-bit FNV-1a over the kind, the key's length, the key and the value.
    uint64_t hash = 0xcbf29ce484222325ull;
    const std::string length = std::to_string(key.size()) + ":";
    if (const int* number = std::get_if<int>(&value)) {
        hashBytes(hash, "i");
        hashBytes(hash, length);
        hashBytes(hash, key);
        hashBytes(hash, std::to_string(*number));
    } else {
        hashBytes(hash, "s");
        hashBytes(hash, length);
        hashBytes(hash, key);
        hashBytes(hash, std::get<std::string>(value));
    }
    return std::bit_cast<int64_t>(hash);
}

void SettingsDatabase::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SettingsDatabase::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SettingsDatabase::~SettingsDatabase() = default;

std::unique_ptr<SettingsDatabase> SettingsDatabase::open(const std::filesystem::path& file, Failure& failure) {
    std::unique_ptr<SettingsDatabase> database(new SettingsDatabase);
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database->db_.reset(raw);  // closed on every path, also when the open itself failed
    if (rc != SQLITE_OK) {
        failure = {rc & 0xff, errorOf(raw)};
        return nullptr;
    }
    sqlite3* db = raw;
    // A lock held elsewhere for a moment: opening waits briefly for it. A file still locked then
    // is read without the lock and written once it opens (see SqliteSettings::open).
    sqlite3_busy_timeout(db, 500);
    // In WAL mode synchronous=NORMAL syncs only at checkpoints, so a commit that returned could
    // still vanish on power loss; FULL syncs the log at every commit, which makes each write durable.
    if (!execute(db, "PRAGMA synchronous = FULL", failure)) return nullptr;

    // The first statement reads the header, so "file is not a database" shows here. Nothing is
    // written before the file has proved to be ours, so a file moved aside keeps its bytes.
    std::string check;
    if (!queryText(db, "PRAGMA quick_check(1)", check, failure)) return nullptr;
    if (check != "ok") {
        failure = {SQLITE_CORRUPT, "integrity check: " + check};
        return nullptr;
    }
    // Version 0 is a file without our schema: a new, empty one gets it; one holding other
    // tables belongs to something else. Creation and version are one transaction.
    std::string version;
    if (!queryText(db, "PRAGMA user_version", version, failure)) return nullptr;
    if (version == "0") {
        std::string tables;
        if (!queryText(db, "SELECT count(*) FROM sqlite_schema", tables, failure)) return nullptr;
        if (tables != "0") {
            failure = {SQLITE_NOTADB, "a database without the settings schema"};
            return nullptr;
        }
        if (!execute(db, schemaSql, failure)) return nullptr;
    }
    if (!schemaAccepts(db, "SELECT key, kind, value FROM settings", failure)) return nullptr;

    auto& d = *database;
    // Files written before rows carried checksums get them now, in one transaction.
    if (version == "1" && !d.addChecksums(failure)) return nullptr;
    if (!schemaAccepts(db, "SELECT checksum FROM settings", failure)) return nullptr;

    if (!d.prepare(d.selectAll_, "SELECT key, kind, value, checksum FROM settings ORDER BY key", failure) ||
        !d.prepare(d.upsert_, "INSERT OR REPLACE INTO settings (key, kind, value, checksum) VALUES (?1, ?2, ?3, ?4)",
                   failure) ||
        !d.prepare(d.delete_, "DELETE FROM settings WHERE key = ?1", failure) ||
        !d.prepare(d.deleteAll_, "DELETE FROM settings", failure) ||
        !d.prepare(d.begin_, "BEGIN IMMEDIATE", failure) || !d.prepare(d.commit_, "COMMIT", failure) ||
        !d.prepare(d.rollback_, "ROLLBACK", failure))
        return nullptr;

    std::string mode;
    if (!queryText(db, "PRAGMA journal_mode = WAL", mode, failure)) return nullptr;
    return database;
}

bool SettingsDatabase::addChecksums(Failure& failure) {
    sqlite3* db = db_.get();
    if (!execute(db, "BEGIN IMMEDIATE; ALTER TABLE settings ADD COLUMN checksum INTEGER", failure)) {
        execute(db, "ROLLBACK", failure);
        return false;
    }
    // The rows are read first: changing a table while a statement walks it is undefined.
    std::vector<std::pair<std::string, Value>> sound;
    Statement rows;
    Statement update;
    bool ok = prepare(rows, "SELECT key, kind, value FROM settings", failure) &&
              prepare(update, "UPDATE settings SET checksum = ?2 WHERE key = ?1", failure);
    while (ok && sqlite3_step(rows.get()) == SQLITE_ROW) {
        // Malformed rows stay without a checksum and keep reading as absent.
        if (auto value = typedValue(rows.get())) sound.emplace_back(std::string(columnText(rows.get(), 0)), std::move(*value));
    }
    rows.reset();
    for (std::size_t i = 0; ok && i < sound.size(); ++i) {
        StatementUse use(update.get());
        bindText(update.get(), 1, sound[i].first);
        sqlite3_bind_int64(update.get(), 2, checksumOf(sound[i].first, sound[i].second));
        ok = step(update.get(), failure);
    }
    update.reset();
    if (ok && execute(db, "PRAGMA user_version = 2; COMMIT", failure)) return true;
    Failure ignored;
    execute(db, "ROLLBACK", ignored);
    return false;
}

bool SettingsDatabase::prepare(Statement& statement, std::string_view sql, Failure& failure) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db_.get(), sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw,
                                nullptr);
    statement.reset(raw);
    if (rc != SQLITE_OK) failure = {rc & 0xff, errorOf(db_.get())};
    return rc == SQLITE_OK;
}

bool SettingsDatabase::step(sqlite3_stmt* statement, Failure& failure) {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return true;
    failure = {rc & 0xff, errorOf(db_.get())};
    return false;
}

void SettingsDatabase::setBusyTimeout(std::chrono::milliseconds timeout) {
    sqlite3_busy_timeout(db_.get(), static_cast<int>(timeout.count()));
}

std::optional<SettingsDatabase::Value> SettingsDatabase::readValue(sqlite3_stmt* statement, std::string_view key,
                                                                   std::string& reason) {
    std::optional<Value> value = typedValue(statement);
    if (!value) {
        reason = "the stored value is malformed";
        return std::nullopt;
    }
    if (sqlite3_column_type(statement, 3) != SQLITE_INTEGER || sqlite3_column_int64(statement, 3) != checksumOf(key, *value)) {
        reason = "the stored value fails its checksum";
        return std::nullopt;
    }
    return value;
}

std::optional<SettingsDatabase::Rows> SettingsDatabase::readAll(Failure& failure) const {
    sqlite3_stmt* statement = selectAll_.get();
    StatementUse use(statement);
    Rows result;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::string key(columnText(statement, 0));
        std::string reason;
        if (auto value = readValue(statement, key, reason)) {
            result.sound.push_back({std::move(key), std::move(*value)});
            continue;
        }
        BadRow bad{std::move(key), std::move(reason), std::nullopt};
        if (columnText(statement, 1) == stringKind && sqlite3_column_type(statement, 2) == SQLITE_TEXT)
            bad.text = std::string(columnText(statement, 2));
        result.bad.push_back(std::move(bad));
    }
    if (rc != SQLITE_DONE) {
        failure = {rc & 0xff, errorOf(db_.get())};
        return std::nullopt;
    }
    return result;
}

SettingsDatabase::Salvage SettingsDatabase::salvage(const std::filesystem::path& file) {
    // A read of a file in WAL mode makes its shared-memory index (and an empty log) when they are
    // missing: they go again afterwards, so nothing new is left beside the file.
    std::error_code ignored;
    const std::filesystem::path index = file.string() + "-shm", log = file.string() + "-wal";
    const bool hadIndex = std::filesystem::exists(index, ignored), hadLog = std::filesystem::exists(log, ignored);
    Salvage result = salvageRows(file);
    if (!hadIndex) std::filesystem::remove(index, ignored);
    if (!hadLog && std::filesystem::file_size(log, ignored) == 0) std::filesystem::remove(log, ignored);
    return result;
}

SettingsDatabase::Salvage SettingsDatabase::salvageRows(const std::filesystem::path& file) {
    Salvage result = readRows(file.string(), SQLITE_OPEN_READONLY);
    // A folder that cannot hold the shared-memory index, or a lock that keeps readers out: the
    // file is read as it stands on disk, which is all of it when its log is empty.
    std::error_code ignored;
    const std::filesystem::path log = file.string() + "-wal";
    const bool logEmpty = !std::filesystem::exists(log, ignored) || std::filesystem::file_size(log, ignored) == 0;
    if (!result.whole && result.rows.sound.empty() && result.rows.bad.empty() && logEmpty)
        result = readRows("file:" + uriPath(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return result;
}

SettingsDatabase::Salvage SettingsDatabase::readRows(const std::string& name, int flags) {
    Salvage result;
    sqlite3* raw = nullptr;
    sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    std::unique_ptr<sqlite3, DatabaseCloser> db(raw);
    sqlite3_stmt* statementRaw = nullptr;
    if (!raw || sqlite3_prepare_v2(raw, "SELECT key, kind, value, checksum FROM settings", -1, &statementRaw, nullptr) != SQLITE_OK)
        return result;
    Statement statement(statementRaw);
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        std::string key(columnText(statement.get(), 0));
        std::string reason;
        if (auto value = readValue(statement.get(), key, reason))
            result.rows.sound.push_back({std::move(key), std::move(*value)});
        else
            result.rows.bad.push_back({std::move(key), std::move(reason), std::nullopt});
    }
    result.whole = rc == SQLITE_DONE;
    return result;
}

bool SettingsDatabase::applyOne(const SettingsChange& change, Failure& failure) {
    switch (change.kind) {
    case SettingsChange::Kind::put: {
        sqlite3_stmt* statement = upsert_.get();
        StatementUse use(statement);
        bindText(statement, 1, change.key);
        if (const int* number = std::get_if<int>(&change.value)) {
            bindText(statement, 2, intKind);
            sqlite3_bind_int(statement, 3, *number);
        } else {
            bindText(statement, 2, stringKind);
            bindText(statement, 3, std::get<std::string>(change.value));
        }
        sqlite3_bind_int64(statement, 4, checksumOf(change.key, change.value));
        return step(statement, failure);
    }
    case SettingsChange::Kind::erase: {
        StatementUse use(delete_.get());
        bindText(delete_.get(), 1, change.key);
        return step(delete_.get(), failure);
    }
    case SettingsChange::Kind::eraseAll: {
        StatementUse use(deleteAll_.get());
        return step(deleteAll_.get(), failure);
    }
    }
    return true;
}

bool SettingsDatabase::apply(std::span<const SettingsChange> changes, Failure& failure) {
    if (changes.empty()) return true;
    {
        StatementUse use(begin_.get());
        if (!step(begin_.get(), failure)) return false;
    }
    bool ok = true;
    for (const SettingsChange& change : changes)
        if (!(ok = applyOne(change, failure))) break;
    if (ok) {
        StatementUse use(commit_.get());
        ok = step(commit_.get(), failure);
    }
    // A failed statement or commit may leave the transaction open: nothing of it is kept.
    if (!ok && !sqlite3_get_autocommit(db_.get())) {
        StatementUse use(rollback_.get());
        sqlite3_step(rollback_.get());
    }
    return ok;
}

} // namespace settings
