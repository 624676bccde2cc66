#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "EngineTestSupport.h"
#include "platform/engine/Assets.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class EngineAssets : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("spinyard-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        write("btnManager.json", R"({"groups":[]})");
        write("BadWord.txt", "word1\nword2\n");
        write("Both.json", "json wins");
        write("Both.txt", "txt loses");
        assets.setFolder(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void write(const char* name, const char* text) { std::ofstream(folder / name, std::ios::binary) << text; }

    std::filesystem::path folder;
    engine::Assets assets;
    LogCapture log;
};

TEST_F(EngineAssets, LoadsTextByNameFromJsonOrTxt) {
    EXPECT_EQ(assets.text("btnManager"), R"({"groups":[]})");
    EXPECT_EQ(assets.text("BadWord"), "word1\nword2\n");
    EXPECT_EQ(assets.text("Both"), "json wins");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(EngineAssets, MissingOrUnsafeNameGivesNothingAndOneLine) {
    write("secret.txt", "outside");
    for (const char* name : {"Nope", "", "../secret", "sub/BadWord", "..", "a\\b"}) {
        log.lines.clear();
        EXPECT_EQ(assets.text(name), std::nullopt) << name;
        EXPECT_EQ(log.lines.size(), 1u) << name;
    }
    log.lines.clear();
    assets.text("Nope");
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("asset missing: \"Nope\"")));
}

class CountingSink final : public engine::LogSink {
public:
    void write(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

TEST(EngineLog, EveryAttachedSinkGetsEveryLineUntilRemoved) {
    CountingSink first, second;
    engine::Log::addSink(first);
    {
        LogCapture scoped;
        engine::Log::addSink(second);
        engine::Log::line("one");
        engine::Log::removeSink(second);
        engine::Log::line("二");
        EXPECT_THAT(scoped.lines, ElementsAre("one", "二"));
    }
    engine::Log::line("three");
    engine::Log::removeSink(first);
    engine::Log::line("unheard");
    EXPECT_THAT(first.lines, ElementsAre("one", "二", "three"));
    EXPECT_THAT(second.lines, ElementsAre("one"));
}

} // namespace
} // namespace enginetest
