#include "platform/settings/SettingsWriter.h"

#include "platform/core/Log.h"
#include "platform/settings/SettingsDatabase.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace settings {

SettingsWriter::SettingsWriter(std::unique_ptr<SettingsDatabase> database, std::filesystem::path file,
                               SettingsJournal journal, bool journalPending)
    : database_(std::move(database)), file_(std::move(file)), journal_(std::move(journal)),
      journalPending_(journalPending), thread_([this] { run(); }) {}

SettingsWriter::~SettingsWriter() {
    const bool done = flush(kCloseWait);
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
        abandon_ = !done;
    }
    wake_.notify_all();
    thread_.join();
    relayReports();
    if (queue_.empty()) return;
    std::vector<SettingsChange> left;
    for (const auto& batch : queue_) left.insert(left.end(), batch.begin(), batch.end());
    std::string why;
    if (journal_.write(left, why))
        engine::Log::line("Stored settings: " + std::to_string(left.size()) +
                          " changes could not be stored before closing; they are kept in \"" + journal_.file().string() +
                          "\" for the next start");
    else
        engine::Log::line("Stored settings: " + std::to_string(left.size()) +
                          " changes could not be stored before closing, nor kept in \"" + journal_.file().string() +
                          "\" (" + why + "); the file keeps the earlier values");
}

void SettingsWriter::submit(std::vector<SettingsChange> batch) {
    if (batch.empty()) return;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(batch));
    }
    wake_.notify_one();
}

void SettingsWriter::reopenBeforeNextWrite() {
    std::lock_guard lock(mutex_);
    reopen_ = true;
}

bool SettingsWriter::flush(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return stored_.wait_for(lock, timeout, [this] { return idle(); });
}

void SettingsWriter::report(std::string line) {
    std::lock_guard lock(mutex_);
    reports_.push_back(std::move(line));
}

void SettingsWriter::relayReports() {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(mutex_);
        if (reports_.empty()) return;
        lines.swap(reports_);
    }
    for (const std::string& line : lines) engine::Log::line(line);
}

bool SettingsWriter::store(const std::vector<SettingsChange>& changes, SettingsDatabase::Failure& failure) {
    bool reopen = false;
    {
        std::lock_guard lock(mutex_);
        reopen = std::exchange(reopen_, false);
    }
    if (reopen) {
        database_.reset();
        std::error_code ignored;
        std::filesystem::create_directories(file_.parent_path(), ignored);
    }
    if (!database_) {
        database_ = SettingsDatabase::open(file_, failure);
        if (!database_) return false;
    }
    database_->setBusyTimeout(kBusyWait);
    return database_->apply(changes, failure);
}

void SettingsWriter::run() {
    std::vector<std::vector<SettingsChange>> taken;
    std::vector<SettingsChange> changes;
    std::chrono::milliseconds pause{0};
    int failures = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return closing_ || !queue_.empty(); });
        if (queue_.empty() || abandon_) return;
        // Everything queued goes in one transaction: the file then shows the state after the
        // last of these batches, which is as whole as after any one of them.
        taken.assign(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
        queue_.clear();
        writing_ = true;
        lock.unlock();

        changes.clear();
        for (const auto& batch : taken) changes.insert(changes.end(), batch.begin(), batch.end());
        SettingsDatabase::Failure failure;
        const bool ok = store(changes, failure);
        refusing_.store(!ok, std::memory_order_relaxed);
        if (ok && journalPending_) {
            journal_.remove();   // its changes are in the file now
            journalPending_ = false;
        }
        if (ok && failures > 0)
            report("Stored settings: the waiting changes are stored again after " + std::to_string(failures) +
                              " failed tries");
        if (!ok && failures == 0)
            report("Stored settings: could not store " + std::to_string(changes.size()) +
                              " changes (" + failure.message + "); they wait and are tried again");

        lock.lock();
        writing_ = false;
        if (ok) {
            failures = 0;
            pause = std::chrono::milliseconds{0};
            taken.clear();
            stored_.notify_all();
            continue;
        }
        // Put back in front of what came meanwhile, so the order holds.
        queue_.insert(queue_.begin(), std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end()));
        taken.clear();
        ++failures;
        pause = std::clamp(pause * 2, std::chrono::milliseconds{20}, kLongestRetryPause);
        wake_.wait_for(lock, pause, [this] { return abandon_; });
        if (abandon_) return;
    }
}

} // namespace settings
