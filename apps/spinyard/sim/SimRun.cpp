#include "SimRun.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <sstream>
#include <mutex>
#include <ostream>
#include <thread>

#include "BotCatalogue.h"
#include "ReportPage.h"
#include "RunSummary.h"
#include "SimPlayer.h"
#include "TablesCsv.h"
#include "TimelineCsv.h"
#include "game/BalanceFile.h"
#include "platform/engine/Engine.h"

namespace sim {
namespace {

std::string botOf(const SimOptions& options, int player) {
    if (!options.bot.empty()) return options.bot;
    const auto& names = BotCatalogue::names();
    return std::string(names[static_cast<std::size_t>(player) % names.size()]);
}

// "[#####.....]  50%  12/24 players" on one terminal line, redrawn in place.
void drawProgress(std::ostream& out, int64_t done, int64_t total, int finished, int players) {
    constexpr int kWidth = 40;
    const double share = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1;
    const int filled = static_cast<int>(share * kWidth);
    out << "\r[" << std::string(static_cast<std::size_t>(filled), '#') << std::string(static_cast<std::size_t>(kWidth - filled), '.')
        << "] " << static_cast<int>(share * 100) << "%  " << finished << '/' << players << " players" << std::flush;
}

// A run's name in a report: its folder's name, whether or not the path ends in a separator.
std::string runName(const std::filesystem::path& folder) {
    const std::filesystem::path name = folder.filename();
    return name.empty() ? folder.parent_path().filename().string() : name.string();
}

constexpr const char* kBalanceFileName = "balance.json";

bool writeText(const std::string& text, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

int resolvedJobs(const SimOptions& options) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int jobs = options.jobs > 0 ? options.jobs : cores;
    return std::clamp(jobs, 1, std::max(1, options.players));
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

// Plays every player on the given tables.
std::vector<PlayerRecord> playAll(const SimOptions& options, const std::shared_ptr<const Balance>& balance,
                                   std::ostream* progress) {
    std::vector<PlayerRecord> records(static_cast<std::size_t>(std::max(0, options.players)));
    std::atomic<int> next{0};
    std::atomic<int> finished{0};
    std::atomic<int64_t> minutes{0};
    std::mutex mutex;
    std::condition_variable allDone;
    std::exception_ptr failure;
    const auto worker = [&] {
        for (int p = next++; p < options.players; p = next++) {
            try {
                SimPlayer::Setup setup{p, options.seed, options.hours, balance, &minutes, options.contentFolder};
                SimPlayer player(setup, BotCatalogue::make(botOf(options, p)));
                records[static_cast<std::size_t>(p)] = player.run();
            } catch (...) {
                std::lock_guard lock(mutex);
                if (!failure) failure = std::current_exception();
            }
            ++finished;
            allDone.notify_all();
        }
    };
    std::vector<std::thread> threads;
    const int jobs = resolvedJobs(options);
    for (int j = 0; j < jobs; ++j) threads.emplace_back(worker);
    const int64_t total = static_cast<int64_t>(options.players) * static_cast<int64_t>(options.hours * 60);
    if (progress) {
        std::unique_lock lock(mutex);
        while (finished < options.players) {
            drawProgress(*progress, minutes.load(), total, finished.load(), options.players);
            allDone.wait_for(lock, std::chrono::milliseconds(200));
        }
        drawProgress(*progress, total, total, finished.load(), options.players);
        *progress << '\n';
    }
    for (std::thread& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
    return records;
}

} // namespace

std::vector<PlayerRecord> SimRun::play(const SimOptions& options, std::ostream* progress) {
    return playAll(options, balanceOf(options), progress);
}

int SimRun::run(const SimOptions& options, std::ostream& errors) {
    if (!options.bot.empty() && !BotCatalogue::make(options.bot)) {
        errors << "sim: no bot named \"" << options.bot << "\"\n";
        return 2;
    }
    if (options.players < 1 || !(options.hours > 0)) {
        errors << "sim: players and hours must be above 0\n";
        return 2;
    }
    std::error_code failed;
    std::filesystem::create_directories(options.out, failed);
    if (failed) {
        errors << "sim: cannot make the folder " << options.out.string() << " (" << failed.message() << ")\n";
        return 1;
    }
    std::shared_ptr<const Balance> balance;
    std::vector<PlayerRecord> records;
    try {
        balance = balanceOf(options);
        records = playAll(options, balance, options.progress ? &errors : nullptr);
    } catch (const std::exception& e) {
        errors << "sim: " << e.what() << '\n';
        return 2;
    }
    const auto summary = RunSummary::of(records);
    const bool written = TimelineCsv::write(records, options.out / TimelineCsv::kFileName) &&
                         RunSummary::write(summary, options.out / RunSummary::kFileName) &&
                         TablesCsv::write(*balance, options.out / TablesCsv::kFileName) &&
                         writeText(BalanceFile::text(*balance), options.out / kBalanceFileName) &&
                         ReportPage::write({{runName(options.out), &records, &summary}}, options.out / ReportPage::kFileName);
    if (!written) {
        errors << "sim: cannot write the results into " << options.out.string() << '\n';
        return 1;
    }
    return 0;
}

int SimRun::compare(const std::filesystem::path& a, const std::filesystem::path& b, const std::filesystem::path& out,
                    std::ostream& errors) {
    std::string why;
    auto first = TimelineCsv::read(a / TimelineCsv::kFileName, why);
    if (!first) {
        errors << "sim: " << why << '\n';
        return 2;
    }
    auto second = TimelineCsv::read(b / TimelineCsv::kFileName, why);
    if (!second) {
        errors << "sim: " << why << '\n';
        return 2;
    }
    std::error_code failed;
    std::filesystem::create_directories(out, failed);
    const auto summaryA = RunSummary::of(*first);
    const auto summaryB = RunSummary::of(*second);
    const std::vector<ReportPage::Run> runs{{runName(a), &*first, &summaryA}, {runName(b), &*second, &summaryB}};
    if (failed || !ReportPage::write(runs, out / ReportPage::kFileName)) {
        errors << "sim: cannot write the report into " << out.string() << '\n';
        return 1;
    }
    return 0;
}

} // namespace sim
