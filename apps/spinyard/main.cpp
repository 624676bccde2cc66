// spinyard                 the game in a window
// spinyard script [...] F  the game headless, driven by a script (see README)
// spinyard sim [...]       bot players on the headless game: balance tables and plots
// spinyard balance         the built-in balance file
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include <unistd.h>

#include "BuildVersion.h"
#include "ContentFolder.h"
#include "DesktopApp.h"
#include "ScriptLine.h"
#include "ScriptRunner.h"
#include "WindowPlacement.h"
#include "game/BalanceFile.h"
#include "sim/SimRun.h"
#include "sim/SimShard.h"
#include "platform/core/UserFolders.h"
#include "platform/settings/SqliteSettings.h"

namespace {

// The sound is mixed for real when asked (`--sound`), when the script has a `sound` line, and
// for a script on standard input, which cannot be read ahead.
int runScript(const std::string& file, app::ScriptRunner::Options options, bool sound) {
    const auto soundFor = [&](bool asked) {
        options.session.audio = asked ? audio::AudioOutput::Kind::metered : audio::AudioOutput::Kind::silent;
    };
    if (file == "-") {
        soundFor(true);
        return app::ScriptRunner(std::move(options), std::cout).run(std::cin);
    }
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored)) {
        std::cout << R"({"error":"the script is a folder, not a file"})" << '\n';
        return 2;
    }
    std::ifstream script(file, std::ios::binary);
    if (!script) {
        std::cout << R"({"error":"cannot read the script file"})" << '\n';
        return 1;
    }
    soundFor(sound || app::scriptAsksForSound(script));
    script.clear();
    script.seekg(0);
    return app::ScriptRunner(std::move(options), std::cout).run(script);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Spinyard: an idle merge game"};
    cli.require_subcommand(0, 1);
    cli.set_version_flag("--version", std::string("spinyard ") + app::kBuildVersion);

    CLI::App* script = cli.add_subcommand("script", "run the game headless from a script of commands");
    std::string file;
    uint64_t seed = 0x5eed;
    std::string dataDir;
    std::string hostName = "script";
    float dt = 1.0f / 60.0f;
    script->add_option("file", file, "the script, or - for standard input")->required();
    script->add_option("--seed", seed, "seed of the game's random source");
    script->add_option("--data-dir", dataDir, "keep the stored settings in this folder (default: in memory)");
    script->add_option("--host", hostName, "host backend")->check(CLI::IsMember({"none", "script", "dev"}));
    script->add_option("--dt", dt, "seconds of one frame")->check(CLI::Range(1e-4f, 1.0f));
    bool scriptSound = false;
    script->add_flag("--sound", scriptSound, "mix the sound even without a `sound` line");

    CLI::App* simulate = cli.add_subcommand("sim", "bot players on the headless game; timeline, summary and report");
    sim::SimOptions simOptions;
    std::string simOut = simOptions.out.string(), simTables, simBalance, simBots;
    std::vector<std::string> compareDirs;
    simulate->add_option("--players", simOptions.players, "number of players")->check(CLI::Range(1, 1000000));
    simulate->add_option("--hours", simOptions.hours, "hours of each player's life")->check(CLI::Range(0.0001, 100000.0));
    simulate->add_option("--bot", simOptions.bot, "one bot for every player (default: every bot in turn)");
    simulate->add_option("--seed", simOptions.seed, "seed of the run");
    simulate->add_option("--jobs", simOptions.jobs, "players played at once (default: the machine's cores)")->check(CLI::Range(1, 4096));
    simulate->add_option("--out", simOut, "folder for the run's files (timeline.csv, summary.csv, run.json, report.html ...)");
    simulate->add_option("--balance", simBalance, "balance file to play with (JSON, as `spinyard balance` prints)");
    simulate->add_option("--tables", simTables, "the two tables over the balance's (CSV, as tables.csv)");
    simulate->add_option("--bots", simBots, "bots to add to the built-in ones (JSON list of habits)");
    simulate->add_option("--compare", compareDirs, "two finished runs' folders: a report of both, deltas and the balance diff, in --out")
        ->expected(2);
    simulate->add_flag("!--no-progress", simOptions.progress, "no progress bar");
    std::string simShard;
    simulate->add_option("--shard", simShard, "play only slice K of N of the players (K/N), for `sim merge`");
    CLI::App* merge = simulate->add_subcommand("merge", "join the slices of one run (sim --shard) into the whole run's files");
    std::vector<std::string> mergeDirs;
    std::string mergeOut = "sim-out";
    merge->add_option("slices", mergeDirs, "the slices' folders")->required();
    merge->add_option("--out", mergeOut, "folder for the whole run's files");

    CLI::App* balance = cli.add_subcommand("balance", "print the built-in balance file (the game's default numbers)");

    std::string windowDataDir;
    double closeAfter = 0;
    cli.add_option("--data-dir", windowDataDir, "keep the stored settings in this folder (default: the user's data folder)");
    cli.add_option("--close-after", closeAfter, "close by itself after this many seconds")->group("");
    int startScene = 0;
    cli.add_option("--scene", startScene, "scene of the build list to start in (0 start, 1 game, 2 gallery)");
    std::string recordTo;
    cli.add_option("--record", recordTo, "write the session to this file when the window closes (replay it with `spinyard script`)");

    CLI11_PARSE(cli, argc, argv);

    const app::ContentFolder::Search content = app::ContentFolder::find(app::ContentFolder::runningProgram(argv[0]));
    if (!content.found) {
        std::cerr << app::ContentFolder::notFoundLine(content) << '\n';
        return 1;
    }

    if (script->parsed()) {
        app::ScriptRunner::Options options;
        options.session.seed = seed;
        options.session.contentFolder = content.found;
        if (!dataDir.empty()) options.session.dataFolder = dataDir;
        options.session.host = *app::GameSession::parseHostKind(hostName);
        options.frameSeconds = dt;
        return runScript(file, std::move(options), scriptSound);
    }

    if (balance->parsed()) {
        std::cout << BalanceFile::text(*Balance::builtIn());
        return 0;
    }

    if (merge->parsed()) {
        std::vector<std::filesystem::path> slices(mergeDirs.begin(), mergeDirs.end());
        return sim::SimShard::merge(slices, mergeOut, std::cerr);
    }

    if (simulate->parsed()) {
        std::string why;
        if (!simShard.empty() && !sim::SimShard::parse(simShard, simOptions.shard, simOptions.shards, why)) {
            std::cerr << "sim: " << why << '\n';
            return 2;
        }
        simOptions.out = simOut;
        simOptions.contentFolder = content.found;
        if (!simTables.empty()) simOptions.tables = simTables;
        if (!simBalance.empty()) simOptions.balance = simBalance;
        if (!simBots.empty()) simOptions.bots = simBots;
        simOptions.terminal = ::isatty(STDERR_FILENO) == 1;
        simOptions.build = app::kBuildVersion;
        for (int i = 0; i < argc; ++i) simOptions.command += (i ? " " : "") + std::string(argv[i]);
        if (!compareDirs.empty()) return sim::SimRun::compare(compareDirs[0], compareDirs[1], simOptions.out, std::cerr);
        return sim::SimRun::run(simOptions, std::cerr);
    }

    app::DesktopApp::Options options;
    options.session.contentFolder = content.found;
    // The sounds are made again at will: a cache, not the player's data.
    options.soundCacheFolder = engine::UserFolders::cacheHome() / "spinyard" / "sounds";
    options.pictureCacheFolder = engine::UserFolders::cacheHome() / "spinyard" / "pictures";
    options.placementFile = app::WindowPlacement::defaultFile();
    options.session.dataFolder = windowDataDir.empty() ? settings::SqliteSettings::defaultFolder() : std::filesystem::path(windowDataDir);
    if (closeAfter > 0) options.closeAfterSeconds = closeAfter;
    options.startScene = startScene;
    if (!recordTo.empty()) options.recordTo = recordTo;
    options.session.audio = audio::AudioOutput::Kind::device;
    options.session.host = app::GameSession::HostKind::Dev;
    options.session.usageReportsToFile = true;
    return app::DesktopApp(std::move(options)).run();
}
