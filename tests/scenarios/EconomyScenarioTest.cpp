#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <unistd.h>

#include "ScriptHarness.h"
#include "coin/CoinAmount.h"
#include "game/GameCtrl.h"
#include "game/GoodsCtrl.h"
#include "game/GoodsItem.h"
#include "platform/engine/Clock.h"
#include "platform/host/ScriptHost.h"
#include "platform/settings/StoredSettings.h"
#include "platform/widgets/Label.h"
#include "spinyard/GameSession.h"

using nlohmann::json;

namespace {

const char* const kRows = "GameCtrl/StoreWindow/GoodsList/GoodsScrollView";
const std::string kReward = "message Orv_RewardManager RewardCallBack \"\"\n";
const engine::LocalDateTime kNow{2026, 6, 1, 12, 0, 0};

CoinAmount coins(const json& text) { return *CoinAmount::parse(text.get<std::string>()); }
json gameFields(const json& dump) { return dump["components"]["GameCtrl"]; }

std::string text(const json& node) { return node["components"]["Label"]["text"]; }

int count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}
int countStarting(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// The boxes on a dumped board: template name and level inside.
using Boxes = std::multiset<std::pair<std::string, int>>;
Boxes boxesOn(const json& board) {
    Boxes found;
    for (const auto& point : board["children"])
        for (const auto& c : point["children"])
            if (c["name"] == "Box" || c["name"] == "GiftBox") found.emplace(c["name"], c["components"]["BoxItem"]["spinnerLevel"]);
    return found;
}
Boxes boxes(std::initializer_list<std::pair<int, int>> ordinaryAndCount, std::initializer_list<int> gifts = {}) {
    Boxes b;
    for (const auto& [level, n] : ordinaryAndCount)
        for (int i = 0; i < n; ++i) b.emplace("Box", level);
    for (int level : gifts) b.emplace("GiftBox", level);
    return b;
}

// Script lines setting the clock to kNow and the moment of leaving `seconds` before it.
std::string awayFor(int64_t seconds) {
    const auto left = engine::LocalDateTime::fromSecondsSinceEpoch(kNow.secondsSinceEpoch() - seconds);
    return "clock \"" + kNow.toString() + "\"\nset-str leaveTime \"" + left.toString() + "\"\n" + kPastTutorial;
}

// The rows of a dumped store, by level.
std::map<int, const json*> rowsByLevel(const json& rows) {
    std::map<int, const json*> out;
    for (const auto& row : rows["children"]) out[row["components"]["GoodsItem"]["ID"]] = &row;
    return out;
}
std::vector<int> offeredLevels(const json& rows) {
    std::vector<int> levels;
    for (const auto& row : rows["children"])
        if (row["components"]["GoodsItem"]["isAD"]) levels.push_back(row["components"]["GoodsItem"]["ID"]);
    return levels;
}

// A game driven from code, for what no tap can reach and for many openings in one run.
struct Session {
    app::GameSession game;
    explicit Session(uint64_t seed) : game({.seed = seed, .host = app::GameSession::HostKind::Script}) {}
    void start() {
        game.engine().scenes().loadNow(1);
        run(0.6f);
    }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) game.frame(1.0f / 60);
    }
    GameCtrl& ctrl() { return *GameCtrl::find(game.engine()); }
    engine::SceneObject& child(const char* path) { return *ctrl().object().child(path); }
};

} // namespace

// ---------------------------------------------------------------- store

TEST(Store, AFirstStartOpensOnlyTheLevelTwoRowAtAThousand) {
    const ScriptResult r = runScript(kJustLeft + "load 1\ntap StoreBtn\ndump " + kRows + "\n");
    const json& rows = r.lastDump();
    ASSERT_EQ(rows["children"].size(), 39u);
    for (std::size_t k = 0; k < 39; ++k) {
        const json& row = rows["children"][k];
        const int level = static_cast<int>(k) + 2;
        const bool open = level == 2;
        EXPECT_EQ(row["name"], "Goods_" + std::to_string(level));
        EXPECT_EQ(row["components"]["GoodsItem"]["isLock"], !open) << level;
        for (const char* shownWhenOpen : {"spinner", "price", "BuyBtn"}) EXPECT_EQ(dumpAt(row, shownWhenOpen)["active"], open) << level << shownWhenOpen;
        for (const char* shownWhenLocked : {"grybox", "lock"}) EXPECT_EQ(dumpAt(row, shownWhenLocked)["active"], !open) << level << shownWhenLocked;
        EXPECT_FALSE(dumpAt(row, "free")["active"]) << level;
        EXPECT_EQ(dumpAt(row, "free")["tag"], "Free");
        EXPECT_EQ(dumpAt(row, "BuyBtn")["tag"], "BuyBtn");
    }
    EXPECT_EQ(text(dumpAt(rows["children"][0], "price")), "1000.00");
    EXPECT_EQ(dumpAt(rows["children"][0], "spinner")["components"]["Sprite"]["spriteName"], "Spinner_2");
}

TEST(Store, ARowOpensOnceTheHighestLevelIsFourAboveIt) {
    const struct {
        int maxId, level;
        bool locked;
    } cases[] = {{6, 3, true}, {7, 3, false}, {7, 4, true}, {20, 16, false}, {20, 17, true}, {39, 35, false}, {39, 40, true}};
    for (const auto& c : cases) {
        const ScriptResult r = runScript(kJustLeft + "set-int MaxID " + std::to_string(c.maxId) + "\nload 1\nframes 1\ndump " + kRows + "\n");
        const json& row = *rowsByLevel(r.lastDump()).at(c.level);
        EXPECT_EQ(row["components"]["GoodsItem"]["isLock"], c.locked) << "MaxID " << c.maxId << ", level " << c.level;
    }
}

TEST(Store, PricesFollowTheStoredCountAndEachPurchaseRaisesThem) {
    const struct {
        const char* name;
        std::string stored;
        const char* balance;
        int purchases;
        const char* shown;
        const char* price;
        int buyNum;
        const char* left;
        int complaints;
    } cases[] = {
        {"no purchase yet", "", "0", 0, "1000.00", "1000", 0, "0", 0},
        {"a balance equal to the price", "", "1000", 1, "1.50K", "1500", 1, "0", 0},
        {"two purchases in one run", "", "2500", 2, "1.73K", "1725.00", 2, "0", 0},
        // A restart prices the row as far as the run had taken it.
        {"one purchase stored", "set-int BuyNum_2 1\n", "0", 0, "1.50K", "1500", 1, "0", 0},
        {"two purchases stored", "set-int BuyNum_2 2\n", "0", 0, "1.73K", "1725.00", 2, "0", 0},
        {"three purchases stored", "set-int BuyNum_2 3\n", "0", 0, "1.98K", "1983.7500", 3, "0", 0},
        {"a stored count and one more purchase", "set-int BuyNum_2 2\n", "1725", 1, "1.98K", "1983.7500", 3, "0", 0},
        {"a negative stored count", "set-int BuyNum_2 -3\n", "0", 0, "1000.00", "1000", 0, "0", 1},
        {"a count no price can follow", "set-int BuyNum_2 100000\n", "0", 0, "1000.00", "1000", 0, "0", 1},
    };
    for (const auto& c : cases) {
        std::string script = kJustLeft + c.stored + "set-str numCoin \"" + c.balance + "\"\nload 1\ntap StoreBtn\n";
        for (int i = 0; i < c.purchases; ++i) script += "tap Goods_2/BuyBtn\n";
        script += "settings\ndump Goods_2\nwait 0.6\ndump GameCtrl\n";
        const ScriptResult r = runScript(script);
        const auto dumps = r.withKey("dump");
        ASSERT_EQ(dumps.size(), 2u) << c.name;
        const json& row = dumps[0]["dump"];
        const json& game = dumps[1]["dump"];
        EXPECT_EQ(text(dumpAt(row, "price")), c.shown) << c.name;
        EXPECT_EQ(row["components"]["GoodsItem"]["price"], c.price) << c.name;
        EXPECT_EQ(row["components"]["GoodsItem"]["BuyNum"], c.buyNum) << c.name;
        EXPECT_EQ(coins(gameFields(game)["numCoin"]), *CoinAmount::parse(c.left)) << c.name;
        EXPECT_EQ(boxesOn(dumpAt(game, "LandingPoints")), boxes({{2, c.purchases}})) << c.name;
        EXPECT_EQ(countStarting(r.logs(), "stored BuyNum_2"), c.complaints) << c.name;
        EXPECT_TRUE(dumpAt(game, "StoreWindow")["active"]) << c.name;
        EXPECT_FALSE(dumpAt(game, "SorryView")["active"]) << c.name;
        if (c.purchases == 0) continue;
        // Both are stored with the purchase, before any save.
        const json stored = r.lastSettings();
        EXPECT_EQ(stored["BuyNum_2"], c.buyNum) << c.name;
        EXPECT_EQ(coins(stored["numCoin"]), *CoinAmount::parse(c.left)) << c.name;
        EXPECT_EQ(countStarting(r.logs(), "金币" + std::string(c.balance) + "商品价格"), 1) << c.name;
        // Each purchase line names the point that got its box.
        int named = 0;
        const std::string pointMark = "点";
        for (const std::string& line : r.logs()) {
            const auto mark = line.rfind(pointMark);
            if (line.rfind("金币", 0) != 0 || mark == std::string::npos) continue;
            ++named;
            EXPECT_EQ(countChildren(dumpAt(game, "LandingPoints/" + line.substr(mark + pointMark.size())), "Box"), 1) << line;
        }
        EXPECT_EQ(named, c.purchases) << c.name;
    }
}

TEST(Store, APurchaseThatCannotBeMadeShowsTheSorryViewAndChargesNothing) {
    const struct {
        const char* name;
        std::string board;
        const char* balance;
    } cases[] = {
        {"too few coins", "set-int Point_1 1\n", "990"},
        {"a full board", "set-int Point_1 1\nset-int Point_2 1\nset-int Point_3 1\nset-int Point_4 1\nset-int Point_5 1\n"
                         "set-int Point_6 1\nset-int Point_8 1\n",
         "5000"},
    };
    for (const auto& c : cases) {
        // The spinners pay first, so the balance in play differs from the stored one.
        const ScriptResult r = runScript(kJustLeft + c.board + "set-str numCoin \"" + c.balance +
                                         "\"\nload 1\nwait 3.2\ntap StoreBtn\ndump GameCtrl\ntap Goods_2/BuyBtn\nsettings\ndump GameCtrl\n");
        const auto dumps = r.withKey("dump");
        ASSERT_EQ(dumps.size(), 2u) << c.name;
        const json& before = dumps[0]["dump"];
        const json& after = dumps[1]["dump"];
        EXPECT_NE(coins(gameFields(before)["numCoin"]), *CoinAmount::parse(c.balance)) << c.name;
        EXPECT_EQ(coins(gameFields(after)["numCoin"]), coins(gameFields(before)["numCoin"])) << c.name;
        EXPECT_EQ(coins(r.lastSettings()["numCoin"]), coins(gameFields(after)["numCoin"])) << c.name;
        EXPECT_FALSE(r.lastSettings().contains("BuyNum_2")) << c.name;
        EXPECT_TRUE(dumpAt(after, "SorryView")["active"]) << c.name;
        EXPECT_FALSE(dumpAt(after, "StoreWindow")["active"]) << c.name;
        EXPECT_TRUE(boxesOn(dumpAt(after, "LandingPoints")).empty()) << c.name;
        EXPECT_EQ(text(dumpAt(after, "StoreWindow/GoodsList/GoodsScrollView/Goods_2/price")), "1000.00") << c.name;
    }
}

TEST(Store, OpeningAsksForThePauseAdHidesTheOfflineWindowAndShowsTheBalance) {
    Session s(1);
    s.game.engine().clock().set({2026, 6, 1, 12, 0, 0}, 0);
    s.game.store().setString("leaveTime", "2026-06-01 09:00:00");
    s.game.store().setInt("Point_1", 2);
    s.game.store().setString("numCoin", "12345");
    s.start();
    ASSERT_TRUE(s.child("Gain/GainWindow").activeSelf());
    s.game.scriptHost()->clearCalls();
    s.ctrl().OpenStore();
    s.run(0.1f);
    ASSERT_EQ(s.game.scriptHost()->calls().size(), 1u);
    EXPECT_EQ(s.game.scriptHost()->calls()[0].method, "ShowADOnPause");
    EXPECT_FALSE(s.child("Gain/GainWindow").activeSelf());
    EXPECT_TRUE(s.child("StoreWindow").activeSelf());
    EXPECT_TRUE(s.ctrl().isOpenStore);
    const auto balance = [&] { return s.child("StoreWindow/StoreCoinText").getComponent<widgets::Label>()->text(); };
    EXPECT_EQ(balance(), "12.35K");
    s.ctrl().numCoin = CoinAmount(250);   // the store's label follows the balance each frame
    s.run(0.05f);
    EXPECT_EQ(balance(), "250.00");
    s.ctrl().CloseStore();
    EXPECT_FALSE(s.ctrl().isOpenStore);
    EXPECT_FALSE(s.child("StoreWindow").activeSelf());
}

TEST(Store, EachOpeningChoosesTheFreeOfferOnlyWhileNoneIsOut) {
    const struct {
        int maxId;
        int linesPerOpening;
        std::set<int> offered;   // levels the offer may go to
        bool shown;
    } cases[] = {
        {5, 0, {2}, false}, {6, 39, {2}, true}, {7, 39, {3}, true}, {8, 39, {4}, true}, {12, 39, {5, 6, 7, 8}, true},
    };
    for (const auto& c : cases) {
        const ScriptResult r = runScript(kJustLeft + "set-int MaxID " + std::to_string(c.maxId) + "\nload 1\n" +
                                         "tap StoreBtn\ndump " + kRows + "\ntap CloseBtn\ntap StoreBtn\ndump " + kRows + "\n");
        const auto dumps = r.withKey("dump");
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_EQ(count(r.logs(), "===isGoodsADFalse"), 2 * c.linesPerOpening) << c.maxId;
        const auto first = offeredLevels(dumps[0]["dump"]), second = offeredLevels(dumps[1]["dump"]);
        ASSERT_EQ(first.size(), 1u) << c.maxId;
        EXPECT_TRUE(c.offered.count(first[0])) << c.maxId << ": level " << first[0];
        EXPECT_EQ(second, first) << c.maxId;   // the second opening keeps the marked row
        EXPECT_EQ(dumpAt(*rowsByLevel(dumps[1]["dump"]).at(first[0]), "free")["active"], c.shown) << c.maxId;
        EXPECT_EQ(countStarting(r.logs(), "sss"), c.maxId >= 6 ? 1 : 0) << c.maxId;
        if (c.maxId >= 6) {
            EXPECT_EQ(count(r.logs(), "sss" + std::to_string(first[0] - 2)), 1) << c.maxId;
        }
    }
}

TEST(Store, FromLevelNineTheOfferFallsFourToSevenLevelsBelowTheTop) {
    Session s(7);
    s.game.engine().clock().set({2026, 6, 1, 12, 0, 0}, 0);
    s.game.store().setString("leaveTime", "2026-06-01 12:00:00");
    s.game.store().setInt("MaxID", 12);
    s.start();
    GoodsCtrl& store = *s.ctrl().goodsCtrl;
    std::map<int, int> offers;
    constexpr int kOpenings = 4000;
    for (int i = 0; i < kOpenings; ++i) {
        s.ctrl().OpenStore();
        int marked = 0;
        for (int level = 2; level <= 40; ++level)
            if (GoodsItem* row = store.row(level); row->isAD) {
                ++offers[level];
                ++marked;
                row->isAD = false;   // what claiming the offer does
            }
        ASSERT_EQ(marked, 1);
        s.ctrl().OpenGoodsAD();   // and what its pause ends with
        s.ctrl().CloseStore();
    }
    const std::map<int, double> shares{{8, 0.11}, {7, 0.30}, {6, 0.30}, {5, 0.29}};
    for (const auto& [level, n] : offers) {
        ASSERT_TRUE(shares.count(level)) << level;
        EXPECT_NEAR(static_cast<double>(n) / kOpenings, shares.at(level), 0.025) << level;
    }
}

TEST(Store, TheFreeOfferGivesItsSpinnerWithoutChargeWhenTheVideoRewards) {
    const struct {
        const char* name;
        std::string beforeReward;
    } cases[] = {{"with the store open", ""}, {"after the store was closed", "tap CloseBtn\n"}};
    for (const auto& c : cases) {
        const ScriptResult r = runScript(kJustLeft + "set-int MaxID 7\nset-str numCoin \"50\"\nload 1\ntap StoreBtn\n" +
                                         "tap Goods_3/free\nwait 1\ndump GameCtrl\n" + c.beforeReward + kReward +
                                         "wait 0.6\nsettings\ndump GameCtrl\nwait 179\ndump GameCtrl\nwait 1\ndump GameCtrl\n" +
                                         "tap CloseBtn\ntap StoreBtn\ndump " + kRows + "\n");
        const auto dumps = r.withKey("dump");
        ASSERT_EQ(dumps.size(), 5u) << c.name;
        const auto calls = r.withKey("host");
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[1]["host"], "ShowVideo") << c.name;
        EXPECT_EQ(calls[1]["args"], json::array({"Orv_RewardManager", "RewardCallBack", ""})) << c.name;

        const json& waiting = dumps[0]["dump"];
        EXPECT_TRUE(boxesOn(dumpAt(waiting, "LandingPoints")).empty()) << c.name;
        EXPECT_TRUE(dumpAt(waiting, "StoreWindow/GoodsList/GoodsScrollView/Goods_3")["components"]["GoodsItem"]["isAD"]) << c.name;

        const json& rewarded = dumps[1]["dump"];
        EXPECT_EQ(boxesOn(dumpAt(rewarded, "LandingPoints")), boxes({{3, 1}})) << c.name;
        EXPECT_EQ(coins(gameFields(rewarded)["numCoin"]), CoinAmount(50)) << c.name;
        EXPECT_FALSE(dumpAt(rewarded, "StoreWindow/GoodsList/GoodsScrollView/Goods_3")["components"]["GoodsItem"]["isAD"]) << c.name;
        EXPECT_FALSE(r.lastSettings().contains("BuyNum_3")) << c.name;
        EXPECT_EQ(count(r.logs(), "isGoodsADFalse"), 1) << c.name;
        EXPECT_FALSE(dumpAt(rewarded, "SorryView")["active"]) << c.name;

        // The next offer may be chosen 180 s after the delivery.
        EXPECT_TRUE(gameFields(dumps[2]["dump"])["isGoodsFreeBtnHaveOne"]) << c.name;
        EXPECT_FALSE(gameFields(dumps[3]["dump"])["isGoodsFreeBtnHaveOne"]) << c.name;
        EXPECT_EQ(offeredLevels(dumps[4]["dump"]), std::vector<int>{3}) << c.name;
        EXPECT_EQ(count(r.logs(), "sss1"), 2) << c.name;
    }
}

TEST(Store, TheFreeOfferAsksForNoVideoWithAFullBoardAndKeepsARewardTheBoardFilledUnder) {
    std::string board = "set-int MaxID 7\n";
    for (int id = 1; id <= 6; ++id) board += "set-int Point_" + std::to_string(id) + " 2\n";
    const ScriptResult full = runScript(kJustLeft + board + "set-int Point_8 2\nload 1\ntap StoreBtn\ntap Goods_3/free\ndump GameCtrl\n");
    EXPECT_EQ(hostCalls(full), std::vector<std::string>{"ShowADOnPause"}) << "no video for a box with nowhere to go";
    EXPECT_TRUE(dumpAt(full.lastDump(), "SorryView")["active"]);
    EXPECT_FALSE(dumpAt(full.lastDump(), "StoreWindow")["active"]);

    // One point free when the video starts; the dropper fills it before the reward comes.
    const ScriptResult late = runScript(kJustLeft + board + "load 1\ntap StoreBtn\ntap Goods_3/free\ntap CloseBtn\nwait 11\n" +
                                        kReward + "frames 1\ndump GameCtrl\n" +
                                        "drag GameCtrl/LandingPoints/Point1/Spinner GameCtrl/Trash\nframes 1\ndump GameCtrl\n");
    const auto dumps = late.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(hostCalls(late), (std::vector<std::string>{"ShowADOnPause", "ShowVideo"}));
    EXPECT_EQ(boxesOn(dumpAt(dumps[0]["dump"], "LandingPoints")), boxes({{1, 1}})) << "the dropper's box took the last point";
    EXPECT_EQ(gameFields(dumps[0]["dump"])["pendingFreeBox"], 3);
    EXPECT_FALSE(dumpAt(dumps[0]["dump"], "SorryView")["active"]);
    EXPECT_EQ(count(late.logs(), "FreeGoods: the board is full; the level 3 box waits for a free point"), 1);
    const json& point1 = dumpAt(dumps[1]["dump"], "LandingPoints/Point1");
    ASSERT_NE(dumpChild(point1, "Box"), nullptr) << "the kept box drops onto the point that freed";
    EXPECT_EQ((*dumpChild(point1, "Box"))["components"]["BoxItem"]["spinnerLevel"], 3);
    EXPECT_EQ(gameFields(dumps[1]["dump"])["pendingFreeBox"], 0);
    EXPECT_TRUE(gameFields(dumps[1]["dump"])["isGoodsFreeBtnHaveOne"]) << "the offer re-arms 180 s after the delivery";
}

// A box the player has earned is progress: it waits in the store too, so leaving the game
// before a point frees does not lose it.
TEST(Store, ARewardWaitingForAFreePointOutlivesARestart) {
    std::string board = "set-int MaxID 7\n";
    for (int id = 1; id <= 6; ++id) board += "set-int Point_" + std::to_string(id) + " 2\n";
    const ScriptResult r = runScript(kJustLeft + board + "load 1\ntap StoreBtn\ntap Goods_3/free\ntap CloseBtn\nwait 11\n" +
                                     kReward + "frames 1\nsettings\nload 1\nframes 1\ndump GameCtrl\n" +
                                     "drag GameCtrl/LandingPoints/Point1/Spinner GameCtrl/Trash\nframes 1\ndump GameCtrl\nsettings\n");
    const auto settings = r.withKey("settings");
    ASSERT_EQ(settings.size(), 2u);
    EXPECT_EQ(settings[0]["settings"]["pendingFreeBox"], 3) << "kept with the reward";
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(gameFields(dumps[0]["dump"])["pendingFreeBox"], 3) << "read back at the next start";
    const json& point1 = dumpAt(dumps[1]["dump"], "LandingPoints/Point1");
    ASSERT_NE(dumpChild(point1, "Box"), nullptr);
    EXPECT_EQ((*dumpChild(point1, "Box"))["components"]["BoxItem"]["spinnerLevel"], 3);
    EXPECT_FALSE(settings[1]["settings"].contains("pendingFreeBox")) << "gone once delivered";
}

TEST(Store, RowsBelowTheListsWindowTakeNoTapUntilScrolledIntoIt) {
    const ScriptResult r = runScript(kJustLeft + "set-int MaxID 14\nset-str numCoin \"100000000\"\nload 1\ntap StoreBtn\n"
                                                 "tap Goods_10/BuyBtn\nsettings\n"
                                                 "drag Goods_6/BuyBtn GameCtrl/StoreWindow/Title\ntap Goods_10/BuyBtn\nsettings\n");
    const auto stored = r.withKey("settings");
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_FALSE(stored[0]["settings"].contains("BuyNum_10"));
    EXPECT_EQ(stored[1]["settings"]["BuyNum_10"], 1);
    EXPECT_FALSE(stored[1]["settings"].contains("BuyNum_6"));   // the drag bought nothing
}

// A finger lifted while moving flings the list on; one that rests first leaves it where it
// put it. Either way the list comes to rest inside its ends.
TEST(Store, AFlickCarriesTheListOnAndADragLeavesItWhereItWasPut) {
    const std::string open = kJustLeft + "set-int MaxID 30\nload 1\ntap StoreBtn\nwait 0.5\ndump " + kRows + "\n";
    const std::string move = " Goods_6/BuyBtn Goods_3/BuyBtn\n";
    const std::string after = std::string("dump ") + kRows + "\nwait 3\ndump " + kRows + "\ndump GameCtrl/StoreWindow/GoodsList\n";
    const ScriptResult dragged = runScript(open + "drag" + move + after);
    const ScriptResult flicked = runScript(open + "flick" + move + after);
    const auto y = [](const ScriptResult& r, std::size_t i) { return r.withKey("dump").at(i)["dump"]["pos"][1].get<double>(); };
    ASSERT_EQ(dragged.withKey("dump").size(), 4u);
    ASSERT_EQ(flicked.withKey("dump").size(), 4u);
    const double start = y(dragged, 0), placed = y(dragged, 1);
    EXPECT_GT(placed, start + 200) << "the drag moved the rows up by three rows";
    EXPECT_DOUBLE_EQ(y(dragged, 2), placed) << "and they stay there";
    EXPECT_DOUBLE_EQ(y(flicked, 0), start);
    EXPECT_GT(y(flicked, 2), y(flicked, 1) + 200) << "the flick carries them on after the finger lifts";
    for (const ScriptResult* r : {&dragged, &flicked}) {
        const json& list = r->lastDump()["components"]["ScrollView"];
        EXPECT_EQ(list["scrollSpeed"], 0.0) << "at rest";
        EXPECT_EQ(list["pastEnd"], 0.0) << "inside its ends";
    }
}

TEST(Store, TheStoreEndsTheTutorial) {
    const struct {
        const char* name;
        int step;
        const char* balance;
        bool buys;
        int stepAfter;
        bool handKept;
    } cases[] = {
        {"opening at the merge step with more than 1000", 4, "1000.01", false, 5, true},
        {"opening at the merge step with 1000", 4, "1000", false, 4, true},
        {"opening at another step", 3, "5000", false, 3, true},
        {"a purchase at the store step", 5, "5000", true, 0, false},
        {"a failed purchase at the store step", 5, "10", true, 0, false},
        {"a purchase at another step", 3, "5000", true, 3, true},
    };
    for (const auto& c : cases) {
        const ScriptResult r = runScript(kJustLeft + "set-int isHelp " + std::to_string(c.step) + "\nset-str numCoin \"" + c.balance +
                                         "\"\nload 1\ntap StoreBtn\n" + (c.buys ? "tap Goods_2/BuyBtn\n" : "") +
                                         "settings\ndump GameCtrl\n");
        const json& game = r.lastDump();
        EXPECT_EQ(gameFields(game)["isHelp"], c.stepAfter) << c.name;
        EXPECT_EQ(dumpChild(game, "HelpHand") != nullptr, c.handKept) << c.name;
        // Ending the tutorial is stored at once; the other steps wait for the next save.
        EXPECT_EQ(r.lastSettings()["isHelp"], c.stepAfter == 0 ? 0 : c.step) << c.name;
    }
}

// ---------------------------------------------------------------- offline earnings

TEST(Offline, ThreeHoursAwayWithOneLevelTwoSpinnerAndEachWayToTakeThem) {
    const std::string board = "set-int Point_1 2\n";
    const struct {
        const char* name;
        std::string away;
        std::string beforeWindow;
        std::string take;
        int added;
        bool windowLeftOpen;
    } cases[] = {
        {"at once", awayFor(10800), "", "tap GainDirectBtn\n", 4320, false},
        {"by video, before the reward", awayFor(10800), "", "tap GainVideoBtn\nwait 1\n", 0, true},
        {"by video, rewarded", awayFor(10800), "", "tap GainVideoBtn\n" + kReward, 8640, false},
        {"by video, rewarded twice", awayFor(10800), "", "tap GainVideoBtn\n" + kReward + kReward, 8640, false},
        {"closed", awayFor(10800), "", "tap GainCloseBtn\n", 0, false},
        {"at once during a boost", awayFor(10800), "tap VideoBtn\n" + kReward, "tap GainDirectBtn\n", 8640, false},
        {"by video during a boost", awayFor(10800), "tap VideoBtn\n" + kReward, "tap GainVideoBtn\n" + kReward, 17280, false},
        {"five hours away, at once", awayFor(5 * 3600), "", "tap GainDirectBtn\n", 4320, false},
        // Paid once: a reward after the direct take pays nothing more.
        {"video asked, taken at once, then rewarded", awayFor(10800), "", "tap GainVideoBtn\ntap GainDirectBtn\n" + kReward, 4320, false},
        {"closed, then rewarded", awayFor(10800), "", "tap GainVideoBtn\ntap GainCloseBtn\n" + kReward, 8640, false},
    };
    for (const auto& c : cases) {
        const ScriptResult r = runScript(c.away + board + "load 1\n" + c.beforeWindow + "wait 0.4\ndump GameCtrl/Gain\n" + c.take +
                                         "dump GameCtrl\n");
        const auto dumps = r.withKey("dump");
        ASSERT_EQ(dumps.size(), 2u) << c.name;
        const json& gain = dumps[0]["dump"];
        EXPECT_TRUE(dumpAt(gain, "GainWindow")["active"]) << c.name;
        EXPECT_EQ(text(dumpAt(gain, "GainWindow/Label")), "4.32K") << c.name;
        EXPECT_EQ(gain["components"]["GainCtrl"]["leaveSecond"], 10800.0) << c.name;
        const json& game = dumps[1]["dump"];
        EXPECT_EQ(coins(gameFields(game)["numCoin"]), CoinAmount(c.added)) << c.name;
        EXPECT_EQ(text(dumpAt(game, "CoinText")), ShortCoinText(CoinAmount(c.added))) << c.name;
        EXPECT_EQ(dumpAt(game, "Gain/GainWindow")["active"], c.windowLeftOpen) << c.name;
    }
}

TEST(Offline, TheEarningsAreWorkedOutThreeTenthsOfASecondAfterTheStart) {
    const ScriptResult r = runScript(awayFor(60) + "set-int Point_1 2\nload 1\ntap StoreBtn\nwait 0.2\ndump GameCtrl\nwait 0.15\ndump GameCtrl\n");
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_FALSE(dumpAt(dumps[0]["dump"], "Gain/GainWindow")["active"]);
    EXPECT_TRUE(dumpAt(dumps[0]["dump"], "StoreWindow")["active"]);
    // The window comes up over the store, which it closes.
    EXPECT_TRUE(dumpAt(dumps[1]["dump"], "Gain/GainWindow")["active"]);
    EXPECT_FALSE(dumpAt(dumps[1]["dump"], "StoreWindow")["active"]);
    EXPECT_EQ(text(dumpAt(dumps[1]["dump"], "Gain/GainWindow/Label")), "24.00");
}

TEST(Offline, TimeAwayDropsABoxForEveryTenSecondsUpToTwelve) {
    const Boxes all = boxes({{12, 6}, {20, 1}, {16, 1}, {9, 1}, {1, 1}}, {11, 6});
    const struct {
        int64_t seconds;
        std::string extra;
        const char* earnings;
        Boxes expected;
    } cases[] = {
        {9, "", "3.60", {}},
        {10, "", "4.00", boxes({{12, 1}})},
        {19, "", "7.60", boxes({{12, 1}})},
        {20, "", "8.00", boxes({{12, 2}})},
        {119, "", "47.60", boxes({{12, 6}, {20, 1}, {16, 1}, {9, 1}, {1, 1}}, {11})},
        {120, "", "48.00", all},
        {10800, "", "4.32K", all},
        {10800, "set-int MaxID 25\n", "4.32K", boxes({{12, 6}, {20, 1}, {16, 1}, {9, 1}, {1, 1}}, {16, 16})},
    };
    for (const auto& c : cases) {
        // A board of 24 points, so that every box finds room.
        const ScriptResult r = runScript(awayFor(c.seconds) + c.extra + "set-int level 24\nset-int Point_1 2\nload 1\nwait 0.4\n"
                                                                         "wait 0.6\ndump GameCtrl\n");
        const json& game = r.lastDump();
        EXPECT_EQ(text(dumpAt(game, "Gain/GainWindow/Label")), c.earnings) << c.seconds;
        EXPECT_EQ(boxesOn(dumpAt(game, "LandingPoints")), c.expected) << c.seconds;
        EXPECT_EQ(countStarting(r.logs(), "IDPoint"), static_cast<int>(c.expected.size())) << c.seconds;
    }
}

TEST(Offline, BoxesNeedFreePointsAndNoBoxStepOfTheTutorial) {
    const struct {
        const char* name;
        std::string settings;
        std::size_t boxes;
    } cases[] = {
        {"three free points", "set-int Point_1 2\nset-int Point_2 1\nset-int Point_3 1\nset-int Point_4 1\n", 3},
        {"tutorial step 1", "set-int Point_1 2\nset-int isHelp 1\n", 0},
        {"tutorial step 2", "set-int Point_1 2\nset-int isHelp 2\n", 0},
        {"tutorial step 3", "set-int Point_1 2\nset-int isHelp 3\n", 0},
        {"tutorial step 4", "set-int Point_1 2\nset-int isHelp 4\n", 0},
        {"tutorial step 5", "set-int Point_1 2\nset-int isHelp 5\n", 6},
    };
    for (const auto& c : cases) {
        const ScriptResult r = runScript(awayFor(120) + c.settings + "load 1\nwait 1\ndump GameCtrl\n");
        const json& game = r.lastDump();
        const Boxes found = boxesOn(dumpAt(game, "LandingPoints"));
        EXPECT_EQ(found.size(), c.boxes) << c.name;
        if (c.boxes == 3) {
            EXPECT_EQ(found, boxes({{12, 3}})) << c.name;
        }
        EXPECT_TRUE(dumpAt(game, "Gain/GainWindow")["active"]) << c.name;   // the earnings come all the same
    }
}

TEST(Offline, AFirstStartCountsThreeHoursAway) {
    const struct {
        const char* name;
        std::string settings;
        Boxes expected;
    } cases[] = {
        {"the first board of seven points", kPastTutorial, boxes({{12, 6}, {20, 1}})},
        // A true first start enters the tutorial, whose box steps hold back the boxes for time away.
        {"a first start in the tutorial", "", {}},
        {"a board of 24 points", "set-int level 24\n", boxes({{12, 6}, {20, 1}, {16, 1}, {9, 1}, {1, 1}}, {11, 6})},
    };
    for (const auto& c : cases) {
        const ScriptResult r = runScript(c.settings + "load 1\nwait 1\ndump GameCtrl\n");
        const json& game = r.lastDump();
        EXPECT_EQ(boxesOn(dumpAt(game, "LandingPoints")), c.expected) << c.name;
        EXPECT_EQ(dumpAt(game, "Gain")["components"]["GainCtrl"]["leaveSecond"], 10800.0) << c.name;
        EXPECT_FALSE(dumpAt(game, "Gain/GainWindow")["active"]) << c.name;   // nothing on the board earns
    }
}

TEST(Offline, NoWindowWithoutEarningsAndNoTimeAwayFromAClockSetBackOrAnUnreadableMoment) {
    const struct {
        const char* name;
        std::string settings;
        std::size_t boxes;
        int complaints;
    } cases[] = {
        {"a board holding only boxes", awayFor(10800) + "set-int Point_1 0\nset-int Point_2 0\nset-int Point_3 0\n", 7, 0},
        {"a clock set back", awayFor(-3600) + "set-int Point_1 2\n", 0, 0},
        {"an unreadable moment", awayFor(10800) + "set-str leaveTime \"yesterday\"\nset-int Point_1 2\n", 0, 1},
    };
    for (const auto& c : cases) {
        const ScriptResult r = runScript(c.settings + "load 1\nwait 1\ndump GameCtrl\n");
        const json& game = r.lastDump();
        EXPECT_FALSE(dumpAt(game, "Gain/GainWindow")["active"]) << c.name;
        EXPECT_EQ(coins(dumpAt(game, "Gain")["components"]["GainCtrl"]["GainCoin"]), CoinAmount(0)) << c.name;
        // Boxes restored from the board come back as level-1 boxes; only the others are for time away.
        std::size_t forTimeAway = 0;
        for (const auto& [kind, level] : boxesOn(dumpAt(game, "LandingPoints"))) forTimeAway += level != 1 || kind != "Box";
        EXPECT_EQ(forTimeAway, c.boxes == 7 ? 4u : 0u) << c.name;
        EXPECT_EQ(countStarting(r.logs(), "stored leaveTime"), c.complaints) << c.name;
    }
}

TEST(Offline, TheMomentOfLeavingIsStoredAtEachPauseAndWhenTheGameCloses) {
    const auto folder = std::filesystem::temp_directory_path() / ("spinyard-leave-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    app::ScriptRunner::Options options;
    options.session.dataFolder = folder;
    const ScriptResult first = runScript(kJustLeft + "set-int level 24\nload 1\nwait 5\npause\nsettings\nresume\nwait 2\nsettings\n"
                                                     "dump GameCtrl/Gain\nwait 3\nquit\n",
                                         options);
    const auto stored = first.withKey("settings");
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0]["settings"]["leaveTime"], "2026-06-01 12:00:05");
    EXPECT_EQ(stored[1]["settings"]["leaveTime"], "2026-06-01 12:00:05");   // resuming stores nothing
    EXPECT_EQ(countStarting(first.logs(), "IDPoint"), 0);                   // nor does it pay again
    EXPECT_EQ(count(first.logs(), "游戏退出"), 1);

    // The next start counts from the moment of closing.
    const ScriptResult second = runScript("clock \"2026-06-01 12:01:50\"\nsettings\nload 1\nwait 1\ndump GameCtrl/Gain\n", options);
    EXPECT_EQ(second.lastSettings()["leaveTime"], "2026-06-01 12:00:10");
    EXPECT_EQ(second.lastDump()["components"]["GainCtrl"]["leaveSecond"], 100.0);
    EXPECT_EQ(countStarting(second.logs(), "IDPoint"), 10);
    std::filesystem::remove_all(folder);
}

// ---------------------------------------------------------------- earnings boost

TEST(Boost, ARewardedVideoDoublesEveryPaymentForFiveMinutes) {
    const ScriptResult r = runScript(kJustLeft + "set-int Point_1 2\nload 1\ntap VideoBtn\ndump GameCtrl\n" + kReward +
                                     "dump GameCtrl\nwait 0.9\ndump GameCtrl\nwait 0.2\ndump GameCtrl\nwait 2.2\ndump GameCtrl\n"
                                     "wait 295\ndump GameCtrl\nwait 2\ndump GameCtrl\n");
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 7u);
    const auto field = [&](std::size_t i, const char* name) { return gameFields(dumps[i]["dump"])[name]; };
    const auto cover = [&](std::size_t i) { return dumpAt(dumps[i]["dump"], "VideoBtn/zhezhao"); };
    const auto idle = [&](std::size_t i) { return dumpAt(dumps[i]["dump"], "VideoBtn")["components"]["TweenScale"]["enabled"]; };

    EXPECT_EQ(field(0, "AdditionTime"), 300.0);
    const auto calls = hostCalls(r);
    EXPECT_EQ(calls, std::vector<std::string>{"ShowVideo"});
    EXPECT_EQ(field(0, "addition"), 1.0);   // asked, not yet rewarded
    EXPECT_FALSE(cover(0)["active"]);

    EXPECT_EQ(field(1, "addition"), 2.0);
    EXPECT_TRUE(cover(1)["active"]);
    EXPECT_EQ(text(dumpAt(cover(1), "Label")), "4:59");
    EXPECT_FALSE(idle(1));
    EXPECT_EQ(countChildren(dumps[1]["dump"], "DoubleGoldView"), 1);
    EXPECT_EQ(countChildren(dumps[2]["dump"], "DoubleGoldView"), 1);
    EXPECT_EQ(countChildren(dumps[3]["dump"], "DoubleGoldView"), 0);   // gone after a second

    EXPECT_EQ(coins(field(4, "numCoin")), CoinAmount(24));
    EXPECT_EQ(text(dumpAt(dumps[4]["dump"], "LandingPoints/Point1/Spinner/CoinUp/1")), "24");
    EXPECT_EQ(text(dumpAt(cover(4), "Label")), "4:56");

    EXPECT_EQ(field(5, "addition"), 2.0);
    EXPECT_EQ(text(dumpAt(cover(5), "Label")), "0:01");
    EXPECT_EQ(field(6, "addition"), 1.0);
    EXPECT_FALSE(cover(6)["active"]);
    EXPECT_TRUE(idle(6));
}

TEST(Boost, TheCountdownReadsMinutesAndTwoDigitSeconds) {
    struct Case {
        int secondsLeft;
        const char* shown;
    };
    std::string script = kJustLeft + "load 1\ntap VideoBtn\n" + kReward;
    const Case cases[] = {{299, "4:59"}, {248, "4:08"}, {125, "2:05"}, {60, "1:00"}, {9, "0:09"}, {0, "0:00"}};
    double waited = 0;
    for (const Case& c : cases) {
        // Half a second into that second of the countdown.
        const double at = 300 - c.secondsLeft - 0.5;
        script += "wait " + std::to_string(at - waited) + "\ndump GameCtrl/VideoBtn/zhezhao/Label\n";
        waited = at;
    }
    const ScriptResult r = runScript(script);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), std::size(cases));
    for (std::size_t i = 0; i < dumps.size(); ++i) EXPECT_EQ(text(dumps[i]["dump"]), cases[i].shown) << cases[i].secondsLeft;
}

TEST(Boost, TheCountdownStandsStillWhileGameTimeIsStopped) {
    const ScriptResult r = runScript(kJustLeft + "load 1\ntap VideoBtn\n" + kReward + "wait 10\ndump GameCtrl/VideoBtn/zhezhao/Label\n" +
                                     "message SDK onRewardedVideoShownEvent \"\"\nwait 30\ndump GameCtrl/VideoBtn/zhezhao/Label\n" +
                                     "message SDK OnAdClose \"\"\nwait 5\ndump GameCtrl/VideoBtn/zhezhao/Label\n");
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(text(dumps[0]["dump"]), "4:49");
    EXPECT_EQ(text(dumps[1]["dump"]), "4:49");
    EXPECT_EQ(text(dumps[2]["dump"]), "4:44");
}

TEST(Boost, NothingChangesWithoutARewardAndTheCoverTakesTheButtonsTaps) {
    const ScriptResult unrewarded = runScript(kJustLeft + "set-int Point_1 2\nload 1\ntap VideoBtn\nwait 3.2\ndump GameCtrl\n");
    const json& game = unrewarded.lastDump();
    EXPECT_EQ(gameFields(game)["addition"], 1.0);
    EXPECT_FALSE(dumpAt(game, "VideoBtn/zhezhao")["active"]);
    EXPECT_EQ(coins(gameFields(game)["numCoin"]), CoinAmount(12));
    EXPECT_EQ(countChildren(game, "DoubleGoldView"), 0);

    // A second video cannot cut the running boost short.
    const ScriptResult boosted = runScript(kJustLeft + "load 1\ntap VideoBtn\n" + kReward + "wait 1\ntap VideoBtn\ntap VideoBtn/zhezhao\n");
    EXPECT_EQ(hostCalls(boosted), std::vector<std::string>{"ShowVideo"});
}
