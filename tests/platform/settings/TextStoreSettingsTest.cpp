// The web page's store: what it finds in the browser's storage that it cannot read, and what
// it does when the browser refuses a write.
#include "platform/settings/TextStoreSettings.h"

#include "support/LogCapture.h"
#include "FakeTextStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace settings {
namespace {

using namespace std::string_literals;

struct Fixture {
    std::shared_ptr<testing::FakeTextStoreData> data = std::make_shared<testing::FakeTextStoreData>();
    std::unique_ptr<TextStoreSettings> open() {
        return std::make_unique<TextStoreSettings>(std::make_unique<testing::FakeTextStore>(data));
    }
    // The snapshot's tagged text of a value, by its tagged key; "" when it holds none.
    std::string snapshotText(const std::string& taggedKey) const {
        const auto snapshot = nlohmann::json::parse(data->texts.at("snapshot"));
        EXPECT_EQ(snapshot["version"], 1);
        for (const auto& pair : snapshot["values"])
            if (pair[0] == taggedKey) return pair[1];
        return "";
    }
};

// A store that counts its writes, and can stop taking them after some, as a tab closed mid-save does.
struct CountingStore final : TextStore {
    std::shared_ptr<testing::FakeTextStoreData> data;
    int* writes;
    int writesLeft = 1 << 30;
    Entries load() override { return {data->texts.begin(), data->texts.end()}; }
    bool write(std::string_view key, std::string_view text) override {
        ++*writes;
        if (writesLeft-- <= 0) return false;
        data->texts.insert_or_assign(std::string(key), std::string(text));
        return true;
    }
    bool erase(std::string_view key) override {
        if (auto found = data->texts.find(key); found != data->texts.end()) data->texts.erase(found);
        return true;
    }
    bool eraseAll() override {
        data->texts.clear();
        return true;
    }
};

TEST(TextStoreSettingsTest, ValuesAreKeptAsTaggedTextAndBytesThatAreNoTextAsHex) {
    Fixture f;
    auto store = f.open();
    store->setInt("level", -7);
    store->setString("numCoin", "12.5K");
    store->setString("raw", "\xff\x00z"s);
    store->setInt("\xfe"s, 3);
    EXPECT_EQ(f.data->texts.size(), 1u) << "one key holds them all";
    EXPECT_EQ(f.snapshotText("s:level"), "i:-7");
    EXPECT_EQ(f.snapshotText("s:numCoin"), "s:12.5K");
    EXPECT_EQ(f.snapshotText("s:raw"), "x:ff007a");
    EXPECT_EQ(f.snapshotText("x:fe"), "i:3");
    auto again = f.open();
    EXPECT_EQ(again->getString("raw"), "\xff\x00z"s);
    EXPECT_EQ(again->getInt("\xfe"s), 3);
    EXPECT_EQ(again->entries(), store->entries());
}

// A batch (one change of the board) is one write: a page closed in the middle keeps all or none.
TEST(TextStoreSettingsTest, ABatchIsOneWriteSoAPageClosedMidSaveKeepsAllOrNone) {
    auto data = std::make_shared<testing::FakeTextStoreData>();
    int writes = 0;
    auto counting = std::make_unique<CountingStore>();
    counting->data = data;
    counting->writes = &writes;
    CountingStore* live = counting.get();
    TextStoreSettings store(std::move(counting));
    store.setInt("Point_1", 5);
    store.setInt("Point_2", 5);
    writes = 0;
    live->writesLeft = 0;   // the tab goes before the save is through
    store.beginBatch();
    store.setInt("Point_1", -1);
    store.setInt("Point_2", 6);
    store.setInt("MaxID", 6);
    store.endBatch();
    EXPECT_EQ(writes, 1);
    Fixture reopened{data};
    auto after = reopened.open();
    EXPECT_EQ(after->getInt("Point_1"), 5);
    EXPECT_EQ(after->getInt("Point_2"), 5);
    EXPECT_FALSE(after->has("MaxID"));
}

// Pages before the snapshot kept a key per setting: read once, moved into the snapshot, removed.
TEST(TextStoreSettingsTest, AnOldPagesKeysAreMovedIntoTheSnapshotOnce) {
    Fixture f;
    f.data->texts = {{"level", "i:12"}, {"numCoin", "s:99.5"}, {"broken", "q:1"}};
    LogCapture log;
    EXPECT_EQ(f.open()->entries(), (std::vector<StoredSettings::Entry>{{"level", 12}, {"numCoin", "99.5"s}}));
    EXPECT_EQ(f.data->texts.size(), 1u);
    EXPECT_EQ(f.snapshotText("s:level"), "i:12");
    EXPECT_EQ(log.lines().size(), 1u) << "the unreadable old key, once";
    EXPECT_EQ(f.open()->getString("numCoin"), "99.5");
    EXPECT_EQ(log.lines().size(), 1u);
}

// A snapshot that does not read gives the defaults, and its text is kept aside before the next
// write replaces it.
TEST(TextStoreSettingsTest, ASnapshotThatCannotBeReadIsKeptAsideAndGivesTheDefaults) {
    for (const char* text : {"", "{", "[]", R"({"version":2,"values":[]})", R"({"version":1})", R"({"version":"1","values":[]})"}) {
        SCOPED_TRACE(text);
        Fixture f;
        f.data->texts = {{"snapshot", text}};
        LogCapture log;
        auto store = f.open();
        EXPECT_TRUE(store->entries().empty());
        EXPECT_EQ(log.lines().size(), 1u);
        store->setInt("level", 8);
        EXPECT_EQ(f.data->texts.at("snapshot_unreadable"), text);
        EXPECT_EQ(f.open()->getInt("level"), 8);
    }
}

TEST(TextStoreSettingsTest, AnOldPagesTextThatIsNoValueIsLeftOutWithOneLine) {
    const std::pair<const char*, const char*> unreadable[] = {
        {"noTag", "12"}, {"emptyInt", "i:"}, {"notInt", "i:12x"}, {"tooBig", "i:99999999999"},
        {"oddHex", "x:abc"}, {"badHex", "x:zz"}, {"unknownTag", "q:1"}, {"empty", ""},
    };
    Fixture f;
    for (const auto& [key, text] : unreadable) f.data->texts[key] = text;
    f.data->texts["level"] = "i:9";
    LogCapture log;
    auto store = f.open();
    EXPECT_EQ(store->entries(), (std::vector<StoredSettings::Entry>{{"level", 9}}));
    for (const auto& [key, text] : unreadable) {
        EXPECT_EQ(store->getInt(key, 5), 5) << key;
        EXPECT_EQ(log.count("settings: the stored value of \""s + key + "\" cannot be read; the game uses its default"), 1)
            << key;
    }
    EXPECT_EQ(log.lines().size(), std::size(unreadable));
}

TEST(TextStoreSettingsTest, ARefusedWriteIsLoggedOnceAndTheGameGoesOnWithTheValue) {
    Fixture f;
    LogCapture log;
    auto store = f.open();
    f.data->refuse = true;
    store->setInt("level", 8);
    store->setString("numCoin", "100");
    store->remove("MaxID");
    EXPECT_EQ(store->getInt("level"), 8);
    EXPECT_EQ(store->getString("numCoin"), "100");
    EXPECT_EQ(log.lines(), std::vector<std::string>{
                               "settings: the browser's storage refused to keep \"level\"; the game goes on with it "
                               "until the page closes"});

    f.data->refuse = false;   // room again: the next write goes through, a later refusal is news
    store->setInt("level", 9);
    EXPECT_EQ(f.open()->getInt("level"), 9);
    f.data->refuse = true;
    store->setInt("level", 10);
    EXPECT_EQ(log.lines().size(), 2u);
}

} // namespace
} // namespace settings
