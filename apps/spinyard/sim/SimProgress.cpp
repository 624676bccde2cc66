#include "SimProgress.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

namespace sim {
namespace {

std::string duration(double seconds) {
    const auto s = static_cast<long long>(seconds + 0.5);
    char text[32];
    if (s >= 3600)
        std::snprintf(text, sizeof text, "%lldh%02lldm", s / 3600, s / 60 % 60);
    else
        std::snprintf(text, sizeof text, "%lldm%02llds", s / 60, s % 60);
    return text;
}

} // namespace

SimProgress::SimProgress(std::ostream& out, bool terminal, int64_t totalFrames, int players)
    : out_(out), terminal_(terminal), total_(std::max<int64_t>(1, totalFrames)), players_(players) {}

void SimProgress::show(int64_t framesDone, int playersDone) {
    if (terminal_) {
        line(framesDone, playersDone, false);
        return;
    }
    const int tenth = static_cast<int>(std::min<int64_t>(9, framesDone * 10 / total_));
    if (tenth <= lastTenth_) return;
    lastTenth_ = tenth;
    line(framesDone, playersDone, false);
}

void SimProgress::finish() { line(total_, players_, true); }

void SimProgress::line(int64_t framesDone, int playersDone, bool last) {
    constexpr int kWidth = 30;
    const double share = std::clamp(static_cast<double>(framesDone) / static_cast<double>(total_), 0.0, 1.0);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    std::string text;
    if (terminal_) {
        const int filled = static_cast<int>(share * kWidth);
        text = "\r[" + std::string(static_cast<std::size_t>(filled), '#') + std::string(static_cast<std::size_t>(kWidth - filled), '.') + "] ";
    } else {
        text = "sim: ";
    }
    text += std::to_string(static_cast<int>(share * 100)) + "%  " + std::to_string(playersDone) + '/' + std::to_string(players_) +
            " players  " + duration(elapsed) + " elapsed";
    if (!last && share > 0.01) text += ", about " + duration(elapsed * (1 - share) / share) + " left";
    if (terminal_) text += "\x1b[K";   // clears what a longer line left behind
    out_ << text << (terminal_ && !last ? "" : "\n") << std::flush;
}

} // namespace sim
