#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <unistd.h>

#include "ScriptHarness.h"

using nlohmann::json;

namespace {

const std::string kHelpBtn = "tap HelpView/View_1/HelpBtn\n";
// A box falls for half a second and the hand aims every half second.
const std::string kSettle = "wait 1.1\n";
const std::string kBuy = "tap GameCtrl/StoreWindow/GoodsList/GoodsScrollView/Goods_2/BuyBtn\n";

int step(const json& game) { return game["components"]["GameCtrl"]["isHelp"]; }
bool active(const json& game, std::string_view path) { return dumpAt(game, path)["active"]; }
bool handShown(const json& game) { return dumpAt(game, "HelpHand")["components"]["Sprite"]["enabled"]; }

std::pair<float, float> pos(const json& node) { return {node["pos"][0].get<float>(), node["pos"][1].get<float>()}; }
bool samePlace(const json& a, const json& b) {
    const auto [ax, ay] = pos(a);
    const auto [bx, by] = pos(b);
    return std::abs(ax - bx) < 0.5f && std::abs(ay - by) < 0.5f;
}
// The hand shows the object: its fingertip, up and left of the picture's centre, lies on it.
bool handOn(const json& game, std::string_view path) {
    const json &hand = dumpAt(game, "HelpHand"), &target = dumpAt(game, path);
    if (!target["components"].contains("Sprite")) return samePlace(hand, target);
    const auto [hx, hy] = pos(hand);
    const auto [tx, ty] = pos(target);
    const float halfWidth = target["components"]["Sprite"]["width"].get<float>() / 2,
                halfHeight = target["components"]["Sprite"]["height"].get<float>() / 2;
    return std::abs(hx - 13 - tx) <= halfWidth && std::abs(hy + 49 - ty) <= halfHeight;
}

// What lies on a dumped point: "Box", "Spinner" or nothing.
std::string itemOn(const json& game, int id) {
    const json& point = dumpAt(game, "LandingPoints/Point" + std::to_string(id));
    for (const auto& c : point["children"])
        if (c["name"] == "Box" || c["name"] == "Spinner") return c["name"];
    return "";
}
int boxCount(const json& game) {
    int n = 0;
    for (const auto& p : dumpAt(game, "LandingPoints")["children"])
        for (const auto& c : p["children"]) n += c["name"] == "Box";
    return n;
}

std::vector<json> gameDumps(const ScriptResult& r) {
    std::vector<json> out;
    for (const auto& line : r.withKey("dump"))
        if (line["dump"]["name"] == "GameCtrl") out.push_back(line["dump"]);
    return out;
}

class DataFolder {
public:
    explicit DataFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / ("spinyard-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        options_.session.dataFolder = path_;
    }
    ~DataFolder() { std::filesystem::remove_all(path_); }
    const app::ScriptRunner::Options& options() const { return options_; }

private:
    std::filesystem::path path_;
    app::ScriptRunner::Options options_;
};

} // namespace

TEST(Tutorial, ANewPlayerFollowsTheHandFromTheFirstBoxToTheStore) {
    DataFolder data("tutorial-walk");
    // A balance above 1000 is what sends the hand to the store once the merge is done.
    const ScriptResult r = runScript("set-str numCoin \"1500\"\nload 1\nframes 2\nsettings\ndump GameCtrl\n" +   //
                                         kHelpBtn + kSettle + "dump GameCtrl\n" +                                 // the first box
                                         "tap GameCtrl/LandingPoints/Point2/Box\n" + kSettle + "dump GameCtrl\n" +   // the second
                                         "tap GameCtrl/LandingPoints/Point3/Box\n" + kSettle + "dump GameCtrl\n" +   // the merge
                                         "drag GameCtrl/LandingPoints/Point2/Spinner GameCtrl/LandingPoints/Point3/Spinner\n" +
                                         "settings\n" + kSettle + "dump GameCtrl\n" +   // the store
                                         "tap StoreBtn\n" + kBuy + "frames 2\nsettings\ndump GameCtrl\n",
                                     data.options());
    ASSERT_EQ(r.status, 0);
    const auto dumps = gameDumps(r);
    const auto settings = r.withKey("settings");
    ASSERT_EQ(dumps.size(), 6u);
    ASSERT_EQ(settings.size(), 3u);

    const json& welcome = dumps[0];
    EXPECT_EQ(settings[0]["settings"]["isHelp"], 2) << "stored at once";
    EXPECT_EQ(step(welcome), 2);
    EXPECT_TRUE(active(welcome, "HelpView/View_1"));
    EXPECT_TRUE(handShown(welcome));
    EXPECT_TRUE(handOn(welcome, "HelpView/View_1/HelpBtn"));

    const json& firstBox = dumps[1];
    EXPECT_FALSE(active(firstBox, "HelpView/View_1"));
    EXPECT_TRUE(active(firstBox, "HelpView/View_2"));
    EXPECT_EQ(itemOn(firstBox, 2), "Box");
    EXPECT_EQ(dumpAt(firstBox, "LandingPoints/Point2/Box")["components"]["BoxItem"]["spinnerLevel"], 1);
    EXPECT_EQ(boxCount(firstBox), 1);
    EXPECT_TRUE(handShown(firstBox));
    EXPECT_TRUE(handOn(firstBox, "LandingPoints/Point2"));

    const json& secondBox = dumps[2];
    EXPECT_EQ(step(secondBox), 3);
    EXPECT_EQ(itemOn(secondBox, 2), "Spinner");
    EXPECT_EQ(itemOn(secondBox, 3), "Box");
    EXPECT_FALSE(active(secondBox, "HelpView/View_2"));
    EXPECT_TRUE(active(secondBox, "HelpView/View_3"));
    EXPECT_TRUE(handShown(secondBox));
    EXPECT_TRUE(handOn(secondBox, "LandingPoints/Point3"));

    const json& merge = dumps[3];
    EXPECT_EQ(step(merge), 4);
    EXPECT_FALSE(active(merge, "HelpView/View_3"));
    EXPECT_TRUE(active(merge, "HelpView/View_4"));
    EXPECT_EQ(itemOn(merge, 3), "Spinner");

    const json& store = dumps[4];
    EXPECT_EQ(settings[1]["settings"]["isHelp"], 5) << "stored at once";
    EXPECT_EQ(step(store), 5);
    EXPECT_FALSE(active(store, "HelpView/View_4"));
    EXPECT_TRUE(handShown(store));
    EXPECT_TRUE(handOn(store, "StoreBtn"));

    const json& done = dumps[5];
    EXPECT_EQ(step(done), 0);
    EXPECT_EQ(settings[2]["settings"]["isHelp"], 0);
    EXPECT_EQ(dumpChild(done, "HelpHand"), nullptr) << "the hand is gone";

    // For good: the next start has no tutorial and no hand.
    const ScriptResult again = runScript("load 1\nframes 2\ndump GameCtrl\n", data.options());
    EXPECT_EQ(step(again.lastDump()), 0);
    EXPECT_EQ(dumpChild(again.lastDump(), "HelpHand"), nullptr);
    EXPECT_FALSE(active(again.lastDump(), "HelpView/View_1"));
}

TEST(Tutorial, APlayerWhoQuitsMidwayComesBackAtTheStoredStep) {
    const struct {
        const char* name;
        std::string before;   // what the first run does before it quits
        int step;
        const char* panel;    // the one panel shown again
        const char* handOn;
    } cases[] = {
        {"before the first box", "", 2, "View_1", "HelpView/View_1/HelpBtn"},
        {"with the first box taken", kHelpBtn + kSettle, 2, "View_2", "LandingPoints/Point2"},
        {"at the second box", kHelpBtn + kSettle + "tap GameCtrl/LandingPoints/Point2/Box\n" + kSettle, 3, "View_3",
         "LandingPoints/Point3"},
    };
    for (const auto& c : cases) {
        DataFolder data("tutorial-resume");
        runScript("load 1\nframes 2\n" + c.before + "quit\n", data.options());
        const ScriptResult r = runScript("load 1\nwait 0.6\ndump GameCtrl\n", data.options());
        const json& game = r.lastDump();
        EXPECT_EQ(step(game), c.step) << c.name;
        for (const char* panel : {"View_1", "View_2", "View_3", "View_4"})
            EXPECT_EQ(active(game, std::string("HelpView/") + panel), std::string(panel) == c.panel) << c.name << panel;
        EXPECT_TRUE(handShown(game)) << c.name;
        EXPECT_TRUE(handOn(game, c.handOn)) << c.name;
        EXPECT_EQ(boxCount(game), c.step == 3 || std::string(c.panel) == "View_2" ? 1 : 0) << c.name;
    }
}

TEST(Tutorial, TheBoxStepsHoldTheDropperBackAndShowItsHintOnlyOutsideThem) {
    for (int help = 0; help <= 6; ++help) {
        const ScriptResult r = runScript(kJustLeft + "set-int isHelp " + std::to_string(help) +
                                         "\nload 1\nwait 3.5\ndump GameCtrl/boxCtrl\ntap GameCtrl/boxCtrl/DropBtn\ndump GameCtrl/boxCtrl\n");
        const auto dumps = r.withKey("dump");
        ASSERT_EQ(dumps.size(), 2u) << help;
        const bool boxStep = help >= 1 && help <= 4;
        const float before = dumpAt(dumps[0]["dump"], "bg")["components"]["Slider"]["value"];
        const float after = dumpAt(dumps[1]["dump"], "bg")["components"]["Slider"]["value"];
        EXPECT_EQ(before > 0.3f, !boxStep) << "fills by time, step " << help;
        EXPECT_EQ(before == 0.0f, boxStep) << "step " << help;
        EXPECT_NEAR(after - before, 0.1f, 0.02f) << "a tap fills it at every step, step " << help;
        const bool hint = dumpAt(dumps[0]["dump"], "Hand")["components"]["Sprite"]["enabled"];
        EXPECT_EQ(hint, help == 0 || help == 5 || help == 6) << "step " << help;
    }
}

TEST(Tutorial, TheHandSlidesBetweenTwoLevelOneSpinnersOnly) {
    const struct {
        const char* name;
        std::string board;
        bool slides;
    } cases[] = {
        {"one level-1 spinner", "set-int Point_1 1\nset-int Point_4 2\n", false},
        {"two level-1 spinners", "set-int Point_1 1\nset-int Point_4 2\nset-int Point_5 1\n", true},
        {"three: the first two in board order", "set-int Point_1 1\nset-int Point_5 1\nset-int Point_6 1\n", true},
    };
    for (const auto& c : cases) {
        const ScriptResult r = runScript(kJustLeft + "set-int isHelp 4\n" + c.board +
                                         "load 1\nwait 0.6\ndump GameCtrl\nwait 0.3\ndump GameCtrl\nwait 0.3\ndump GameCtrl\n");
        const auto dumps = gameDumps(r);
        ASSERT_EQ(dumps.size(), 3u) << c.name;
        const json& slide = dumpAt(dumps[0], "HelpHand")["components"]["TweenPosition"];
        EXPECT_EQ(slide["enabled"], c.slides) << c.name;
        EXPECT_EQ(handShown(dumps[0]), c.slides) << c.name;
        const auto [x0, y0] = pos(dumpAt(dumps[0], "HelpHand"));
        const auto [x1, y1] = pos(dumpAt(dumps[1], "HelpHand"));
        const auto [x2, y2] = pos(dumpAt(dumps[2], "HelpHand"));
        if (!c.slides) {
            // Where the scene put it: it has not moved.
            EXPECT_TRUE(x0 == x1 && x1 == x2 && y0 == y1 && y1 == y2) << c.name;
            continue;
        }
        EXPECT_FALSE(x0 == x1 && y0 == y1) << c.name;
        // Always on the line from the second level-1 spinner (Point5) to the first (Point1).
        const auto [ax, ay] = pos(dumpAt(dumps[0], "LandingPoints/Point1"));
        const auto [bx, by] = pos(dumpAt(dumps[0], "LandingPoints/Point5"));
        for (const auto& [x, y] : {std::pair{x0, y0}, std::pair{x1, y1}, std::pair{x2, y2}}) {
            const float cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
            EXPECT_NEAR(cross, 0.0f, 1.0f) << c.name;
            EXPECT_GE(x, std::min(ax, bx) - 0.5f) << c.name;
            EXPECT_LE(x, std::max(ax, bx) + 0.5f) << c.name;
        }
    }
}

TEST(Tutorial, TheHandPointsAtWhatTheStepWantsTouchedOrStaysPut) {
    const struct {
        int step;
        const char* balance;
        const char* target;   // nullptr: hidden, where the scene put it
    } cases[] = {
        {1, "0", "boxCtrl"},
        {5, "1000", nullptr},
        {5, "1000.01", "StoreBtn"},
        {5, "999999", "StoreBtn"},
        {6, "5000", nullptr},   // the store is closed: no buy button to point at
        {7, "5000", nullptr},
    };
    for (const auto& c : cases) {
        const std::string name = "step " + std::to_string(c.step) + ", " + c.balance;
        const ScriptResult r = runScript(kJustLeft + "set-int isHelp " + std::to_string(c.step) + "\nset-str numCoin \"" +
                                         c.balance + "\"\nload 1\nframes 2\ndump GameCtrl\nwait 0.6\ndump GameCtrl\n");
        const auto dumps = gameDumps(r);
        ASSERT_EQ(dumps.size(), 2u) << name;
        const json& game = dumps[1];
        EXPECT_EQ(handShown(game), c.target != nullptr) << name;
        if (c.target)
            EXPECT_TRUE(handOn(game, c.target)) << name;
        else
            EXPECT_TRUE(samePlace(dumpAt(dumps[0], "HelpHand"), dumpAt(game, "HelpHand"))) << name;
        EXPECT_FALSE(active(game, "HelpView/View_1")) << name;
    }
}

TEST(Tutorial, ATutorialBoxNeverLandsOnATakenPoint) {
    std::string fullBoard;
    for (const int id : {1, 2, 3, 4, 5, 6, 8}) fullBoard += "set-int Point_" + std::to_string(id) + " 3\n";
    const struct {
        const char* name;
        std::string settings;
        std::string actions;
        int keptSpinner;   // the point whose spinner must stay
        int boxes;
    } cases[] = {
        {"the first box on a taken second point", "set-int isHelp 2\nset-int Point_2 3\n", kHelpBtn, 2, 1},
        {"the second box on a taken third point", "set-int isHelp 2\nset-int Point_3 3\n",
         kHelpBtn + kSettle + "tap GameCtrl/LandingPoints/Point2/Box\n", 3, 1},
        {"no free point at all", "set-int isHelp 2\n" + fullBoard, kHelpBtn, 2, 0},
    };
    for (const auto& c : cases) {
        const ScriptResult r =
            runScript("clock \"2026-06-01 12:00:00\"\nset-str leaveTime \"2026-06-01 12:00:00\"\n" + c.settings + "load 1\nframes 2\n" +
                      c.actions + kSettle + "dump GameCtrl\n");
        const json& game = r.lastDump();
        EXPECT_EQ(itemOn(game, c.keptSpinner), "Spinner") << c.name;
        EXPECT_EQ(dumpAt(game, "LandingPoints/Point" + std::to_string(c.keptSpinner))["components"]["PointItem"]["isHaveItem"], 3)
            << c.name;
        EXPECT_EQ(boxCount(game), c.boxes) << c.name;
        const auto logs = r.logs();
        EXPECT_EQ(std::count(logs.begin(), logs.end(), "no free point for the tutorial's box"), c.boxes == 0 ? 1 : 0) << c.name;
        if (c.boxes == 1) {
            EXPECT_TRUE(handShown(game)) << c.name;
        }
    }
}

TEST(Tutorial, ClosingAPanelLogsItsActiveFlag) {
    const ScriptResult r = runScript(kJustLeft + "load 1\nframes 2\ntap StoreBtn\n" + kBuy + "frames 2\ntap SorryView/CloseBtn\nframes 2\ndump GameCtrl\n");
    const auto logs = r.logs();
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "CloseFalse"), 1);
    EXPECT_FALSE(active(r.lastDump(), "SorryView"));
}

TEST(Tutorial, OpeningTheStoreWithMoreThanAThousandEndsTheMergeStepAndTheSlide) {
    const struct {
        const char* balance;
        int stepAfter;
    } cases[] = {{"1000", 4}, {"1500", 5}};
    for (const auto& c : cases) {
        const ScriptResult r = runScript(kJustLeft + "set-int isHelp 4\nset-int Point_1 1\nset-int Point_5 1\nset-str numCoin \"" + c.balance +
                                         "\"\nload 1\nwait 0.6\ntap StoreBtn\ntap GameCtrl/StoreWindow/CloseBtn\nwait 1.2\ndump GameCtrl\n");
        const json& game = r.lastDump();
        EXPECT_EQ(step(game), c.stepAfter) << c.balance;
        const bool stillSliding = c.stepAfter == 4;
        EXPECT_EQ(dumpAt(game, "HelpHand")["components"]["TweenPosition"]["enabled"], stillSliding) << c.balance;
        // Past the merge step the hand rests on the store button instead of sliding off it.
        if (!stillSliding) {
            EXPECT_TRUE(handOn(game, "StoreBtn")) << c.balance;
        }
    }
}
