// The web page's store: what it finds in the browser's storage that it cannot read, and what
// it does when the browser refuses a write.
#include "platform/settings/TextStoreSettings.h"

#include "support/LogCapture.h"
#include "FakeTextStore.h"

#include <gtest/gtest.h>

namespace settings {
namespace {

using namespace std::string_literals;

struct Fixture {
    std::shared_ptr<testing::FakeTextStoreData> data = std::make_shared<testing::FakeTextStoreData>();
    std::unique_ptr<TextStoreSettings> open() {
        return std::make_unique<TextStoreSettings>(std::make_unique<testing::FakeTextStore>(data));
    }
};

TEST(TextStoreSettingsTest, ValuesAreKeptAsTaggedTextAndBytesThatAreNoTextAsHex) {
    Fixture f;
    auto store = f.open();
    store->setInt("level", -7);
    store->setString("numCoin", "12.5K");
    store->setString("raw", "\xff\x00z"s);
    EXPECT_EQ(f.data->texts.at("level"), "i:-7");
    EXPECT_EQ(f.data->texts.at("numCoin"), "s:12.5K");
    EXPECT_EQ(f.data->texts.at("raw"), "x:ff007a");
    EXPECT_EQ(f.open()->getString("raw"), "\xff\x00z"s);
}

TEST(TextStoreSettingsTest, AStoredTextThatIsNoValueIsLeftOutWithOneLine) {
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
