#include <filesystem>
#include <fstream>
#include <random>

#include <gmock/gmock.h>

#include "platform/engine/Engine.h"
#include "shell/BadWordTest.h"
#include "shell/WordAutomaton.h"
#include "support/LogCapture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The plain answer every faster one must agree with: one pass over the list.
bool scanContains(const std::vector<std::string>& words, std::string_view text) {
    for (const auto& w : words)
        if (!w.empty() && text.find(w) != std::string_view::npos) return true;
    return false;
}

class BadWordFilter : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("spinyard-badword-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        engine.assets().setFolder(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void words(const std::string& text) { std::ofstream(folder / "BadWord.txt", std::ios::binary) << text; }

    std::filesystem::path folder;
    engine::Engine engine;
    LogCapture log;
};

TEST_F(BadWordFilter, SplitsAtTheThreeSeparatorsAndDropsWhatWouldMatchEverything) {
    struct Case {
        const char* text;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"赌博、fuck,骗子\nscam", {"赌博", "fuck", "骗子", "scam"}},
        {"a\nb\n", {"a", "b"}},                  // a trailing line feed adds no empty word
        {"", {}},                                 // an empty list has no empty word either
        {"a,,b、、\n\nc", {"a", "b", "c"}},       // adjacent separators
        {"a\r\nb\r\n", {"a", "b"}},               // Windows line ends
        {"\xE3\x80\x82x", {"\xE3\x80\x82x"}},     // "。" shares two bytes with "、" and is no separator
    };
    for (const Case& c : cases) EXPECT_THAT(BadWordTest::SplitWords(c.text), ElementsAreArray(c.entries)) << c.text;
}

TEST_F(BadWordFilter, ContainsAndEqualsAnswerOrdinallyAgainstTheAsset) {
    words("赌博、fuck,骗子\r\nscam\n");
    struct Case {
        const char* text;
        bool have;
        bool is;
    };
    const Case cases[] = {
        {"赌博", true, true},     {"来赌博吧", true, false}, {"scam", true, true},   {"a scam!", true, false},
        {"骗子", true, true},     {"Fuck", false, false},    {"fuc", false, false},  {"", false, false},
        {"你好世界", false, false}, {"scamfuck", true, false}, {"赌", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BadWordTest::HaveBadWord(engine, c.text), c.have) << c.text;
        EXPECT_EQ(BadWordTest::IsBadWord(engine, c.text), c.is) << c.text;
        EXPECT_EQ(BadWordTest::IsNotBadWord(engine, c.text), !c.is) << c.text;
    }
    EXPECT_THAT(BadWordTest::instance(engine)->BadWordList, ElementsAre("赌博", "fuck", "骗子", "scam"));
}

TEST_F(BadWordFilter, AnEmptyOrMissingListLetsEveryTextPass) {
    words("");
    EXPECT_FALSE(BadWordTest::HaveBadWord(engine, "anything"));
    EXPECT_FALSE(BadWordTest::IsBadWord(engine, ""));
    std::filesystem::remove(folder / "BadWord.txt");
    engine.destroy(BadWordTest::instance(engine)->object());
    engine.frame(0.016f);
    log.clear();
    EXPECT_FALSE(BadWordTest::HaveBadWord(engine, "anything"));
    EXPECT_TRUE(BadWordTest::IsNotBadWord(engine, "anything"));
    int missing = 0;
    for (const auto& l : log.lines()) missing += l.starts_with("asset missing: \"BadWord\"");
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(log.count("屏蔽词文件加载成功"), 0);
}

TEST_F(BadWordFilter, TheFirstCheckMakesOneLastingFilterAndLaterChecksReuseIt) {
    words("x");
    BadWordTest::HaveBadWord(engine, "a");
    EXPECT_THAT(log.lines(), ElementsAre("敏感词检测器不存在，创建敏感词检测器", "敏感词检测器已就绪", "没有加载屏蔽词文件",
                                         "屏蔽词文件加载成功", "没有加载屏蔽词列表", "屏蔽词列表加载成功"));
    log.clear();
    BadWordTest::IsBadWord(engine, "a");
    EXPECT_THAT(log.lines(), ElementsAre("敏感词检测器已创建", "已加载屏蔽词文件", "已加载屏蔽词列表"));
    engine::SceneObject& holder = BadWordTest::instance(engine)->object();
    EXPECT_EQ(holder.name(), "BadWordTestManager");
    EXPECT_TRUE(holder.survivesSceneChange());
    int filters = 0;
    for (const auto& r : engine.roots()) filters += r->name() == "BadWordTestManager";
    EXPECT_EQ(filters, 1);
}

TEST(WordAutomaton, AgreesWithThePlainScanOnRandomWordsAndTexts) {
    std::mt19937 random(7);
    const std::string alphabet[] = {"a", "b", "c", "赌", "博", "\xE3\x80"};
    auto randomText = [&](int length) {
        std::string s;
        for (int i = 0; i < length; ++i) s += alphabet[random() % std::size(alphabet)];
        return s;
    };
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> list;
        for (int i = 0, n = 1 + static_cast<int>(random() % 12); i < n; ++i) list.push_back(randomText(1 + random() % 4));
        const WordAutomaton automaton(list);
        for (int t = 0; t < 30; ++t) {
            const std::string text = randomText(static_cast<int>(random() % 16));
            ASSERT_EQ(automaton.containsAny(text), scanContains(list, text)) << text;
            ASSERT_EQ(automaton.contains(text), std::find(list.begin(), list.end(), text) != list.end()) << text;
        }
    }
}

} // namespace

namespace {

TEST(BadWordAsset, TheShippedListHasSeveralHundredChineseAndEnglishWords) {
    engine::Engine engine;
    const auto text = engine.assets().text(BadWordTest::kAssetName);
    ASSERT_TRUE(text.has_value());
    const auto list = BadWordTest::SplitWords(*text);
    EXPECT_GT(list.size(), 250u);
    EXPECT_TRUE(BadWordTest::HaveBadWord(engine, "来赌博吧"));
    EXPECT_TRUE(BadWordTest::HaveBadWord(engine, "what the fuck"));
    EXPECT_FALSE(BadWordTest::HaveBadWord(engine, "转转乐园真好玩"));
    EXPECT_FALSE(BadWordTest::HaveBadWord(engine, "Spinner level 12"));
}

} // namespace
