// A sound store under conditions that pass: a lock held by another process, a full disk, a file
// the player cannot read. None of them may cost a write, stall the caller, or move the file aside.
#include "platform/settings/SettingsJournal.h"
#include "platform/settings/SqliteSettings.h"
#include "platform/settings/WriteBatch.h"

#include "support/LogCapture.h"
#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <thread>

namespace settings {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

fs::path storeFile(const fs::path& folder) { return folder / SqliteSettings::fileName; }

// What the file itself holds, read past the store (and its memory) by a connection of its own.
std::optional<int> intOnDisk(const fs::path& folder, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<int> found;
    if (sqlite3_open_v2(storeFile(folder).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) found = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return found;
}

TEST(SqliteSettingsFaultTest, ABatchReachesTheFileOnlyWhole) {
    testing::TempFolder folder;
    auto store = SqliteSettings::open(folder.path());
    ASSERT_TRUE(store);
    {
        WriteBatch outer(*store);
        store->setInt("Point_1", -1);
        {
            WriteBatch inner(*store);
            store->setInt("Point_2", 3);
        }
        store->setInt("MaxID", 3);
        EXPECT_EQ(store->getInt("Point_2"), 3) << "reads see a write at once";
        ASSERT_TRUE(store->flush(std::chrono::seconds(10)));
        EXPECT_EQ(intOnDisk(folder.path(), "Point_2"), std::nullopt) << "an inner batch waits for the outer one";
    }
    ASSERT_TRUE(store->flush(std::chrono::seconds(10)));
    EXPECT_EQ(intOnDisk(folder.path(), "Point_1"), -1);
    EXPECT_EQ(intOnDisk(folder.path(), "Point_2"), 3);
    EXPECT_EQ(intOnDisk(folder.path(), "MaxID"), 3);
}

// The holder is this very thread: a write that waited for the lock would wait in vain and be lost.
TEST(SqliteSettingsFaultTest, ALockHeldElsewhereDelaysWritesButLosesNone) {
    testing::TempFolder folder;
    auto store = SqliteSettings::open(folder.path());
    ASSERT_TRUE(store);
    store->setInt("level", 1);
    ASSERT_TRUE(store->flush(std::chrono::seconds(10)));

    LogCapture log;
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile(folder.path()).c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (int i = 0; i < 100; ++i) {
        WriteBatch batch(*store);
        store->setInt("level", i);
        store->setInt("Point_" + std::to_string(i % 7), i);
    }
    EXPECT_FALSE(store->flush(std::chrono::milliseconds(300))) << "the lock is still held";
    EXPECT_EQ(intOnDisk(folder.path(), "level"), 1);
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    ASSERT_TRUE(store->flush(std::chrono::seconds(10)));
    store.reset();
    store = SqliteSettings::open(folder.path());
    EXPECT_EQ(store->getInt("level"), 99);
    for (int p = 0; p < 7; ++p) EXPECT_EQ(store->getInt("Point_" + std::to_string(p)), 99 - (99 - p) % 7);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_THAT(log.lines()[0], HasSubstr("they wait and are tried again"));
    EXPECT_THAT(log.lines()[1], HasSubstr("stored again"));
}

// A close cannot wait for a lock that another program keeps: it gives up within two seconds and
// keeps what it could not store in the journal, which the next start applies.
TEST(SqliteSettingsFaultTest, ACloseOnALockedFileKeepsItsChangesInTheJournalForTheNextStart) {
    testing::TempFolder folder;
    auto store = SqliteSettings::open(folder.path());
    ASSERT_TRUE(store);
    store->setInt("level", 1);
    ASSERT_TRUE(store->flush(std::chrono::seconds(10)));

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile(folder.path()).c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        WriteBatch batch(*store);
        store->setInt("level", 9);
        store->setString("numCoin", "1234");
        store->remove("gone");
    }
    LogCapture log;
    const auto closing = std::chrono::steady_clock::now();
    store.reset();
    // The old close waited ten seconds; five leave room for a busy machine.
    EXPECT_LT(std::chrono::steady_clock::now() - closing, std::chrono::seconds(5));
    const fs::path journal = storeFile(folder.path()).string() + ".journal";
    EXPECT_TRUE(fs::exists(journal));
    ASSERT_FALSE(log.lines().empty());
    EXPECT_THAT(log.lines().back(), HasSubstr("kept in"));
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    log.clear();
    store = SqliteSettings::open(folder.path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("level"), 9);
    EXPECT_EQ(store->getString("numCoin"), "1234");
    ASSERT_TRUE(store->flush(std::chrono::seconds(10)));
    EXPECT_EQ(intOnDisk(folder.path(), "level"), 9) << "the journal's changes are stored";
    EXPECT_FALSE(fs::exists(journal)) << "and the journal is gone";
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("are applied")));
}

// A journal that does not read whole is set aside with one line; the file's own values stand.
TEST(SqliteSettingsFaultTest, ADamagedJournalIsSetAsideAndTheFileStands) {
    testing::TempFolder folder;
    {
        auto store = SqliteSettings::open(folder.path());
        ASSERT_TRUE(store);
        store->setInt("level", 4);
    }
    const fs::path journal = storeFile(folder.path()).string() + ".journal";
    std::vector<SettingsChange> changes = {{SettingsChange::Kind::put, "level", 12}};
    std::string why;
    ASSERT_TRUE(SettingsJournal(journal).write(changes, why)) << why;
    {
        std::fstream bytes(journal, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(-3, std::ios::end);
        bytes.put('\x7f');   // one byte of the checksum
    }
    LogCapture log;
    auto store = SqliteSettings::open(folder.path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("level"), 4);
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("are lost")));
}

// A data folder deleted while the game runs would take every later write with it, unseen: the
// next save says so once and writes the whole progress to a fresh file in the folder made again.
TEST(SqliteSettingsFaultTest, AFolderDeletedUnderTheGameIsMadeAgainWithTheWholeProgress) {
    testing::TempFolder parent;
    const fs::path folder = parent.path() / "data";
    auto store = SqliteSettings::open(folder);
    ASSERT_TRUE(store);
    store->setInt("level", 9);
    store->setString("numCoin", "777");
    ASSERT_TRUE(store->flush(std::chrono::seconds(10)));

    fs::remove_all(folder);
    LogCapture log;
    store->setInt("Point_1", 4);
    store->setInt("Point_2", 2);
    ASSERT_TRUE(store->flush(std::chrono::seconds(10)));
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("is gone; the progress kept in memory is written to a fresh file")));
    EXPECT_EQ(intOnDisk(folder, "level"), 9);
    EXPECT_EQ(intOnDisk(folder, "Point_1"), 4);
    EXPECT_EQ(intOnDisk(folder, "Point_2"), 2);
    store.reset();
    store = SqliteSettings::open(folder);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getString("numCoin"), "777");
}

// A small tmpfs of its own, filled to the last byte; needs the right to mount (root in CI images).
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& where) : where_(where) {
        mounted_ = mount("tmpfs", where.c_str(), "tmpfs", 0, "size=512k") == 0;
    }
    ~SmallDisk() {
        if (mounted_) umount2(where_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    void fill() { fill(where_); }
    void free() { free(where_); }
    static void fill(const fs::path& where) {
        std::ofstream filler(where / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }
    static void free(const fs::path& where) { fs::remove(where / "filler"); }

private:
    fs::path where_;
    bool mounted_ = false;
};

TEST(SqliteSettingsFaultTest, AFullDiskKeepsTheProgressUntilSpaceReturns) {
    testing::TempFolder folder;
    SmallDisk disk(folder.path());
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a tmpfs here";
    auto store = SqliteSettings::open(folder.path());
    ASSERT_TRUE(store);
    store->setInt("level", 7);
    ASSERT_TRUE(store->flush(std::chrono::seconds(10)));

    LogCapture log;
    disk.fill();
    for (int i = 0; i < 200; ++i) store->setString("Point_" + std::to_string(i), std::string(400, 'p'));
    store->setInt("level", 8);
    EXPECT_FALSE(store->flush(std::chrono::milliseconds(300))) << "the disk is full";
    EXPECT_EQ(store->getInt("level"), 8) << "the game goes on from what it has";
    ASSERT_FALSE(log.lines().empty());
    EXPECT_THAT(log.lines()[0], HasSubstr("tried again"));

    disk.free();
    ASSERT_TRUE(store->flush(std::chrono::seconds(10)));
    store.reset();
    store = SqliteSettings::open(folder.path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("level"), 8);
    EXPECT_EQ(store->getString("Point_199"), std::string(400, 'p'));
}

// A store that cannot be written at the start still shows what it holds; its writes wait as they
// do in play and go in once the fault clears.
struct StartFault {
    const char* name;
    std::function<void(const fs::path& folder)> begin;
    std::function<void(const fs::path& folder)> end;
};

void PrintTo(const StartFault& fault, std::ostream* out) { *out << fault.name; }

bool remount(const fs::path& folder, bool readOnly) {
    return mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr) == 0;
}

class StartFaultTest : public ::testing::TestWithParam<StartFault> {};

TEST_P(StartFaultTest, TheStoredProgressShowsAndTheChangesGoInOnceTheFaultClears) {
    testing::TempFolder folder;
    SmallDisk disk(folder.path());
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a tmpfs here";
    {
        auto store = SqliteSettings::open(folder.path());
        ASSERT_TRUE(store);
        store->setInt("Point_1", 5);
        store->setString("numCoin", "4321");
    }
    GetParam().begin(folder.path());
    LogCapture log;
    auto store = SqliteSettings::open(folder.path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("Point_1"), 5) << "the player sees the stored board";
    EXPECT_EQ(store->getString("numCoin"), "4321");
    store->setInt("Point_1", 6);
    store->setInt("Point_2", 3);
    EXPECT_FALSE(store->flush(std::chrono::milliseconds(300)));
    EXPECT_EQ(store->getInt("Point_1"), 6);
    // The first try may still wait for the lock: the refusal shows once it has failed.
    for (int i = 0; i < 1000 && !store->cannotSaveNow(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(store->cannotSaveNow()) << "the window tells the player";

    GetParam().end(folder.path());
    ASSERT_TRUE(store->flush(std::chrono::seconds(10)));
    EXPECT_FALSE(store->cannotSaveNow());
    store.reset();
    store = SqliteSettings::open(folder.path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("Point_1"), 6);
    EXPECT_EQ(store->getInt("Point_2"), 3);
    EXPECT_EQ(store->getString("numCoin"), "4321");
}

// The lock holder keeps its connection between the two steps.
sqlite3* lockHolder = nullptr;

const StartFault startFaults[] = {
    {"ReadOnlyFolder", [](const fs::path& folder) { ASSERT_TRUE(remount(folder, true)); },
     [](const fs::path& folder) { ASSERT_TRUE(remount(folder, false)); }},
    {"FullDisk", [](const fs::path& folder) { SmallDisk::fill(folder); },
     [](const fs::path& folder) { SmallDisk::free(folder); }},
    {"LockHeldElsewhere",
     [](const fs::path& folder) {
         ASSERT_EQ(sqlite3_open(storeFile(folder).c_str(), &lockHolder), SQLITE_OK);
         ASSERT_EQ(sqlite3_exec(lockHolder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
                   SQLITE_OK);
     },
     [](const fs::path&) {
         sqlite3_exec(lockHolder, "COMMIT", nullptr, nullptr, nullptr);
         sqlite3_close(lockHolder);
         lockHolder = nullptr;
     }},
};

INSTANTIATE_TEST_SUITE_P(Faults, StartFaultTest, ::testing::ValuesIn(startFaults),
                         [](const auto& test) { return std::string(test.param.name); });

// A file the player may not read is no damage: it stays where and as it is.
TEST(SqliteSettingsFaultTest, AnUnreadableFileIsNotMovedAside) {
    testing::TempFolder folder;
    {
        auto store = SqliteSettings::open(folder.path());
        ASSERT_TRUE(store);
        store->setInt("level", 12);
    }
    const fs::path file = storeFile(folder.path());
    const auto size = fs::file_size(file);
    // Root reads every file: the open is then tried as an ordinary user.
    const bool asRoot = geteuid() == 0;
    if (asRoot) {
        ASSERT_EQ(chown(folder.path().c_str(), 65534, 65534), 0);
        ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
    }
    fs::permissions(file, fs::perms::none);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (asRoot && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
        LogCapture log;
        const bool gaveStore = SqliteSettings::open(folder.path()) != nullptr;
        _exit(gaveStore ? 11 : log.lines().size() == 1 && log.lines()[0].find("left as it is") != std::string::npos ? 0 : 12);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), size);
    for (const auto& item : fs::directory_iterator(folder.path()))
        EXPECT_THAT(item.path().filename().string(), Not(HasSubstr("damaged")));
    auto store = SqliteSettings::open(folder.path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("level"), 12);
}

} // namespace
} // namespace settings
