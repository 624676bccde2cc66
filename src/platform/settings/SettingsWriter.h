#pragma once
#include "platform/settings/SettingsChange.h"
#include "platform/settings/SettingsDatabase.h"
#include "platform/settings/SettingsJournal.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace settings {

// Stores batches of changes on a thread of its own, so no frame waits for the disk or for a
// lock held elsewhere. Batches are stored in the order they came, each whole or not at all;
// one that the disk refuses (full, locked, read-only, an I/O error) stays queued with the
// ones behind it and is tried again until it goes through. Nothing is dropped while it lives,
// nor when it closes: what the disk still refuses then goes to the journal for the next start.
class SettingsWriter {
public:
    // `journalPending`: the first batch submitted holds the journal's changes; the journal goes
    // once they are stored.
    // A null `database`: `file` is opened before the first write, and tried again until it opens.
    SettingsWriter(std::unique_ptr<SettingsDatabase> database, std::filesystem::path file, SettingsJournal journal,
                   bool journalPending);
    // Waits up to kCloseWait for what is queued; what the disk still refuses then is written to
    // the journal, with one log line.
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    void submit(std::vector<SettingsChange> batch);
    // The file was deleted: the next write goes to a fresh one at the same place (its folder
    // made again), not to the handle of the deleted one.
    void reopenBeforeNextWrite();
    // Waits until everything submitted is stored, at most `timeout`; true when nothing is left.
    bool flush(std::chrono::milliseconds timeout);
    // Logs, on the calling thread, what the writer has had to say since the last call (a write
    // refused, stored again): log sinks may listen to the game's thread only.
    void relayReports();
    // True from a write the disk refused until one goes through.
    bool refusing() const { return refusing_.load(std::memory_order_relaxed); }

    // With the last try's wait for a lock on top (an open waits up to 0.5 s), a close takes at
    // most two seconds.
    static constexpr std::chrono::milliseconds kCloseWait{1500};
    // How long one attempt waits for a lock held elsewhere, and the longest pause between tries.
    static constexpr std::chrono::milliseconds kBusyWait{200};
    static constexpr std::chrono::milliseconds kLongestRetryPause{1000};

private:
    void run();
    void report(std::string line);
    bool idle() const { return queue_.empty() && !writing_; }
    bool store(const std::vector<SettingsChange>& changes, SettingsDatabase::Failure& failure);

    std::unique_ptr<SettingsDatabase> database_;   // the writer thread's own once it runs
    const std::filesystem::path file_;
    const SettingsJournal journal_;
    bool journalPending_;   // the writer thread's own
    std::mutex mutex_;
    std::condition_variable wake_;     // work arrived, or closing
    std::condition_variable stored_;   // a batch went through
    std::deque<std::vector<SettingsChange>> queue_;
    std::vector<std::string> reports_;
    bool writing_ = false;
    bool closing_ = false;
    bool reopen_ = false;
    std::atomic<bool> refusing_{false};
    bool abandon_ = false;
    std::thread thread_;   // last: starts once everything above exists
};

} // namespace settings
