/*
 * Checks where app::ContentFolder::find looks for the game's content and in what order. The
 * fixture builds a temporary tree and looks after the environment variables; a test creates
 * content folders in it, points the variables there and compares both the folder found and the
 * list of places looked at. Tests add content between two lookups to show which place wins.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "spinyard/ContentFolder.h"

namespace fs = std::filesystem;

namespace {

// A temporary tree of prefixes; the environment variables the lookup reads are set for the
// test and put back after it.
class ContentFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's tree; the
        // removal clears what an earlier process with the same id left.
        root_ = fs::temp_directory_path() / ("content-folder-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        for (const char* name : {"SPINYARD_CONTENT_DIR", "XDG_DATA_DIRS"})
            if (const char* v = std::getenv(name)) saved_.emplace_back(name, v);
            else saved_.emplace_back(name, std::nullopt);
        ::unsetenv("SPINYARD_CONTENT_DIR");
    }
    // A variable that was not set before is stored as nullopt and unset again here, since setting
    // it to empty text would be a different state.
    void TearDown() override {
        for (const auto& [name, value] : saved_)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        fs::remove_all(root_);
    }
    // A folder that holds content.
    fs::path content(const std::string& relative) {
        // The "assets" subfolder is what makes a folder count as content; without it a place is
        // looked at and passed over.
        const fs::path folder = root_ / relative;
        fs::create_directories(folder / "assets");
        return folder;
    }
    fs::path root_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(ContentFolderTest, LooksBesideTheProgramThenInTheDataDirsInOrder) {
    // The program sits one level below the prefix, so the place beside it is
    // prefix/share/spinyard.
    const fs::path program = root_ / "prefix" / "games" / "spinyard";
    const fs::path second = content("second/spinyard");
    content("third/spinyard");
    ::setenv("XDG_DATA_DIRS", (root_ / "first").string().append(":relative/ignored:").append((root_ / "second").string())
                                  .append(":").append((root_ / "third").string()).c_str(), 1);
    auto search = app::ContentFolder::find(program);
    ASSERT_TRUE(search.found);
    EXPECT_EQ(*search.found, second);
    // The search stops at the first hit, so the third folder is missing from the list although it
    // holds content.
    const std::vector<fs::path> looked{root_ / "prefix/share/spinyard", root_ / "first/spinyard", second};
    EXPECT_EQ(search.looked, looked);   // the relative entry is no place to look

    const fs::path beside = content("prefix/share/spinyard");
    search = app::ContentFolder::find(program);
    ASSERT_TRUE(search.found);
    EXPECT_EQ(*search.found, beside);
}

TEST_F(ContentFolderTest, TheEnvironmentOverridesAndNothingFoundIsOneLine) {
    content("prefix/share/spinyard");
    const fs::path program = root_ / "prefix" / "bin" / "spinyard";
    ::setenv("SPINYARD_CONTENT_DIR", (root_ / "chosen").string().c_str(), 1);
    auto search = app::ContentFolder::find(program);
    EXPECT_FALSE(search.found);   // only the chosen folder counts, even when another has content
    // With the variable set, the line names that one folder and none of the usual places.
    EXPECT_EQ(app::ContentFolder::notFoundLine(search), "spinyard: no game content found; looked in " + (root_ / "chosen").string());

    const fs::path chosen = content("chosen");
    search = app::ContentFolder::find(program);
    ASSERT_TRUE(search.found);
    EXPECT_EQ(*search.found, chosen);
}

TEST_F(ContentFolderTest, AProgramInItsBuildFolderPlaysTheSourceTreesContent) {
    content("share/spinyard");
    ::setenv("XDG_DATA_DIRS", (root_ / "share").string().c_str(), 1);
    const auto search = app::ContentFolder::find(fs::path(SPINYARD_BINARY));
    ASSERT_TRUE(search.found);
    EXPECT_TRUE(fs::exists(*search.found / "assets" / "btnManager.json")) << search.found->string();
    // One place looked at means the source tree came before the data dir, which holds content here
    // too.
    EXPECT_EQ(search.looked.size(), 1u);
}

} // namespace
