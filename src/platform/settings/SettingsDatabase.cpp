#include "platform/settings/SettingsDatabase.h"

#include "platform/core/Log.h"

#include <sqlite3.h>

#include <climits>

namespace settings {
namespace {

// `kind` names the stored kind so the file explains itself. There are no CHECK constraints on
// purpose: the integrity check on open enforces them, so one hand-edited row would get the whole
// file moved aside. Reads validate each row instead, and a bad row costs only its own key.
constexpr const char* schemaSql = R"sql(
BEGIN;
CREATE TABLE settings (
    key   TEXT PRIMARY KEY NOT NULL,
    kind  TEXT NOT NULL,
    value NOT NULL
) WITHOUT ROWID;
PRAGMA user_version = 1;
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

std::string errorOf(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

void logFailure(std::string_view what, std::string_view key, std::string_view reason) {
    engine::Log::line("Stored settings: could not " + std::string(what) + " \"" + std::string(key) + "\": " +
                      std::string(reason));
}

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

} // namespace

bool SettingsDatabase::Failure::isDamage() const {
    switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_INTERRUPT:
        return false;
    default:
        return true;
    }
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
    // Another copy of the game may hold the lock for a moment; wait rather than fail.
    sqlite3_busy_timeout(db, 2000);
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

    auto& d = *database;
    if (!d.prepare(d.select_, "SELECT kind, value FROM settings WHERE key = ?1", failure) ||
        !d.prepare(d.selectAll_, "SELECT key, kind, value FROM settings ORDER BY key", failure) ||
        !d.prepare(d.exists_, "SELECT 1 FROM settings WHERE key = ?1", failure) ||
        !d.prepare(d.upsert_, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)", failure) ||
        !d.prepare(d.delete_, "DELETE FROM settings WHERE key = ?1", failure) ||
        !d.prepare(d.deleteAll_, "DELETE FROM settings", failure))
        return nullptr;

    std::string mode;
    if (!queryText(db, "PRAGMA journal_mode = WAL", mode, failure)) return nullptr;
    return database;
}

bool SettingsDatabase::prepare(Statement& statement, std::string_view sql, Failure& failure) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db_.get(), sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw,
                                nullptr);
    statement.reset(raw);
    if (rc != SQLITE_OK) failure = {rc & 0xff, errorOf(db_.get())};
    return rc == SQLITE_OK;
}

bool SettingsDatabase::run(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return true;
    logFailure(what, key, errorOf(db_.get()));
    return false;
}

std::optional<SettingsDatabase::Value> SettingsDatabase::readValue(sqlite3_stmt* statement, int kindColumn,
                                                                   std::string_view key) const {
    std::string_view kind = columnText(statement, kindColumn);
    int valueColumn = kindColumn + 1;
    int type = sqlite3_column_type(statement, valueColumn);
    if (kind == intKind && type == SQLITE_INTEGER) {
        sqlite3_int64 value = sqlite3_column_int64(statement, valueColumn);
        if (value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
    } else if (kind == stringKind && type == SQLITE_TEXT) {
        return std::string(columnText(statement, valueColumn));
    }
    logFailure("read", key, "the stored value is malformed; using the default");
    return std::nullopt;
}

std::optional<SettingsDatabase::Value> SettingsDatabase::find(std::string_view key) const {
    StatementUse use(select_.get());
    bindText(select_.get(), 1, key);
    int rc = sqlite3_step(select_.get());
    if (rc == SQLITE_ROW) return readValue(select_.get(), 0, key);
    if (rc != SQLITE_DONE) logFailure("read", key, errorOf(db_.get()));
    return std::nullopt;
}

bool SettingsDatabase::contains(std::string_view key) const {
    StatementUse use(exists_.get());
    bindText(exists_.get(), 1, key);
    int rc = sqlite3_step(exists_.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) logFailure("read", key, errorOf(db_.get()));
    return rc == SQLITE_ROW;
}

void SettingsDatabase::put(std::string_view key, const Value& value) {
    sqlite3_stmt* statement = upsert_.get();
    StatementUse use(statement);
    bindText(statement, 1, key);
    if (const int* number = std::get_if<int>(&value)) {
        bindText(statement, 2, intKind);
        sqlite3_bind_int(statement, 3, *number);
    } else {
        bindText(statement, 2, stringKind);
        bindText(statement, 3, std::get<std::string>(value));
    }
    run(statement, "save", key);
}

void SettingsDatabase::erase(std::string_view key) {
    StatementUse use(delete_.get());
    bindText(delete_.get(), 1, key);
    run(delete_.get(), "remove", key);
}

void SettingsDatabase::eraseAll() {
    StatementUse use(deleteAll_.get());
    run(deleteAll_.get(), "clear", "*");
}

std::vector<SettingsDatabase::Entry> SettingsDatabase::all() const {
    sqlite3_stmt* statement = selectAll_.get();
    StatementUse use(statement);
    std::vector<Entry> result;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::string key(columnText(statement, 0));
        if (auto value = readValue(statement, 1, key)) result.push_back({std::move(key), std::move(*value)});
    }
    if (rc != SQLITE_DONE) logFailure("read", "*", errorOf(db_.get()));
    return result;
}

} // namespace settings
