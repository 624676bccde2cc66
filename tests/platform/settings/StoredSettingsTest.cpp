// Both stores run through one table of cases. The SQLite store is also closed and reopened after
// each case's writes and checked again, so every kind of write must also persist.
#include "platform/settings/MemorySettings.h"
#include "platform/settings/SqliteSettings.h"
#include "platform/settings/TextStoreSettings.h"

#include "support/LogCapture.h"
#include "EntryPrinter.h"
#include "FakeTextStore.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

namespace settings {
namespace {

using namespace std::string_literals;
using Entries = std::vector<StoredSettings::Entry>;

class StoreUnderTest {
public:
    virtual ~StoreUnderTest() = default;
    virtual StoredSettings& store() = 0;
    // Whether reopen() brings the store back from where it keeps its data.
    virtual bool persists() const = 0;
    virtual void reopen() = 0;
};

class MemoryStore final : public StoreUnderTest {
public:
    StoredSettings& store() override { return settings_; }
    bool persists() const override { return false; }
    void reopen() override {}

private:
    MemorySettings settings_;
};

class SqliteStore final : public StoreUnderTest {
public:
    SqliteStore() { reopen(); }
    StoredSettings& store() override { return *settings_; }
    bool persists() const override { return true; }
    void reopen() override {
        settings_.reset();
        settings_ = SqliteSettings::open(folder_.path());
        if (!settings_) throw std::runtime_error("could not open the SQLite store");
    }

private:
    testing::TempFolder folder_;
    std::unique_ptr<SqliteSettings> settings_;
};

// The web page's store, on a text store that outlives it as localStorage outlives the page.
class TextStore final : public StoreUnderTest {
public:
    TextStore() { reopen(); }
    StoredSettings& store() override { return *settings_; }
    bool persists() const override { return true; }
    void reopen() override {
        settings_.reset();
        settings_ = std::make_unique<TextStoreSettings>(std::make_unique<testing::FakeTextStore>(data_));
    }

private:
    std::shared_ptr<testing::FakeTextStoreData> data_ = std::make_shared<testing::FakeTextStoreData>();
    std::unique_ptr<TextStoreSettings> settings_;
};

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<StoreUnderTest>()> make;
};

struct SettingsCase {
    const char* name;
    std::function<void(StoredSettings&)> write;
    Entries expected;  // entries() afterwards, in order
    std::function<void(const StoredSettings&)> reads = [](const StoredSettings&) {};
};

void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }
void PrintTo(const SettingsCase& testCase, std::ostream* out) { *out << testCase.name; }

const StoreKind storeKinds[] = {
    {"Memory", [] { return std::make_unique<MemoryStore>(); }},
    {"Sqlite", [] { return std::make_unique<SqliteStore>(); }},
    {"TextStore", [] { return std::make_unique<TextStore>(); }},
};

const SettingsCase settingsCases[] = {
    {"IntegersKeepTheirValueAndReadAsDefaultStrings",
     [](StoredSettings& s) {
         s.setInt("zero", 0);
         s.setInt("min", INT_MIN);
         s.setInt("max", INT_MAX);
         s.setInt("level", 7);
     },
     {{"level", 7}, {"max", INT_MAX}, {"min", INT_MIN}, {"zero", 0}},
     [](const StoredSettings& s) {
         EXPECT_EQ(s.getInt("min", 1), INT_MIN);
         EXPECT_EQ(s.getInt("max", 1), INT_MAX);
         EXPECT_EQ(s.getInt("zero", 1), 0);
         EXPECT_EQ(s.getString("level", "fallback"), "fallback");
         EXPECT_TRUE(s.has("zero"));
     }},
    {"StringsKeepEveryByteAndReadAsDefaultIntegers",
     [](StoredSettings& s) {
         s.setString("coins", "12345678901234567890.5");
         s.setString("empty", "");
         s.setString("words", "Grüße 健康提示 \"quoted\" 'single'");
         s.setString("nul", "a\0b"s);
     },
     {{"coins", "12345678901234567890.5"s}, {"empty", ""s}, {"nul", "a\0b"s},
      {"words", "Grüße 健康提示 \"quoted\" 'single'"s}},
     [](const StoredSettings& s) {
         EXPECT_EQ(s.getInt("coins", -5), -5);
         EXPECT_EQ(s.getString("coins"), "12345678901234567890.5");
         // An empty string is a stored value, not a missing one.
         EXPECT_TRUE(s.has("empty"));
         EXPECT_EQ(s.getString("empty", "fallback"), "");
         EXPECT_EQ(s.getString("nul"), "a\0b"s);
     }},
    {"MissingKeysGiveTheDefaultOfEachRead", [](StoredSettings&) {}, {},
     [](const StoredSettings& s) {
         EXPECT_FALSE(s.has("level"));
         EXPECT_EQ(s.getInt("level", 7), 7);
         EXPECT_EQ(s.getInt("level"), 0);
         EXPECT_EQ(s.getString("numCoin", "none"), "none");
         EXPECT_EQ(s.getString("numCoin"), "");
     }},
    {"AWriteOfTheOtherKindReplacesTheKey",
     [](StoredSettings& s) {
         s.setInt("a", 3);
         s.setString("a", "three");
         s.setString("b", "four");
         s.setInt("b", 4);
     },
     {{"a", "three"s}, {"b", 4}},
     [](const StoredSettings& s) {
         EXPECT_EQ(s.getInt("a", -1), -1);
         EXPECT_EQ(s.getString("a"), "three");
         EXPECT_EQ(s.getString("b", "none"), "none");
         EXPECT_EQ(s.getInt("b"), 4);
     }},
    {"TheLastWriteWins",
     [](StoredSettings& s) {
         s.setInt("n", 1);
         s.setInt("n", 2);
         s.setString("t", "first");
         s.setString("t", "second");
     },
     {{"n", 2}, {"t", "second"s}}},
    {"RemoveDropsOnlyThatKey",
     [](StoredSettings& s) {
         s.setInt("a", 1);
         s.setString("b", "two");
         s.setInt("c", 3);
         s.remove("a");
         s.remove("c");
         s.remove("never-written");
     },
     {{"b", "two"s}},
     [](const StoredSettings& s) {
         EXPECT_FALSE(s.has("a"));
         EXPECT_EQ(s.getInt("a", -1), -1);
         EXPECT_TRUE(s.has("b"));
     }},
    {"ClearEmptiesTheStoreWhichThenStillWorks",
     [](StoredSettings& s) {
         s.setInt("a", 1);
         s.setString("b", "two");
         s.clear();
         s.setInt("after", 5);
     },
     {{"after", 5}},
     [](const StoredSettings& s) {
         EXPECT_FALSE(s.has("a"));
         EXPECT_EQ(s.getString("b", "gone"), "gone");
     }},
    {"KeysArePlainData",
     [](StoredSettings& s) {
         s.setInt("'; DROP TABLE settings; --", 1);
         s.setInt("?1", 2);
         s.setInt("", 3);
         s.setInt("a", 4);
         s.setInt("a\0b"s, 5);
         s.setInt("%", 6);
     },
     {{"", 3}, {"%", 6}, {"'; DROP TABLE settings; --", 1}, {"?1", 2}, {"a", 4}, {"a\0b"s, 5}},
     [](const StoredSettings& s) {
         EXPECT_EQ(s.getInt("a\0b"s), 5);
         EXPECT_EQ(s.getInt("a"), 4);
         EXPECT_FALSE(s.has("a\0"s));
         EXPECT_FALSE(s.has("_"));
     }},
    // Bytes, not characters or locale: upper case before lower, a prefix before its extensions,
    // and multi-byte UTF-8 after ASCII.
    {"EntriesAreSortedByKeyBytes",
     [](StoredSettings& s) {
         for (const char* key : {"é", "b", "ab", "a", "B", "Point_10", "Point_2"}) s.setString(key, key);
         s.setInt("Point_1", 1);
     },
     {{"B", "B"s}, {"Point_1", 1}, {"Point_10", "Point_10"s}, {"Point_2", "Point_2"s}, {"a", "a"s},
      {"ab", "ab"s}, {"b", "b"s}, {"é", "é"s}}},
};

class StoredSettingsTest : public ::testing::TestWithParam<std::tuple<StoreKind, SettingsCase>> {};

TEST_P(StoredSettingsTest, WritesReadBackAsExpected) {
    const auto& [kind, testCase] = GetParam();
    LogCapture log;
    auto subject = kind.make();
    testCase.write(subject->store());

    EXPECT_EQ(subject->store().entries(), testCase.expected);
    testCase.reads(subject->store());
    for (const auto& entry : testCase.expected) EXPECT_TRUE(subject->store().has(entry.key)) << entry.key;

    if (subject->persists()) {
        SCOPED_TRACE("after reopening");
        subject->reopen();
        EXPECT_EQ(subject->store().entries(), testCase.expected);
        testCase.reads(subject->store());
    }
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

INSTANTIATE_TEST_SUITE_P(BothStores, StoredSettingsTest,
                         ::testing::Combine(::testing::ValuesIn(storeKinds), ::testing::ValuesIn(settingsCases)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param).name;
                         });

} // namespace
} // namespace settings
