#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "game/BalanceFile.h"
#include "spinyard/sim/RunInfo.h"
#include "spinyard/sim/RunSummary.h"
#include "spinyard/sim/SimRun.h"
#include "spinyard/sim/SimShard.h"
#include "spinyard/sim/TablesCsv.h"
#include "spinyard/sim/TimelineCsv.h"
#include "support/FileText.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path path;
    explicit Folder(const std::string& name)
        : path(fs::temp_directory_path() / ("spinyard-sim-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(path);
    }
    ~Folder() { fs::remove_all(path); }
};

sim::SimOptions options(int players, double hours, const std::string& bot, const fs::path& out) {
    sim::SimOptions o;
    o.players = players;
    o.hours = hours;
    o.bot = bot;
    o.seed = 11;
    o.out = out;
    o.progress = false;
    return o;
}

const sim::BotSummary& summaryOf(const std::vector<sim::BotSummary>& all, const std::string& bot) {
    for (const auto& s : all)
        if (s.bot == bot) return s;
    throw std::runtime_error("no summary of " + bot);
}

} // namespace

// The same seed and arguments give the same tables, byte for byte, on one thread or several
// (the report names its folder, so only it differs).
TEST(Sim, ASeededShortRunGivesTheSameFilesTwice) {
    Folder first("first"), second("second");
    std::ostringstream errors;
    sim::SimOptions a = options(2, 10.0 / 60, "", first.path);
    sim::SimOptions b = a;
    b.out = second.path;
    b.jobs = 1;
    ASSERT_EQ(sim::SimRun::run(a, errors), 0) << errors.str();
    ASSERT_EQ(sim::SimRun::run(b, errors), 0) << errors.str();
    for (const char* file : {"timeline.csv", "summary.csv", "hourly.csv", "levels.csv", "tables.csv", "balance.json"}) {
        const std::string text = fileText(first.path / file);
        EXPECT_FALSE(text.empty()) << file;
        EXPECT_EQ(text, fileText(second.path / file)) << file;
    }
    // Two players, ten rows each, and a header.
    const std::string timeline = fileText(first.path / "timeline.csv");
    EXPECT_EQ(std::count(timeline.begin(), timeline.end(), '\n'), 21);
}

// Opening boxes at once, merging whenever it can and buying the dearest affordable row, the
// greedy bot has merged within its first minute and bought within its first quarter hour.
TEST(Sim, TheGreedyBotMergesAndBuysInItsFirstMinutes) {
    const auto players = sim::SimRun::play(options(1, 0.25, "greedy", "unused"), nullptr);
    ASSERT_EQ(players.size(), 1u);
    const auto& rows = players[0].rows;
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_GT(rows.front().tally.merges, 0);
    EXPECT_GT(rows.front().tally.boxes, 0);
    EXPECT_GT(rows.back().tally.purchases, 0);
    EXPECT_GT(rows.back().maxId, rows.front().maxId);
    EXPECT_GT(rows.back().tally.fromSpinners, 0);
}

// The store's first rows sit at the top of its list, where the list cannot bring them further in:
// the ads bot still reaches their free offers.
TEST(Sim, TheAdsBotTakesTheStoresFreeOffers) {
    const auto players = sim::SimRun::play(options(1, 1, "ads", "unused"), nullptr);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_GT(players[0].rows.back().tally.fromFreeGoods, 0);
}

// The time-away table pays boxes for every ten seconds away: quitting every two minutes
// collects more of them per hour than playing on.
TEST(Sim, TheRestarterCollectsMoreBoxesPerHourThanTheGreedyBot) {
    std::vector<sim::PlayerRecord> both;
    for (const char* bot : {"greedy", "restarter"})
        for (auto& p : sim::SimRun::play(options(2, 1, bot, "unused"), nullptr)) {
            p.bot = bot;
            both.push_back(std::move(p));
        }
    const auto summary = sim::RunSummary::of(both);
    const double greedy = *summaryOf(summary, "greedy").boxesPerHour.median;
    const double restarter = *summaryOf(summary, "restarter").boxesPerHour.median;
    EXPECT_GT(restarter, greedy);
    EXPECT_GT(*summaryOf(summary, "restarter").total("coins_offline").median, 0);
    EXPECT_EQ(*summaryOf(summary, "greedy").total("coins_offline").median, 0);
}

// Bad arguments, tables and balance files are one line each and no run.
TEST(Sim, BadArgumentsTablesAndBalanceFilesAreRefusedWithOneLine) {
    Folder out("bad");
    const fs::path tables = out.path.string() + "-tables.csv";
    const fs::path balance = out.path.string() + "-balance.json";
    const fs::path bots = out.path.string() + "-bots.json";
    const auto balanceWith = [](const char* section, const char* field, const nlohmann::json& value) {
        auto file = nlohmann::ordered_json::parse(BalanceFile::text(*Balance::builtIn()));
        if (value.is_null())
            file[section].erase(field);
        else
            file[section][field] = value;
        return file.dump();
    };
    const struct {
        const char* what;
        std::string tablesText;
        std::string bot;
        std::string message;
        std::string balanceText;
        std::string botsText;
    } cases[] = {
        {"unknown bot", "", "nobody", "sim: no bot named \"nobody\"\n"},
        {"short table", "entry,output,base_price\n0,1,1\n", "", "the tables have 40"},
        {"bad amount", "entry,output,base_price\n0,x,1\n", "", "line 2: output \"x\" is no amount"},
        {"no header", "0,1,1\n", "", "first line"},
        {"wrong type", "", "", "\"dropper.seconds\" must be a number\n", balanceWith("dropper", "seconds", "fast")},
        {"negative", "", "", "\"offline.capSeconds\" must be 0 or more\n", balanceWith("offline", "capSeconds", -1)},
        {"missing", "", "", "\"store.growth\" is missing\n", balanceWith("store", "growth", nullptr)},
        {"bots not a list", "", "", "a bots file is a JSON list of bots\n", "", "{}"},
        {"bot without name", "", "", "bot 1 needs a \"name\"\n", "", "[{\"secondsIn\": 5}]"},
        {"bad habit", "", "", "bot 1 (slow): \"offline\" must be one of \"direct\", \"video\", \"close\"\n", "",
         "[{\"name\": \"slow\", \"offline\": \"later\"}]"},
        {"unknown habit", "", "", "bot 1 (slow): \"naps\" is no habit of a bot\n", "", "[{\"name\": \"slow\", \"naps\": 3}]"},
        {"taken name", "", "", "there is a bot named \"greedy\" already\n", "", "[{\"name\": \"greedy\"}]"},
    };
    for (const auto& c : cases) {
        sim::SimOptions o = options(1, 0.05, c.bot, out.path);
        if (!c.tablesText.empty()) {
            std::ofstream(tables) << c.tablesText;
            o.tables = tables;
        }
        if (!c.balanceText.empty()) {
            std::ofstream(balance) << c.balanceText;
            o.balance = balance;
        }
        if (!c.botsText.empty()) {
            std::ofstream(bots) << c.botsText;
            o.bots = bots;
        }
        std::ostringstream errors;
        EXPECT_EQ(sim::SimRun::run(o, errors), 2) << c.what;
        const std::string said = errors.str();
        EXPECT_NE(said.find(c.message), std::string::npos) << c.what << ": " << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what;
        EXPECT_FALSE(fs::exists(out.path / "timeline.csv")) << c.what;
    }
    fs::remove(tables);
    fs::remove(balance);
    fs::remove(bots);
}

// The dropper is what paces a greedy player: at 5 s a fill it drops well over half as many
// boxes again as at 10 s.
TEST(Sim, ABalanceFileWithAFasterDropperGivesMoreBoxes) {
    Folder out("dropper");
    fs::create_directories(out.path);
    auto file = nlohmann::ordered_json::parse(BalanceFile::text(*Balance::builtIn()));
    file["dropper"]["seconds"] = 5;
    std::ofstream(out.path / "fast.json") << file.dump();
    sim::SimOptions fast = options(2, 1, "greedy", "unused");
    fast.balance = out.path / "fast.json";
    const auto boxes = [](const std::vector<sim::PlayerRecord>& players) {
        return *sim::RunSummary::of(players).front().boxesPerHour.median;
    };
    const double usual = boxes(sim::SimRun::play(options(2, 1, "greedy", "unused"), nullptr));
    const double faster = boxes(sim::SimRun::play(fast, nullptr));
    EXPECT_GE(faster, 1.6 * usual) << usual << " boxes an hour against " << faster;
}

// Tables written by a run read back as the same tables; dearer spinners pay more.
TEST(Sim, AnotherPairOfTablesChangesWhatPlayersEarn) {
    Folder base("base"), rich("rich");
    std::ostringstream errors;
    ASSERT_EQ(sim::SimRun::run(options(1, 0.1, "greedy", base.path), errors), 0) << errors.str();
    std::string why;
    auto tables = sim::TablesCsv::read(base.path / "tables.csv", *Balance::builtIn(), why);
    ASSERT_TRUE(tables) << why;
    EXPECT_EQ(tables->output, Balance::builtIn()->output);
    EXPECT_EQ(tables->basePrice, Balance::builtIn()->basePrice);

    auto richer = std::make_shared<Balance>(*tables);
    for (auto& output : richer->output) output = output * CoinAmount(10);
    const fs::path file = rich.path.string() + "-tables.csv";
    ASSERT_TRUE(sim::TablesCsv::write(*richer, file));
    sim::SimOptions o = options(1, 0.1, "greedy", rich.path);
    o.tables = file;
    ASSERT_EQ(sim::SimRun::run(o, errors), 0) << errors.str();
    EXPECT_EQ(fileText(rich.path / "tables.csv"), fileText(file));
    const double plain = sim::SimRun::play(options(1, 0.1, "greedy", "unused"), nullptr)[0].rows.back().tally.fromSpinners;
    const double tenfold = sim::SimRun::play(o, nullptr)[0].rows.back().tally.fromSpinners;
    EXPECT_GT(tenfold, 5 * plain);
    fs::remove(file);

    // A spreadsheet writes large amounts in E-notation.
    std::string text = fileText(base.path / "tables.csv");
    const std::string entry = "23,44530000,10920000000\n";
    ASSERT_NE(text.find(entry), std::string::npos);
    text.replace(text.find(entry), entry.size(), "23,4.453e+07,1.092e+10\n");
    std::ofstream(file) << text;
    auto spreadsheet = sim::TablesCsv::read(file, *Balance::builtIn(), why);
    ASSERT_TRUE(spreadsheet) << why;
    EXPECT_EQ(spreadsheet->output, Balance::builtIn()->output);
    EXPECT_EQ(spreadsheet->basePrice, Balance::builtIn()->basePrice);
    fs::remove(file);
}

// A percentile falls among all of a bot's players, those who never got there counting as
// never: a level two of five players reached has a 10th percentile but no median.
TEST(Sim, APercentileAmongPlayersWhoNeverGotThereIsNone) {
    std::vector<sim::PlayerRecord> players;
    for (int p = 0; p < 5; ++p) {
        sim::PlayerRecord record{p, "b", {}};
        for (int minute = 1; minute <= 120; ++minute) {
            sim::TimelineRow row;
            row.minute = minute;
            row.balance = "0";
            row.level = p < 2 && minute >= 30 * (p + 1) ? 10 : 7;
            record.rows.push_back(row);
        }
        players.push_back(std::move(record));
    }
    const auto summary = sim::RunSummary::of(players);
    const sim::Spread& toTen = summary.front().toLevel[9];
    EXPECT_EQ(toTen.players, 5);
    EXPECT_EQ(toTen.reached, 2);
    ASSERT_TRUE(toTen.p10);
    EXPECT_DOUBLE_EQ(*toTen.p10, 0.5);
    EXPECT_FALSE(toTen.median);
    EXPECT_FALSE(toTen.p90);
    ASSERT_EQ(summary.front().atHours.size(), 2u);   // hours 1 and 2 of a two-hour run
    EXPECT_EQ(*summary.front().atHours[1].level.median, 7);
    EXPECT_EQ(*summary.front().atHours[1].level.p90, 10);

    Folder out("reached");
    fs::create_directories(out.path);
    ASSERT_TRUE(sim::RunSummary::write(summary, out.path / "summary.csv"));
    EXPECT_NE(fileText(out.path / "summary.csv").find("\nb,hours_to_level,10,5,2,0.5,,\n"), std::string::npos);
}

// A bots file adds bots by their habits; run.json tells the run again: command, seed, build,
// the balance file's hash and the bots with their players. The hourly table adds up to the
// run's totals.
TEST(Sim, ABotsFileAddsBotsAndRunJsonRecordsTheRun) {
    Folder out("bots");
    fs::create_directories(out.path);
    std::ofstream(out.path / "bots.json") << R"([{"name": "napper", "secondsIn": 600, "secondsAway": 1200, "offline": "video"}])";
    sim::SimOptions o = options(2, 2, "napper", out.path / "run");
    o.bots = out.path / "bots.json";
    o.command = "spinyard sim --bot napper";
    o.build = "0.1 (commit test)";
    std::ostringstream errors;
    ASSERT_EQ(sim::SimRun::run(o, errors), 0) << errors.str();
    const auto run = nlohmann::json::parse(fileText(o.out / "run.json"));
    EXPECT_EQ(run["seed"], 11);
    EXPECT_EQ(run["command"], o.command);
    EXPECT_EQ(run["build"], o.build);
    EXPECT_EQ(run["balanceHash"], sim::RunInfo::hashOf(fileText(o.out / "balance.json")));
    ASSERT_EQ(run["bots"].size(), 1u);
    EXPECT_EQ(run["bots"][0]["name"], "napper");
    EXPECT_EQ(run["bots"][0]["players"], 2);
    EXPECT_EQ(run["bots"][0]["secondsAway"], 1200);
    EXPECT_EQ(run["bots"][0]["offline"], "video");

    std::string why;
    const auto players = sim::TimelineCsv::read(o.out / "timeline.csv", why);
    ASSERT_TRUE(players) << why;
    const auto summary = sim::RunSummary::of(*players);
    // Four visits of ten minutes in two hours: each after the first pays the time away, doubled
    // by its video.
    EXPECT_GT(*summary.front().total("coins_offline").median, 0);
    EXPECT_EQ(*summary.front().total("videos_offline").median, 3);
    std::istringstream hourly(fileText(o.out / "hourly.csv"));
    std::string line, header;
    std::getline(hourly, header);
    EXPECT_NE(header.find(",coins_spent,coins_trashed,coins_spinners,"), std::string::npos);
    double boxes = 0;
    int hours = 0;
    while (std::getline(hourly, line)) {
        ++hours;
        std::istringstream fields(line);
        std::string field;
        for (int column = 0; std::getline(fields, field, ','); ++column)
            if (column == 5) boxes += std::stod(field);   // bot, hour, players, purchases, videos, boxes
    }
    EXPECT_EQ(hours, 2);
    double meanBoxes = 0;
    for (const auto& p : *players) meanBoxes += static_cast<double>(p.rows.back().tally.boxes) / static_cast<double>(players->size());
    EXPECT_NEAR(boxes, meanBoxes, 1e-6 * meanBoxes);
}

// An active player taps the dropper when it has nothing else to do: more boxes an hour than
// the greedy player who waits for it.
TEST(Sim, TheTapperHurriesTheDropper) {
    const auto boxes = [](const char* bot) {
        const auto players = sim::SimRun::play(options(1, 0.5, bot, "unused"), nullptr);
        return players[0].rows.back().tally;
    };
    const sim::PlayerTally greedy = boxes("greedy"), tapper = boxes("tapper");
    EXPECT_EQ(greedy.dropperTaps, 0);
    EXPECT_GT(tapper.dropperTaps, 100);
    EXPECT_GT(tapper.boxes, greedy.boxes * 5 / 4);
    EXPECT_GT(tapper.adsOnPlay, 0);   // every 25th tap asks for an interstitial
}

// Two runs compared: per bot every measure's medians, their difference and ratio, and the
// fields the two balance files differ in.
TEST(Sim, CompareWritesDeltasAndTheBalanceFilesDifference) {
    Folder a("compare-a"), b("compare-b"), out("compare-out");
    std::ostringstream errors;
    ASSERT_EQ(sim::SimRun::run(options(1, 0.25, "greedy", a.path), errors), 0) << errors.str();
    auto file = nlohmann::ordered_json::parse(BalanceFile::text(*Balance::builtIn()));
    file["store"]["growth"] = "1.05";
    const fs::path slow = b.path.string() + "-slow.json";
    std::ofstream(slow) << file.dump();
    sim::SimOptions second = options(1, 0.25, "greedy", b.path);
    second.balance = slow;
    ASSERT_EQ(sim::SimRun::run(second, errors), 0) << errors.str();
    ASSERT_EQ(sim::SimRun::compare(a.path, b.path, out.path, errors), 0) << errors.str();
    EXPECT_EQ(fileText(out.path / "balance-diff.txt"), "store.growth: \"1.15\" -> \"1.05\"\n");
    const std::string deltas = fileText(out.path / "compare.csv");
    EXPECT_EQ(deltas.substr(0, deltas.find('\n')), "bot,measure,value,a_median,b_median,delta,ratio");
    // Cheaper rows: more purchases in the same quarter hour.
    std::istringstream lines(deltas);
    std::string line;
    bool found = false;
    while (std::getline(lines, line))
        if (line.starts_with("greedy,total,purchases,")) {
            found = true;
            std::vector<std::string> f;
            std::istringstream fields(line);
            for (std::string field; std::getline(fields, field, ',');) f.push_back(field);
            ASSERT_EQ(f.size(), 7u) << line;
            EXPECT_GT(std::stod(f[5]), 0) << line;
            EXPECT_DOUBLE_EQ(std::stod(f[5]), std::stod(f[4]) - std::stod(f[3])) << line;
        }
    EXPECT_TRUE(found) << deltas;
    EXPECT_TRUE(fs::exists(out.path / "report.html"));
    fs::remove(slow);
}

// Without a terminal the progress is plain lines, each with the share of the work, the time
// elapsed and, until the end, the time left.
TEST(Sim, ProgressWithoutATerminalIsPlainLines) {
    sim::SimOptions o = options(2, 0.2, "greedy", "unused");
    o.progress = true;
    std::ostringstream progress;
    sim::SimRun::play(o, &progress);
    const std::string said = progress.str();
    EXPECT_EQ(said.find('\r'), std::string::npos);
    EXPECT_EQ(said.find('\x1b'), std::string::npos);
    std::istringstream lines(said);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) all.push_back(line);
    ASSERT_GE(all.size(), 2u) << said;
    for (const std::string& line : all) EXPECT_TRUE(line.starts_with("sim: ")) << line;
    EXPECT_NE(all.front().find("left"), std::string::npos) << all.front();
    EXPECT_TRUE(all.back().starts_with("sim: 100%  2/2 players")) << all.back();
}

// Each habit changes what a bot does, the rest of its play as the greedy bot's. On spinners that
// pay a thousandfold the balance covers several rows at once, so the pick of a row shows.
TEST(Sim, EachHabitChangesWhatTheBotDoes) {
    Folder out("habits");
    fs::create_directories(out.path);
    std::ofstream(out.path / "bots.json") << R"([
        {"name": "thrifty", "purchase": "cheapest"},
        {"name": "hoarder", "trash": "never"},
        {"name": "leaver", "secondsIn": 100, "secondsAway": 70, "offline": "close"}
    ])";
    Balance rich = *Balance::builtIn();
    for (CoinAmount& output : rich.output) output = output * CoinAmount(1000);
    std::ofstream(out.path / "rich.json") << BalanceFile::text(rich);
    const auto tallyOf = [&](const char* bot, double hours, bool onRich) {
        sim::SimOptions o = options(1, hours, bot, "unused");
        o.bots = out.path / "bots.json";
        if (onRich) o.balance = out.path / "rich.json";
        const auto players = sim::SimRun::play(o, nullptr);
        return std::make_pair(players[0].rows.back().tally, players[0].rows.back().level);
    };
    const auto [greedy, greedyLevel] = tallyOf("greedy", 0.5, true);
    const auto [thrifty, thriftyLevel] = tallyOf("thrifty", 0.5, true);
    const auto [hoarder, hoarderLevel] = tallyOf("hoarder", 0.5, true);
    ASSERT_GT(greedy.purchases, 0);
    ASSERT_GT(thrifty.purchases, 0);
    const auto meanPrice = [](const sim::PlayerTally& t) { return t.coinsSpent / static_cast<double>(t.purchases); };
    EXPECT_LT(meanPrice(thrifty), meanPrice(greedy) / 3);   // the cheap rows
    EXPECT_GT(greedy.trashes, 0);
    EXPECT_EQ(hoarder.trashes, 0);
    // A full board without a pair that keeps its spinners stands still.
    EXPECT_GT(hoarder.stalledSeconds, greedy.stalledSeconds);
    EXPECT_LT(hoarderLevel, greedyLevel);

    const auto restarter = tallyOf("restarter70", 0.5, false).first, leaver = tallyOf("leaver", 0.5, false).first;
    EXPECT_GT(restarter.fromOffline, 0);
    EXPECT_EQ(leaver.fromOffline, 0);   // the window closed unpaid
    EXPECT_GT(leaver.boxes, 0);
}

namespace {

// Slice K of N of a run into `out`, as `sim --shard K/N` plays it.
int playSlice(sim::SimOptions o, int shard, int shards, const fs::path& out) {
    o.shard = shard;
    o.shards = shards;
    o.out = out;
    std::ostringstream errors;
    return sim::SimRun::run(o, errors);
}

} // namespace

// A run cut into slices, each played on its own and joined in any order, is the whole run:
// every table byte for byte.
TEST(SimShard, MergedSlicesAreTheWholeRun) {
    Folder whole("whole"), slices("slices"), merged("merged");
    const sim::SimOptions run = options(5, 0.2, "", whole.path);   // every built-in bot in turn
    std::ostringstream errors;
    ASSERT_EQ(sim::SimRun::run(run, errors), 0) << errors.str();
    for (int k = 1; k <= 3; ++k) ASSERT_EQ(playSlice(run, k, 3, slices.path / std::to_string(k)), 0);
    ASSERT_EQ(sim::SimShard::merge({slices.path / "3", slices.path / "1", slices.path / "2"}, merged.path, errors), 0)
        << errors.str();
    for (const char* file : {"timeline.csv", "summary.csv", "hourly.csv", "levels.csv", "tables.csv", "balance.json"}) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(fileText(whole.path / file).empty());
        EXPECT_EQ(fileText(whole.path / file), fileText(merged.path / file));
    }
    const auto json = nlohmann::json::parse(fileText(merged.path / "run.json"));
    EXPECT_EQ(json.at("players"), 5);
    EXPECT_EQ(json.at("command").get<std::string>().find("--shard"), std::string::npos);
}

TEST(SimShard, MergeRefusesSlicesThatDoNotMakeOneRun) {
    Folder slices("refused"), out("refused-out");
    const sim::SimOptions run = options(3, 0.05, "greedy", out.path);
    for (int k = 1; k <= 3; ++k) ASSERT_EQ(playSlice(run, k, 3, slices.path / std::to_string(k)), 0);
    sim::SimOptions other = run;
    other.seed = 12;
    ASSERT_EQ(playSlice(other, 2, 3, slices.path / "other"), 0);
    fs::create_directories(slices.path / "none");
    const auto s = [&](const char* name) { return slices.path / name; };
    struct Case {
        const char* title;
        std::vector<fs::path> given;
        std::string says;
    };
    const Case cases[] = {
        {"a slice missing", {s("1"), s("3")}, "slice 2 of 3 is missing"},
        {"a slice twice", {s("1"), s("2"), s("2"), s("3")}, "slice 2 of 3 is given twice"},
        {"another run's slice", {s("1"), s("other"), s("3")}, "is a slice of another run"},
        {"no slice at all", {s("1"), s("none")}, "is no slice of a run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::ostringstream errors;
        EXPECT_EQ(sim::SimShard::merge(c.given, out.path, errors), 2);
        const std::string said = errors.str();
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_FALSE(fs::exists(out.path / "timeline.csv"));
    }
    std::string why;
    int k = 0, n = 0;
    for (const char* bad : {"0/3", "4/3", "3", "a/b", "1/0", "-1/2", "1/2/3"}) EXPECT_FALSE(sim::SimShard::parse(bad, k, n, why)) << bad;
    EXPECT_TRUE(sim::SimShard::parse("2/3", k, n, why));
    EXPECT_EQ(k * 10 + n, 23);
}
