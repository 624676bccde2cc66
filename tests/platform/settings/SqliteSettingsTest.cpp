// What only the file-backed store does: where it keeps its file, damaged and foreign files,
// malformed rows, a store that is busy rather than damaged.
#include "platform/settings/SqliteSettings.h"

#include "support/LogCapture.h"
#include "EntryPrinter.h"
#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <random>

namespace settings {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using ::testing::HasSubstr;
using ::testing::StartsWith;

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string randomBytes(size_t count) {
    std::mt19937 random(20261223);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// A raw connection for setting up files the store did not write itself.
class RawDatabase {
public:
    explicit RawDatabase(const fs::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
    }
    ~RawDatabase() { sqlite3_close(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void run(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(message + " in " + sql);
        }
    }

private:
    sqlite3* db_ = nullptr;
};

fs::path storeFile(const fs::path& folder) { return folder / SqliteSettings::fileName; }

// Writes enough rows to span several pages, then closes the store (which folds the log into the file).
void fillStore(const fs::path& folder) {
    auto store = SqliteSettings::open(folder);
    ASSERT_TRUE(store);
    for (int i = 0; i < 400; ++i) store->setString("Point_" + std::to_string(i), std::string(40, 'x'));
}

std::vector<fs::path> asideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& item : fs::directory_iterator(folder))
        if (item.path().filename().string().starts_with("settings.db.damaged-")) found.push_back(item.path());
    return found;
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path& folder)> damage;
};

void PrintTo(const DamageCase& damageCase, std::ostream* out) { *out << damageCase.name; }

const DamageCase damageCases[] = {
    {"GarbageBytes", [](const fs::path& folder) { writeBytes(storeFile(folder), randomBytes(8192)); }},
    {"PlainText", [](const fs::path& folder) { writeBytes(storeFile(folder), "level=7\nnumCoin=100\n"); }},
    {"DatabaseHeaderThenGarbage",
     [](const fs::path& folder) { writeBytes(storeFile(folder), "SQLite format 3\0"s + randomBytes(8176)); }},
    {"OverwrittenPages",
     [](const fs::path& folder) {
         fillStore(folder);
         std::string bytes = readBytes(storeFile(folder));
         ASSERT_GT(bytes.size(), 3 * 4096u);
         bytes.replace(4096, 8192, randomBytes(8192));
         writeBytes(storeFile(folder), bytes);
     }},
    {"TruncatedFile",
     [](const fs::path& folder) {
         fillStore(folder);
         std::string bytes = readBytes(storeFile(folder));
         writeBytes(storeFile(folder), std::string_view(bytes).substr(0, bytes.size() / 2 + 100));
     }},
    {"ForeignTableOfTheSameName",
     [](const fs::path& folder) {
         RawDatabase raw(storeFile(folder));
         raw.run("CREATE TABLE settings (name TEXT, data BLOB); INSERT INTO settings VALUES ('a', x'00');"
                 "PRAGMA user_version = 1;");
     }},
    {"AnotherProgramsDatabase",
     [](const fs::path& folder) {
         RawDatabase raw(storeFile(folder));
         raw.run("CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
     }},
    {"DirectoryInItsPlace", [](const fs::path& folder) { fs::create_directory(storeFile(folder)); }},
};

class DamagedStoreTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedStoreTest, IsMovedAsideWithOneLogLineAndAFreshStoreWorks) {
    testing::TempFolder folder;
    GetParam().damage(folder.path());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const bool wasFile = fs::is_regular_file(storeFile(folder.path()));
    const std::string damagedBytes = wasFile ? readBytes(storeFile(folder.path())) : "";

    LogCapture log;
    auto store = SqliteSettings::open(folder.path());
    ASSERT_TRUE(store);
    ASSERT_EQ(log.lines().size(), 1u);

    auto aside = asideFiles(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_THAT(log.lines()[0], StartsWith("Stored settings: "));
    EXPECT_THAT(log.lines()[0], HasSubstr("damaged"));
    EXPECT_THAT(log.lines()[0], HasSubstr(aside[0].string()));
    // The player's old file is kept as it was, for whoever wants to rescue it.
    if (wasFile) {
        EXPECT_TRUE(readBytes(aside[0]) == damagedBytes);
    }

    EXPECT_TRUE(store->entries().empty());
    store->setInt("level", 9);
    store->setString("numCoin", "12.5");
    store.reset();
    store = SqliteSettings::open(folder.path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("level"), 9);
    EXPECT_EQ(store->getString("numCoin"), "12.5");
    EXPECT_EQ(log.lines().size(), 1u) << log.lines().back();
    EXPECT_EQ(asideFiles(folder.path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreTest, ::testing::ValuesIn(damageCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SqliteSettingsTest, ASecondDamageKeepsTheFirstMovedAsideFile) {
    testing::TempFolder folder;
    LogCapture log;
    for (const char* bytes : {"first damage", "second damage"}) {
        writeBytes(storeFile(folder.path()), bytes);
        ASSERT_TRUE(SqliteSettings::open(folder.path()));
    }
    auto aside = asideFiles(folder.path());
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents{readBytes(aside[0]), readBytes(aside[1])};
    EXPECT_THAT(contents, ::testing::UnorderedElementsAre("first damage", "second damage"));
    EXPECT_EQ(log.lines().size(), 2u);
}

// Rows that a hand-edited, foreign-written or damaged file may hold: each reads as absent, with
// one log line when the store opens, and never as a wrong value.
struct MalformedRow {
    const char* name;
    std::string sql;  // run on a file holding "good" = 1 and "bad" = 5
};

void PrintTo(const MalformedRow& row, std::ostream* out) { *out << row.name; }

const MalformedRow malformedRows[] = {
    {"IntegerKindHoldingText", "UPDATE settings SET value = 'abc' WHERE key = 'bad'"},
    {"IntegerKindBeyond32Bits", "UPDATE settings SET value = 4294967296 WHERE key = 'bad'"},
    {"IntegerKindHoldingAReal", "UPDATE settings SET value = 2.5 WHERE key = 'bad'"},
    {"StringKindHoldingAnInteger", "UPDATE settings SET kind = 'string' WHERE key = 'bad'"},
    {"StringKindHoldingABlob", "UPDATE settings SET kind = 'string', value = x'00ff' WHERE key = 'bad'"},
    {"UnknownKind", "UPDATE settings SET kind = 'float', value = 1.5 WHERE key = 'bad'"},
    // A sound-looking row whose value changed behind the store's back, as flipped bytes would.
    {"ValueChangedWithoutItsChecksum", "UPDATE settings SET value = 0 WHERE key = 'bad'"},
    {"ChecksumMissing", "UPDATE settings SET checksum = NULL WHERE key = 'bad'"},
    {"RowWrittenUnderAnotherKey", "UPDATE settings SET key = 'other' WHERE key = 'bad'"},
};

class MalformedRowTest : public ::testing::TestWithParam<MalformedRow> {};

TEST_P(MalformedRowTest, ReadsAsAbsentWithOneLogLine) {
    testing::TempFolder folder;
    {
        auto store = SqliteSettings::open(folder.path());
        ASSERT_TRUE(store);
        store->setInt("good", 1);
        store->setInt("bad", 5);
    }
    RawDatabase(storeFile(folder.path())).run(GetParam().sql);
    LogCapture log;
    auto store = SqliteSettings::open(folder.path());
    ASSERT_TRUE(store);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0], StartsWith("Stored settings: could not read \""));

    EXPECT_EQ(store->getInt("bad", -7), -7);
    EXPECT_EQ(store->getInt("other", -7), -7);
    EXPECT_EQ(store->getString("bad", "fallback"), "fallback");
    EXPECT_EQ(store->entries(), (std::vector<StoredSettings::Entry>{{"good", 1}}));
    EXPECT_EQ(log.lines().size(), 1u) << "reads log nothing more";
    // Writing the key again repairs it.
    store->setString("bad", "fixed");
    store.reset();
    store = SqliteSettings::open(folder.path());
    EXPECT_EQ(store->getString("bad"), "fixed");
}

INSTANTIATE_TEST_SUITE_P(Rows, MalformedRowTest, ::testing::ValuesIn(malformedRows),
                         [](const auto& test) { return std::string(test.param.name); });

// A damaged text (the balance) is not lost to the next save: it is kept under "<key>_unreadable",
// the first one only, and the bad row goes, so the next start reads the file without a word.
TEST(SqliteSettingsTest, ATextThatFailsItsChecksumIsKeptAsideAndItsRowRemoved) {
    testing::TempFolder folder;
    {
        auto store = SqliteSettings::open(folder.path());
        ASSERT_TRUE(store);
        store->setString("numCoin", "123456");
        store->setString("name", "ada");
        store->setString("name_unreadable", "earlier");
        store->setInt("level", 7);
    }
    RawDatabase(storeFile(folder.path())).run("UPDATE settings SET value = '923456' WHERE key = 'numCoin';"
                                              "UPDATE settings SET value = 'adb' WHERE key = 'name'");
    LogCapture log;
    {
        auto store = SqliteSettings::open(folder.path());
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->has("numCoin"));
        EXPECT_EQ(store->getString("numCoin_unreadable"), "923456");
        EXPECT_FALSE(store->has("name"));
        EXPECT_EQ(store->getString("name_unreadable"), "earlier") << "the first text kept aside stays";
        EXPECT_EQ(store->getInt("level"), 7);
        EXPECT_THAT(log.lines(), ::testing::UnorderedElementsAre(
                                     HasSubstr("kept under \"numCoin_unreadable\""),
                                     ::testing::AllOf(HasSubstr("\"name\""), Not(HasSubstr("kept under")))));
    }
    log.clear();
    auto store = SqliteSettings::open(folder.path());
    ASSERT_TRUE(store);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    EXPECT_EQ(store->getString("numCoin_unreadable"), "923456");
    EXPECT_FALSE(store->has("numCoin"));
}

// One flipped bit in the header fails the integrity check though every row still reads: the
// file goes aside, and its rows come over into the fresh one.
TEST(SqliteSettingsTest, ADamagedFileThatStillReadsKeepsEveryReadableRow) {
    testing::TempFolder folder;
    std::vector<StoredSettings::Entry> written;
    {
        auto store = SqliteSettings::open(folder.path());
        ASSERT_TRUE(store);
        for (int i = 1; i <= 24; ++i) store->setInt("Point_" + std::to_string(i), i % 13);
        store->setString("numCoin", "987654321.5");
        store->setString("leaveTime", "2026-06-01 12:00:00");
        written = store->entries();
    }
    std::string bytes = readBytes(storeFile(folder.path()));
    bytes[52] = static_cast<char>(bytes[52] ^ (1 << 6));
    writeBytes(storeFile(folder.path()), bytes);

    LogCapture log;
    {
        auto store = SqliteSettings::open(folder.path());
        ASSERT_TRUE(store);
        EXPECT_EQ(store->entries(), written);
        ASSERT_EQ(log.lines().size(), 2u);
        EXPECT_THAT(log.lines()[0], HasSubstr("is damaged"));
        EXPECT_THAT(log.lines()[1], HasSubstr("carried 26 settings over from the damaged file; nothing was lost"));
    }
    int aside = 0;
    for (const auto& item : fs::directory_iterator(folder.path()))
        aside += item.path().filename().string().find(".damaged-") != std::string::npos;
    EXPECT_EQ(aside, 1) << "the damaged file is kept as it was";
    log.clear();
    auto store = SqliteSettings::open(folder.path());
    EXPECT_EQ(store->entries(), written) << "the fresh file holds them";
    EXPECT_TRUE(log.lines().empty());
}

// A file cut short or with bytes flipped anywhere may still pass the integrity check; what it
// then yields must be absent keys, never a value other than the one written.
TEST(SqliteSettingsTest, ACutOrFlippedFileNeverYieldsAWrongValue) {
    testing::TempFolder source;
    constexpr int keys = 300;
    {
        auto store = SqliteSettings::open(source.path());
        ASSERT_TRUE(store);
        for (int i = 0; i < keys; ++i) store->setInt("Point_" + std::to_string(i), 5);
        store->setString("numCoin", "123.5");
    }
    const std::string bytes = readBytes(storeFile(source.path()));
    std::vector<std::string> damaged;
    for (std::size_t cut : {1u, 2u, 100u, 4096u}) damaged.push_back(bytes.substr(0, bytes.size() - cut));
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        std::string flipped = bytes;
        const std::size_t at = 100 + random() % (flipped.size() - 100);
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << (random() % 8)));
        damaged.push_back(flipped);
    }
    LogCapture log;
    int opened = 0;
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE("file " + std::to_string(i));
        testing::TempFolder folder;
        writeBytes(storeFile(folder.path()), damaged[i]);
        auto store = SqliteSettings::open(folder.path());
        ASSERT_TRUE(store);
        opened += !store->entries().empty();
        for (const auto& entry : store->entries()) {
            if (entry.key == "numCoin")
                EXPECT_EQ(entry.value, StoredSettings::Value(std::string("123.5")));
            else
                EXPECT_EQ(entry.value, StoredSettings::Value(5)) << entry.key;
        }
    }
    EXPECT_GT(opened, 0) << "every damaged file was moved aside: the case shows nothing";
}

// Files written before rows carried checksums keep every value.
TEST(SqliteSettingsTest, AFileWithoutChecksumsKeepsItsValues) {
    testing::TempFolder folder;
    {
        RawDatabase raw(storeFile(folder.path()));
        raw.run("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL) WITHOUT ROWID;"
                "INSERT INTO settings VALUES ('level', 'int', 12), ('numCoin', 'string', '99.5'), ('bad', 'int', 'x');"
                "PRAGMA user_version = 1;");
    }
    LogCapture log;
    auto store = SqliteSettings::open(folder.path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->entries(), (std::vector<StoredSettings::Entry>{{"level", 12}, {"numCoin", "99.5"s}}));
    store.reset();
    store = SqliteSettings::open(folder.path());
    EXPECT_EQ(store->getInt("level"), 12);
    EXPECT_EQ(log.lines().size(), 1u) << "one line for the malformed row, which is then removed";
}

TEST(SqliteSettingsTest, CreatesMissingFolders) {
    testing::TempFolder folder;
    fs::path nested = folder.path() / "a" / "b" / "spinyard";
    auto store = SqliteSettings::open(nested);
    ASSERT_TRUE(store);
    store->setInt("level", 8);
    EXPECT_TRUE(fs::is_regular_file(storeFile(nested)));
}

TEST(SqliteSettingsTest, AFolderThatCannotBeMadeGivesNoStoreAndOneLogLine) {
    testing::TempFolder folder;
    writeBytes(folder.path() / "occupied", "a file, not a folder");
    LogCapture log;
    EXPECT_FALSE(SqliteSettings::open(folder.path() / "occupied" / "spinyard"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0], HasSubstr("occupied"));
}

// A store held by another connection is sound: it must not be taken for damage and moved aside.
TEST(SqliteSettingsTest, AStoreLockedElsewhereIsReadAndNotMovedAside) {
    testing::TempFolder folder;
    {
        auto store = SqliteSettings::open(folder.path());
        ASSERT_TRUE(store);
        store->setInt("level", 12);
    }
    LogCapture log;
    {
        RawDatabase holder(storeFile(folder.path()));
        holder.run("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;");
        auto locked = SqliteSettings::open(folder.path());
        ASSERT_TRUE(locked);
        EXPECT_EQ(locked->getInt("level"), 12);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_THAT(log.lines()[0], HasSubstr("saved once it can be written"));
    }
    EXPECT_TRUE(asideFiles(folder.path()).empty());
    auto store = SqliteSettings::open(folder.path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("level"), 12);
}

// Sets or unsets environment variables for one scope.
class EnvironmentOverride {
public:
    void set(const char* name, std::optional<std::string> value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        apply(name, value);
    }
    ~EnvironmentOverride() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) apply(it->first, it->second);
    }

private:
    static void apply(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct FolderCase {
    const char* name;
    std::optional<std::string> xdgDataHome;
    std::string expected;
};

void PrintTo(const FolderCase& folderCase, std::ostream* out) { *out << folderCase.name; }

const FolderCase folderCases[] = {
    {"XdgDataHome", "/data/xdg", "/data/xdg/spinyard"},
    {"XdgUnset", std::nullopt, "/home/player/.local/share/spinyard"},
    {"XdgEmpty", "", "/home/player/.local/share/spinyard"},
    {"XdgRelativeIsIgnored", "relative/data", "/home/player/.local/share/spinyard"},
};

class DefaultFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DefaultFolderTest, FollowsTheDataHome) {
    EnvironmentOverride environment;
    environment.set("HOME", "/home/player");
    environment.set("XDG_DATA_HOME", GetParam().xdgDataHome);
    EXPECT_EQ(SqliteSettings::defaultFolder(), fs::path(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Environments, DefaultFolderTest, ::testing::ValuesIn(folderCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The write-ahead log goes aside with the damaged file it belongs to: left behind, it would be
// taken for the fresh store's log, and the probe that finds the damage must not delete it.
TEST(SqliteSettingsTest, ADamagedFileGoesAsideTogetherWithItsLog) {
    testing::TempFolder folder;
    const std::string oldLog = "a log of the damaged file " + randomBytes(64);
    const std::string damaged = randomBytes(8192);
    writeBytes(storeFile(folder.path()), damaged);
    writeBytes(folder.path() / "settings.db-wal", oldLog);
    LogCapture log;
    auto store = SqliteSettings::open(folder.path());
    ASSERT_TRUE(store);
    store->setInt("level", 3);

    std::vector<fs::path> aside = asideFiles(folder.path());
    std::sort(aside.begin(), aside.end());
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(aside[1], aside[0].string() + "-wal");
    EXPECT_TRUE(readBytes(aside[0]) == damaged);
    EXPECT_TRUE(readBytes(aside[1]) == oldLog);
    const fs::path freshLog = folder.path() / "settings.db-wal";
    EXPECT_FALSE(fs::exists(freshLog) && readBytes(freshLog).find("a log of the damaged file") != std::string::npos);
}

} // namespace
} // namespace settings

