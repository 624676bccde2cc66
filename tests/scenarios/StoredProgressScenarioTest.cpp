// Stored progress as the game meets it at a start: values no play could have written are held
// to the nearest sound one with a log line each, and never reach past a table or hang the start.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptHarness.h"

using nlohmann::json;

namespace {

json gameFields(const json& dump) { return dump["components"]["GameCtrl"]; }

int linesStartingWith(const ScriptResult& r, const std::string& start) {
    const auto logs = r.logs();
    return static_cast<int>(std::count_if(logs.begin(), logs.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
}

struct StoredCase {
    const char* name;
    std::string stored;  // script lines before the load
    const char* field;
    int expected;
};

void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }

const StoredCase storedCases[] = {
    {"LevelBelowOne", "set-int level -3\n", "level", 1},
    {"LevelOfTheLargestInteger", "set-int level 2147483647\n", "level", 999},
    {"ExperienceBelowZero", "set-int experience -5\n", "experience", 0},
    {"MaxIdBelowZero", "set-int MaxID -1\n", "MaxID", 0},
    {"MaxIdPastTheHighestLevel", "set-int MaxID 49\n", "MaxID", 39},
    {"MaxIdOfTheLargestInteger", "set-int MaxID 2147483647\n", "MaxID", 39},
    {"TutorialStepBelowZero", "set-int level 9\nset-int isHelp -2\n", "isHelp", 0},
    {"TutorialStepPastTheSteps", "set-int level 9\nset-int isHelp 1000\n", "isHelp", 7},
};

class StoredValueTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredValueTest, FallsBackToTheNearestSoundValueWithOneLine) {
    const ScriptResult r = runScript(kJustLeft + GetParam().stored + "load 1\nframes 1\ndump GameCtrl\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(gameFields(r.lastDump())[GetParam().field], GetParam().expected);
    EXPECT_EQ(linesStartingWith(r, "stored "), 1);
}

INSTANTIATE_TEST_SUITE_P(Bounds, StoredValueTest, ::testing::ValuesIn(storedCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Such a level once meant one board step and one log line per level, for about an hour.
TEST(StoredProgress, AVeryHighLevelLoadsAtOnceWithTheWholeBoard) {
    const ScriptResult r = runScript(kJustLeft + "set-int level 2147483647\nload 1\nframes 1\ndump GameCtrl/LandingPoints\n");
    EXPECT_EQ(linesStartingWith(r, "AddPoints"), 23);   // levels 2 to 24, where the board stops growing
    int active = 0;
    for (const auto& p : r.lastDump()["children"]) active += p["active"].get<bool>();
    EXPECT_EQ(active, 24);
}

// Gift boxes are made from the highest level reached: from a stored 49 they were above 39 and
// opening one read past the output table.
TEST(StoredProgress, AGiftFromAnImpossibleHighestLevelHoldsALevelThatExists) {
    const ScriptResult r = runScript(kJustLeft + "set-int MaxID 49\nset-int Point_1 9\nset-int Point_2 9\nload 1\n"
                                     "drag GameCtrl/LandingPoints/Point1/Spinner GameCtrl/LandingPoints/Point2/Spinner\n"
                                     "wait 0.6\ntap GameCtrl/LandingPoints/Point8/GiftBox\nwait 4\n"
                                     "dump GameCtrl/LandingPoints/Point8\ndump GameCtrl\n");
    EXPECT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    const json* spinner = dumpChild(dumps[0]["dump"], "Spinner");
    ASSERT_NE(spinner, nullptr) << "the gift did not open into a spinner";
    EXPECT_EQ((*spinner)["components"]["SpinnerItem"]["ID"], 30);   // 39 - 9
    // Each has paid once: level 30 pays 5,940,000,000 every three seconds, the merged 10 5,000.
    EXPECT_EQ(gameFields(dumps[1]["dump"])["numCoin"], "5940005000");
    const json* coinText = dumpChild(dumps[1]["dump"], "CoinText");
    ASSERT_NE(coinText, nullptr);
    EXPECT_EQ((*coinText)["components"]["Label"]["text"], "5.94G");
}

} // namespace
