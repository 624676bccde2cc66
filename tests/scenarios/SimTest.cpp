#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "game/BalanceFile.h"
#include "spinyard/sim/RunSummary.h"
#include "spinyard/sim/SimRun.h"
#include "spinyard/sim/TablesCsv.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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
    for (const char* file : {"timeline.csv", "summary.csv", "tables.csv"}) {
        const std::string text = contents(first.path / file);
        EXPECT_FALSE(text.empty()) << file;
        EXPECT_EQ(text, contents(second.path / file)) << file;
    }
    // Two players, ten rows each, and a header.
    const std::string timeline = contents(first.path / "timeline.csv");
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
    const double greedy = summaryOf(summary, "greedy").boxesPerHour.median;
    const double restarter = summaryOf(summary, "restarter").boxesPerHour.median;
    EXPECT_GT(restarter, greedy);
    EXPECT_GT(summaryOf(summary, "restarter").offline.median, 0);
    EXPECT_EQ(summaryOf(summary, "greedy").offline.median, 0);
}

// Bad arguments, tables and balance files are one line each and no run.
TEST(Sim, BadArgumentsTablesAndBalanceFilesAreRefusedWithOneLine) {
    Folder out("bad");
    const fs::path tables = out.path.string() + "-tables.csv";
    const fs::path balance = out.path.string() + "-balance.json";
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
    } cases[] = {
        {"unknown bot", "", "nobody", "sim: no bot named \"nobody\"\n"},
        {"short table", "entry,output,base_price\n0,1,1\n", "", "the tables have 40"},
        {"bad amount", "entry,output,base_price\n0,x,1\n", "", "line 2: output \"x\" is no amount"},
        {"no header", "0,1,1\n", "", "first line"},
        {"wrong type", "", "", "\"dropper.seconds\" must be a number\n", balanceWith("dropper", "seconds", "fast")},
        {"negative", "", "", "\"offline.capSeconds\" must be 0 or more\n", balanceWith("offline", "capSeconds", -1)},
        {"missing", "", "", "\"store.growth\" is missing\n", balanceWith("store", "growth", nullptr)},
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
        std::ostringstream errors;
        EXPECT_EQ(sim::SimRun::run(o, errors), 2) << c.what;
        const std::string said = errors.str();
        EXPECT_NE(said.find(c.message), std::string::npos) << c.what << ": " << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what;
        EXPECT_FALSE(fs::exists(out.path / "timeline.csv")) << c.what;
    }
    fs::remove(tables);
    fs::remove(balance);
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
        return sim::RunSummary::of(players).front().boxesPerHour.median;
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
    EXPECT_EQ(contents(rich.path / "tables.csv"), contents(file));
    const double plain = sim::SimRun::play(options(1, 0.1, "greedy", "unused"), nullptr)[0].rows.back().tally.fromSpinners;
    const double tenfold = sim::SimRun::play(o, nullptr)[0].rows.back().tally.fromSpinners;
    EXPECT_GT(tenfold, 5 * plain);
    fs::remove(file);

    // A spreadsheet writes large amounts in E-notation.
    std::string text = contents(base.path / "tables.csv");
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
