#include "SimRun.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>

#include "BotCatalogue.h"
#include "RunComparison.h"
#include "RunOutputs.h"
#include "SimPlayer.h"
#include "SimProgress.h"
#include "SimShard.h"
#include "TablesCsv.h"
#include "game/BalanceFile.h"
#include "platform/engine/Engine.h"
#include "platform/audio/SoundLibrary.h"

namespace sim {
namespace {

// The players this run plays: all of them, or its slice's.
std::vector<int> playersOf(const SimOptions& options) {
    std::vector<int> players;
    for (int p = 0; p < options.players; ++p)
        if (SimShard::plays(options, p)) players.push_back(p);
    return players;
}

int resolvedJobs(const SimOptions& options, int players) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int jobs = options.jobs > 0 ? options.jobs : cores;
    return std::clamp(jobs, 1, std::max(1, players));
}

// The balance the players play with: the `--balance` file, else the one the game reads, with
// the `--tables` file's tables over it. A bad file throws its reason: nothing runs on it.
std::shared_ptr<const Balance> balanceOf(const SimOptions& options) {
    std::string why;
    std::shared_ptr<const Balance> balance;
    if (options.balance) {
        std::ifstream in(*options.balance, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) throw std::runtime_error("cannot read the balance file " + options.balance->string());
        balance = BalanceFile::parse(text.str(), why);
        if (!balance) throw std::runtime_error(options.balance->string() + ": " + why);
    } else {
        engine::Engine probe;
        if (options.contentFolder) probe.assets().setFolder(*options.contentFolder / "assets");
        const auto text = probe.assets().text(BalanceFile::kAssetName);
        if (!text) throw std::runtime_error("the game has no balance file in " + probe.assets().folder().string());
        balance = BalanceFile::parse(*text, why);
        if (!balance) throw std::runtime_error("the game's balance file: " + why);
    }
    if (options.tables) {
        balance = TablesCsv::read(*options.tables, *balance, why);
        if (!balance) throw std::runtime_error(why);
    }
    return balance;
}

// The built-in bots and the `--bots` file's; a bad file throws its reason.
BotCatalogue catalogueOf(const SimOptions& options) {
    BotCatalogue catalogue = BotCatalogue::builtIn();
    std::string why;
    if (options.bots && !catalogue.add(*options.bots, why)) throw std::runtime_error(why);
    return catalogue;
}

// The bot of player n: the one asked for, else every bot in turn.
const BotHabits& botOf(const SimOptions& options, const BotCatalogue& catalogue, int player) {
    if (!options.bot.empty()) return *catalogue.find(options.bot);
    const auto& all = catalogue.all();
    return all[static_cast<std::size_t>(player) % all.size()];
}

// The frames the players' visits call for: the work of the run.
int64_t framesOf(const SimOptions& options, const BotCatalogue& catalogue, const std::vector<int>& players) {
    double frames = 0;
    for (const int p : players) {
        const BotHabits& bot = botOf(options, catalogue, p);
        const double open = bot.leaves() ? bot.secondsIn / (bot.secondsIn + bot.secondsAway) : 1;
        frames += options.hours * 3600 / SimPlayer::kFrameSeconds * open;
    }
    return static_cast<int64_t>(frames);
}

// Plays every player with the given balance and bots.
std::vector<PlayerRecord> playAll(const SimOptions& options, const std::shared_ptr<const Balance>& balance,
                                   const BotCatalogue& catalogue, std::ostream* progress) {
    const std::vector<int> players = playersOf(options);
    const int count = static_cast<int>(players.size());
    std::vector<PlayerRecord> records(players.size());
    std::atomic<int> next{0};
    std::atomic<int> finished{0};
    std::atomic<int64_t> frames{0};
    std::mutex mutex;
    std::condition_variable allDone;
    std::exception_ptr failure;
    // Nobody hears a simulated player, and nothing it records depends on sound: no clip is made.
    audio::SoundLibrary sounds{audio::SoundLibrary::unheard};
    // Shown between players by the waiting thread, and at every player's end by the thread that
    // played it: a run shorter than one wait still says how it went.
    std::optional<SimProgress> shown;
    if (progress) shown.emplace(*progress, options.terminal, framesOf(options, catalogue, players), count);
    const auto worker = [&] {
        for (int i = next++; i < count; i = next++) {
            const int p = players[static_cast<std::size_t>(i)];
            try {
                SimPlayer::Setup setup{p, options.seed, options.hours, balance, &frames, options.contentFolder, &sounds};
                SimPlayer player(setup, std::make_unique<Bot>(botOf(options, catalogue, p)));
                records[static_cast<std::size_t>(i)] = player.run();
            } catch (...) {
                std::lock_guard lock(mutex);
                if (!failure) failure = std::current_exception();
            }
            {
                std::lock_guard lock(mutex);
                ++finished;
                if (shown && finished < count) shown->show(frames.load(), finished.load());
            }
            allDone.notify_all();
        }
    };
    std::vector<std::thread> threads;
    const int jobs = resolvedJobs(options, count);
    for (int j = 0; j < jobs; ++j) threads.emplace_back(worker);
    if (shown) {
        std::unique_lock lock(mutex);
        while (finished < count) {
            shown->show(frames.load(), finished.load());
            allDone.wait_for(lock, std::chrono::milliseconds(200));
        }
        shown->finish();
    }
    for (std::thread& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
    return records;
}

} // namespace

std::vector<PlayerRecord> SimRun::play(const SimOptions& options, std::ostream* progress) {
    return playAll(options, balanceOf(options), catalogueOf(options), progress);
}

int SimRun::run(const SimOptions& options, std::ostream& errors) {
    if (options.players < 1 || !(options.hours > 0)) {
        errors << "sim: players and hours must be above 0\n";
        return 2;
    }
    if (options.shards > options.players) {
        errors << "sim: " << options.shards << " slices of " << options.players << " players leave a slice empty\n";
        return 2;
    }
    std::shared_ptr<const Balance> balance;
    std::vector<PlayerRecord> records;
    RunInfo info;
    try {
        const BotCatalogue catalogue = catalogueOf(options);
        if (!options.bot.empty() && !catalogue.find(options.bot)) {
            errors << "sim: no bot named \"" << options.bot << "\"\n";
            return 2;
        }
        balance = balanceOf(options);
        std::error_code failed;
        std::filesystem::create_directories(options.out, failed);
        if (failed) {
            errors << "sim: cannot make the folder " << options.out.string() << " (" << failed.message() << ")\n";
            return 1;
        }
        records = playAll(options, balance, catalogue, options.progress ? &errors : nullptr);
        for (const BotHabits& bot : catalogue.all()) info.bots.push_back({bot, 0});
    } catch (const std::exception& e) {
        errors << "sim: " << e.what() << '\n';
        return 2;
    }
    info.command = options.command;
    info.build = options.build;
    info.seed = options.seed;
    info.hours = options.hours;
    std::string why;
    if (!RunOutputs::write(options.out, records, *balance, std::move(info), why) ||
        (options.shards > 0 &&
         !SimShard::writeManifest(options.out, options, RunInfo::hashOf(BalanceFile::text(*balance)), why))) {
        errors << "sim: " << why << '\n';
        return 1;
    }
    return 0;
}

int SimRun::compare(const std::filesystem::path& a, const std::filesystem::path& b, const std::filesystem::path& out,
                    std::ostream& errors) {
    std::string why;
    if (!RunComparison::write(a, b, out, why)) {
        errors << "sim: " << why << '\n';
        return why.starts_with("cannot write") ? 1 : 2;
    }
    return 0;
}

} // namespace sim
