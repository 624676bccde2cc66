#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ScriptHarness.h"

using nlohmann::json;

namespace {

std::string repeat(const std::string& lines, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += lines;
    return out;
}

} // namespace

TEST(Decorations, TheBoardLightsBlinkEveryPointFourSecondsEachFromItsOwnPhase) {
    constexpr int kFrames = 60;
    constexpr float kStep = 1.0f / 60;
    const ScriptResult r = runScript(kJustLeft + "load 1\nframes 2\n" + repeat("dump GameCtrl/Lights\nframes 1\n", kFrames));
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), static_cast<std::size_t>(kFrames));
    const json& lights = dumps[0]["dump"]["children"];
    ASSERT_GE(lights.size(), 4u);
    std::set<int> phases;
    for (std::size_t i = 0; i < lights.size(); ++i) {
        const json& first = lights[i]["components"];
        const float aTime = first["LightItem"]["aTime"];
        ASSERT_FLOAT_EQ(aTime, 0.2f);
        float phase = first["LightItem"]["twinkleTime"];
        phases.insert(static_cast<int>(phase * 1000));
        bool lit = first["Sprite"]["enabled"];
        int changes = 0;
        // Each later frame follows from the first: lit in the second half of the period.
        for (int f = 1; f < kFrames; ++f) {
            phase += kStep;
            const bool litBefore = lit;
            if (phase > aTime) lit = true;
            if (phase > 2 * aTime) {
                phase = 0;
                lit = false;
            }
            const json& now = dumps[static_cast<std::size_t>(f)]["dump"]["children"][i]["components"];
            ASSERT_EQ(now["Sprite"]["enabled"].get<bool>(), lit) << lights[i]["name"] << " frame " << f;
            changes += lit != litBefore;
        }
        EXPECT_GE(changes, 4) << lights[i]["name"] << ": a second holds two and a half periods";
    }
    EXPECT_GT(phases.size(), lights.size() / 2) << "the lights start from different points of their period";
}

TEST(Decorations, TheStoreBadgeShowsOnlyWhenTheCheapestRowCostsLessThanTheBalance) {
    const struct {
        const char* balance;
        bool shown;
    } cases[] = {{"0", false}, {"999.99", false}, {"1000", false}, {"1000.01", true}, {"1001", true}};
    for (const auto& c : cases) {
        const ScriptResult r =
            runScript(kJustLeft + "set-str numCoin \"" + c.balance + "\"\nload 1\nframes 3\ndump GameCtrl/StoreBtn\n");
        EXPECT_EQ(dumpAt(r.lastDump(), "BangMark")["active"], c.shown) << c.balance;
    }
    // A purchase makes the row dearer (1150): the badge goes with the same balance.
    const ScriptResult bought = runScript(kJustLeft + "set-str numCoin \"2100\"\nload 1\nframes 3\ntap StoreBtn\n" +
                                          "tap GameCtrl/StoreWindow/GoodsList/GoodsScrollView/Goods_2/BuyBtn\nframes 3\n" +
                                          "tap GameCtrl/StoreWindow/CloseBtn\nframes 3\ndump GameCtrl/StoreBtn\n");
    EXPECT_FALSE(dumpAt(bought.lastDump(), "BangMark")["active"]);
}

TEST(Decorations, CubesFallIntoTheStartSceneAndGoAtTheirThirdContact) {
    // One cube about every two seconds, from the top; it bounces on the scene's colliders.
    const ScriptResult r = runScript("load 0\nwait 2.1\ndump \"UI Root\"\nwait 1.85\ndump \"UI Root\"\nwait 0.35\ndump \"UI Root\"\n");
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 3u);
    const auto cubes = [](const json& root) {
        std::vector<json> out;
        for (const auto& c : root["children"])
            if (c["name"] == "Cube") out.push_back(c);
        return out;
    };
    const auto made = cubes(dumps[0]["dump"]);
    ASSERT_EQ(made.size(), 1u);
    const float x = made[0]["pos"][0];
    EXPECT_GE(x, -330);
    EXPECT_LE(x, 329);
    EXPECT_EQ(x, static_cast<int>(x));
    EXPECT_GT(made[0]["pos"][1].get<float>(), 600.0f) << "made above the top edge";
    EXPECT_EQ(made[0]["components"]["RigidBody2D"]["drag"], 1.0);
    EXPECT_EQ(made[0]["components"]["CubeItem"]["CollideCount"], 0);

    const auto bounced = cubes(dumps[1]["dump"]);
    ASSERT_EQ(bounced.size(), 1u);
    EXPECT_EQ(bounced[0]["pos"][0], x);
    EXPECT_EQ(bounced[0]["components"]["CubeItem"]["CollideCount"], 2) << "two contacts survived";

    const auto later = cubes(dumps[2]["dump"]);
    ASSERT_EQ(later.size(), 1u) << "the first went at its third contact, well before 5 s; the second has come";
    EXPECT_NE(later[0]["pos"][0], x);
}

TEST(Decorations, TheGallerysButtonLogsEachClick) {
    const ScriptResult r = runScript("load 2\nframes 2\ntap Button\ntap Button\n");
    const auto logs = r.logs();
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "触发按钮点击事件。"), 2);
}

TEST(Decorations, TheTestSceneRunsItsPointsAndDropperWithoutAGameController) {
    const ScriptResult r = runScript(
        "set-int Point_1 2\nset-int Point_2 2\nset-int Point_3 0\nload 5\nframes 2\n"
        "drag TestGame/LandingPoints/Point1/Spinner TestGame/LandingPoints/Point2/Spinner\n"   // no merge here
        "drag TestGame/LandingPoints/Point1/Spinner TestGame/LandingPoints/Point4\n"           // a move
        "tap TestGame/LandingPoints/Point3/Box\n"
        "tap TestGame/boxCtrl/DropBtn\nwait 4\ndump TestGame\nquit\n");
    EXPECT_EQ(r.status, 0);
    const json& scene = r.lastDump();
    EXPECT_EQ(scene["components"]["TestGameCtrl"]["pointsCtrl"], 6);
    std::map<int, int> states;
    for (const auto& p : dumpAt(scene, "LandingPoints")["children"])
        states[p["components"]["PointItem"]["ID"]] = p["components"]["PointItem"]["isHaveItem"];
    EXPECT_EQ(states, (std::map<int, int>{{1, -1}, {2, 2}, {3, 1}, {4, 2}, {5, -1}, {6, -1}}));
    const auto logs = r.logs();
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "merge refused: no game controller in this scene"), 1);
    // The dropper stands still: its bar holds the tap's tenth, nothing drops, its hint shows.
    EXPECT_NEAR(dumpAt(scene, "boxCtrl/bg")["components"]["Slider"]["value"].get<float>(), 0.1f, 1e-4f);
    EXPECT_TRUE(dumpAt(scene, "boxCtrl/Hand")["components"]["Sprite"]["enabled"]);
}
