// What a pause save costs with the SQLite store: the owners' 15 keys (the game's five and a
// board's points) changed and made durable. Key by key, each write is its own commit with its
// own sync, as every key was stored before batches existed; as one batch they share one commit.
// The frame itself only hands the batch on: that figure is the frame's share, also while
// another process holds the file locked.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include "platform/settings/SqliteSettings.h"
#include "platform/settings/WriteBatch.h"

namespace {

namespace fs = std::filesystem;
constexpr int kOwnerKeys = 15;

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "spinyard-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Every pause changes every key, so no write is skipped as unchanged.
void changeOwnerKeys(settings::StoredSettings& store, int round) {
    store.setInt("isHelp", round % 7);
    store.setInt("level", round);
    store.setInt("experience", round * 3);
    store.setInt("MaxID", round % 39);
    store.setString("numCoin", std::to_string(round) + ".5");
    for (int p = 1; p <= kOwnerKeys - 5; ++p) store.setInt("Point_" + std::to_string(p), (round + p) % 40);
}

void BM_PauseSaveKeyByKey(benchmark::State& state) {
    BenchFolder folder;
    auto store = settings::SqliteSettings::open(folder.path());
    int round = 0;
    for (auto _ : state) {
        ++round;
        // One commit per key, each waited for: the old cost of a pause.
        store->setInt("isHelp", round % 7);
        store->flush(std::chrono::seconds(10));
        store->setInt("level", round);
        store->flush(std::chrono::seconds(10));
        store->setInt("experience", round * 3);
        store->flush(std::chrono::seconds(10));
        store->setInt("MaxID", round % 39);
        store->flush(std::chrono::seconds(10));
        store->setString("numCoin", std::to_string(round) + ".5");
        store->flush(std::chrono::seconds(10));
        for (int p = 1; p <= kOwnerKeys - 5; ++p) {
            store->setInt("Point_" + std::to_string(p), (round + p) % 40);
            store->flush(std::chrono::seconds(10));
        }
    }
}
BENCHMARK(BM_PauseSaveKeyByKey)->Unit(benchmark::kMicrosecond);

void BM_PauseSaveOneBatch(benchmark::State& state) {
    BenchFolder folder;
    auto store = settings::SqliteSettings::open(folder.path());
    int round = 0;
    for (auto _ : state) {
        {
            settings::WriteBatch batch(*store);
            changeOwnerKeys(*store, ++round);
        }
        store->flush(std::chrono::seconds(10));
    }
}
BENCHMARK(BM_PauseSaveOneBatch)->Unit(benchmark::kMicrosecond);

// The frame's share: the batch is handed to the writer; the disk work happens off the frame.
// With state.range(0) set, another connection holds the file locked all the while, and the
// frame must not wait for it either.
void BM_PauseSaveFrameShare(benchmark::State& state) {
    BenchFolder folder;
    auto store = settings::SqliteSettings::open(folder.path());
    store->setInt("level", 1);
    store->flush(std::chrono::seconds(10));
    sqlite3* holder = nullptr;
    if (state.range(0)) {
        sqlite3_open((folder.path() / settings::SqliteSettings::fileName).c_str(), &holder);
        sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    int round = 0;
    for (auto _ : state) {
        settings::WriteBatch batch(*store);
        changeOwnerKeys(*store, ++round);
    }
    if (holder) {
        sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
    }
    store->flush(std::chrono::seconds(30));
}
BENCHMARK(BM_PauseSaveFrameShare)->ArgName("lockedElsewhere")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
