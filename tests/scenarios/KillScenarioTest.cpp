// A scripted player merges, moves, throws away, buys and opens boxes in the real game with a data
// folder, and the game is killed with SIGKILL at a random moment. Whatever the moment, the file
// must open, the game must load from it, every key must read back whole, and the stored board
// must be the one after the last completed action or the one after the action under way: never a
// mix of the two. SPINYARD_KILLS sets the number of kills (bench/kill_campaign.sh runs 200).
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "ScriptHarness.h"
#include "coin/CoinAmount.h"
#include "platform/settings/SqliteSettings.h"
#include "platform/settings/TempFolder.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Board = std::map<std::string, int>;
using settings::testing::TempFolder;

// The stored keys that make up the board: every point of a level-7 board and the one store row bought.
const std::vector<std::string> kBoardKeys = {"Point_1", "Point_2", "Point_3", "Point_4", "Point_5",
                                             "Point_6", "Point_7", "Point_8", "Point_9", "BuyNum_2"};

// The player's script, planned on a model of the board that keeps exactly one point free before
// each purchase, so the box's point is known. "settings" follows every action that changes the board.
std::string playerScript(int rounds) {
    std::map<int, int> level = {{1, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}};
    int free = 8;
    std::string script = "seed 7\n" + kJustLeft +
                         "set-int isHelp 1\nset-int MaxID 10\nset-str numCoin \"100000000\"\n";
    for (const auto& [point, l] : level) script += "set-int Point_" + std::to_string(point) + " " + std::to_string(l) + "\n";
    script += "load 1\nsettings\n";
    const std::string board = "GameCtrl/LandingPoints/Point";
    const auto buyAndOpen = [&](int point) {
        script += "tap StoreBtn\ntap GameCtrl/StoreWindow/GoodsList/GoodsScrollView/Goods_2/BuyBtn\nsettings\n"
                  "tap GameCtrl/StoreWindow/CloseBtn\nwait 0.6\ntap " + board + std::to_string(point) + "/Box\nsettings\n";
        level[point] = 2;
    };
    const auto lowestBut = [&](std::initializer_list<int> skip) {
        int found = 0;
        for (const auto& [point, l] : level)
            if (std::find(skip.begin(), skip.end(), point) == skip.end() && (found == 0 || l < level[found])) found = point;
        return found;
    };
    for (int round = 0; round < rounds; ++round) {
        buyAndOpen(free);
        const int thrown = lowestBut({free});
        script += "drag " + board + std::to_string(thrown) + "/Spinner Trash\nsettings\n";
        level.erase(thrown);
        buyAndOpen(thrown);
        script += "drag " + board + std::to_string(thrown) + "/Spinner " + board + std::to_string(free) + "/Spinner\nsettings\n";
        level.erase(thrown);
        level[free] = 3;
        const int moved = lowestBut({free});
        script += "drag " + board + std::to_string(moved) + "/Spinner " + board + std::to_string(thrown) + "\nsettings\n";
        level[thrown] = level[moved];
        level.erase(moved);
        free = moved;
    }
    return script + "quit\n";
}

fs::path spinyardProgram() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "spinyard"; }

struct ProgramRun {
    std::vector<json> settings;  // every whole "settings" line, in order
    bool killed = false;
    std::chrono::duration<double> played{};  // from the first board on
};

// Runs the script in the real program on `folder`; `killAfter` (from the first board on) ends it with SIGKILL.
ProgramRun runProgram(const std::string& scriptFile, const fs::path& folder, std::optional<std::chrono::microseconds> killAfter) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    const std::string program = spinyardProgram().string(), dataDir = folder.string();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(program.c_str(), program.c_str(), "script", "--data-dir", dataDir.c_str(), scriptFile.c_str(), nullptr);
        _exit(127);
    }
    close(out[1]);
    ProgramRun run;
    std::string pending;
    std::optional<std::chrono::steady_clock::time_point> started, killAt;
    const auto takeLines = [&] {
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const std::string line = pending.substr(0, end);
            if (line.rfind("{\"settings\"", 0) != 0) continue;
            run.settings.push_back(json::parse(line)["settings"]);
            if (!started) {
                started = std::chrono::steady_clock::now();
                if (killAfter) killAt = *started + *killAfter;
            }
        }
    };
    char buffer[65536];
    while (true) {
        int wait = -1;
        if (killAt) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*killAt - std::chrono::steady_clock::now());
            if (left.count() <= 0 && !run.killed) {
                kill(child, SIGKILL);
                run.killed = true;
            }
            wait = run.killed ? -1 : static_cast<int>(left.count()) + 1;
        }
        pollfd ready{out[0], POLLIN, 0};
        if (poll(&ready, 1, wait) == 0) continue;
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(n));
        takeLines();   // a line cut by the kill stays pending and is not counted
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (started) run.played = std::chrono::steady_clock::now() - *started;
    return run;
}

Board boardOf(const json& settings) {
    Board board;
    for (const auto& key : kBoardKeys)
        if (settings.contains(key)) board[key] = settings[key];
    return board;
}

Board boardOf(const settings::StoredSettings& store) {
    Board board;
    for (const auto& key : kBoardKeys)
        if (store.has(key)) board[key] = store.getInt(key);
    return board;
}

std::string shown(const Board& board) { return json(board).dump(); }

} // namespace

TEST(KillScenario, AKillAtAnyMomentLeavesTheBoardOfACompletedActionAndTheGameLoads) {
    const char* configured = std::getenv("SPINYARD_KILLS");
    const int kills = configured ? std::atoi(configured) : 24;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("kill seed " + std::to_string(seed));
    std::mt19937 random(seed);

    TempFolder work;
    const std::string scriptFile = (work.path() / "player.txt").string();
    std::ofstream(scriptFile) << playerScript(8);

    // The uninterrupted run gives every board the player passes through, in order.
    TempFolder reference;
    const ProgramRun full = runProgram(scriptFile, reference.path(), std::nullopt);
    ASSERT_GE(full.settings.size(), 50u);
    std::vector<Board> boards;
    for (const auto& s : full.settings) boards.push_back(boardOf(s));
    ASSERT_NE(boards.front(), boards.back()) << "the player changed nothing";

    std::uniform_int_distribution<long> moment(0, std::chrono::duration_cast<std::chrono::microseconds>(full.played).count());
    int killedInPlay = 0;
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        TempFolder folder;
        const ProgramRun run = runProgram(scriptFile, folder.path(), std::chrono::microseconds(moment(random)));
        ASSERT_FALSE(run.settings.empty()) << "the game never showed its first board";
        killedInPlay += run.killed;
        const std::size_t shownBoards = run.settings.size();

        LogCapture log;
        {
            auto store = settings::SqliteSettings::open(folder.path());
            ASSERT_TRUE(store) << "the store did not open";
            EXPECT_TRUE(log.lines().empty()) << log.lines().front();
            EXPECT_TRUE(CoinAmount::parse(store->getString("numCoin")).has_value()) << store->getString("numCoin");
            const Board stored = boardOf(*store);
            // The last board shown, or the next one when its action was stored but not yet shown.
            const bool lastShown = stored == boards[shownBoards - 1];
            const bool next = shownBoards < boards.size() && stored == boards[shownBoards];
            EXPECT_TRUE(lastShown || next) << "stored " << shown(stored) << "\nlast shown " << shown(boards[shownBoards - 1])
                                           << "\nnext " << (shownBoards < boards.size() ? shown(boards[shownBoards]) : "none");
        }
        app::ScriptRunner::Options options;
        options.session.dataFolder = folder.path();
        const ScriptResult loaded = runScript(kJustLeft + "load 1\nframes 2\nquit\n", options);
        EXPECT_EQ(loaded.status, 0);
        for (const auto& line : loaded.logs()) EXPECT_EQ(line.rfind("stored ", 0), std::string::npos) << line;
    }
    RecordProperty("killedInPlay", killedInPlay);
    EXPECT_GE(killedInPlay, kills / 4) << "most kills came after the player had finished";
}
