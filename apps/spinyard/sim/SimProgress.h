#pragma once
#include <chrono>
#include <cstdint>
#include <iosfwd>

namespace sim {

// A run's progress by the work done (frames played, against those the bots' visits call for),
// with the time elapsed and an estimate of the time left. On a terminal one line is redrawn in
// place; elsewhere (a log, a pipe) a plain line comes at every tenth of the work.
class SimProgress {
public:
    SimProgress(std::ostream& out, bool terminal, int64_t totalFrames, int players);
    void show(int64_t framesDone, int playersDone);
    void finish();

private:
    void line(int64_t framesDone, int playersDone, bool last);
    std::ostream& out_;
    bool terminal_;
    int64_t total_;
    int players_;
    int lastTenth_ = 0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace sim
