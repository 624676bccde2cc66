// A writer process is killed with SIGKILL at a random moment, over and over on the same file:
// every write that a flush had confirmed must be there when the store is opened again, and the
// writes that made it are the first ones in order, each whole: never a later one without an earlier.
#include "platform/settings/SqliteSettings.h"

#include "support/LogCapture.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

namespace settings {
namespace {

std::string keyOf(int index) { return "k" + std::to_string(index); }

// Both kinds are written, alternately.
void writeIndex(StoredSettings& store, int index) {
    if (index % 2 == 0)
        store.setInt(keyOf(index), index);
    else
        store.setString(keyOf(index), std::to_string(index));
}

bool holdsIndex(const StoredSettings& store, int index) {
    if (index % 2 == 0) return store.getInt(keyOf(index), -1) == index;
    return store.getString(keyOf(index)) == std::to_string(index);
}

// The child: writes from `first` on; every few writes it flushes and reports the last index.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& folder, int first, int reportFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    auto store = SqliteSettings::open(folder);
    if (!store) _exit(3);
    for (int index = first;; ++index) {
        writeIndex(*store, index);
        if (index % 3 != 0) continue;
        if (!store->flush(std::chrono::seconds(10))) _exit(5);
        if (write(reportFd, &index, sizeof index) != sizeof index) _exit(4);
    }
}

bool readReport(int fd, int& index) {
    auto* bytes = reinterpret_cast<char*>(&index);
    size_t got = 0;
    while (got < sizeof index) {
        ssize_t n = read(fd, bytes + got, sizeof index - got);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

struct KilledRun {
    int lastReturned = -1;  // highest index a flush had confirmed; -1 if none
    bool killedBySignal = false;
};

// Lets the child make `reportsBeforeKill` writes, waits a further `extraDelay`, then kills it.
KilledRun runAndKill(const std::filesystem::path& folder, int first, int reportsBeforeKill,
                     std::chrono::microseconds extraDelay) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        close(pipeFds[0]);
        writeUntilKilled(folder, first, pipeFds[1]);
    }
    close(pipeFds[1]);

    KilledRun run;
    int index = 0;
    for (int seen = 0; seen < reportsBeforeKill && readReport(pipeFds[0], index); ++seen) run.lastReturned = index;
    std::this_thread::sleep_for(extraDelay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    run.killedBySignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    // Writes reported between the last read and the kill had returned too.
    while (readReport(pipeFds[0], index)) run.lastReturned = index;
    close(pipeFds[0]);
    return run;
}

TEST(SqliteSettingsDurabilityTest, EveryReturnedWriteSurvivesSigkill) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> reports(10, 250);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);

    testing::TempFolder folder;
    LogCapture log;
    int next = 0;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        KilledRun run = runAndKill(folder.path(), next, reports(random),
                                   std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_TRUE(run.killedBySignal) << "the writer ended on its own";
        ASSERT_GE(run.lastReturned, next);

        auto store = SqliteSettings::open(folder.path());
        ASSERT_TRUE(store);
        ASSERT_TRUE(log.lines().empty()) << log.lines().front();
        for (int index = 0; index <= run.lastReturned; ++index)
            ASSERT_TRUE(holdsIndex(*store, index)) << keyOf(index) << " lost; last returned " << run.lastReturned;
        // Beyond that, the writes stored are the next ones in order, without a gap.
        auto entries = store->entries();
        for (int index = 0; index < static_cast<int>(entries.size()); ++index)
            ASSERT_TRUE(holdsIndex(*store, index)) << keyOf(index) << " missing below " << entries.size();
        next = static_cast<int>(entries.size());
    }
}

} // namespace
} // namespace settings
