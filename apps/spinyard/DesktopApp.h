#pragma once
#include <filesystem>
#include <optional>

#include "GameSession.h"

namespace app {

// The game in an SDL2 window: the 720 x 1280 design space letterboxed into a resizable,
// HiDPI-aware window; mouse and touch as the pointer; keys; vsync. Frames run at the
// display's pace, but a frame that looks like the last one is neither drawn nor presented,
// and the loop sleeps in the event queue until the next frame is due, so an idle game costs
// little; drawn on the CPU, a game left alone for 3 s runs at 30 frames a second (IdlePace). Minimising or hiding the window pauses the app; closing the window, Ctrl+C or
// SIGTERM closes it as a user would (everything unloads, owners save). F3 shows frame
// figures; F11 and Alt+Enter switch to the full screen and back; the window has the game's
// icon and opens where it was closed (WindowPlacement). Every session is recorded
// (SessionRecorder): F9 saves the recording so far beside the data folder, and --record writes
// the whole of it at the close. The window's events are read by WindowEvents, frames shown by
// WindowPresenter; run() paces the frames between them.
class DesktopApp {
public:
    struct Options {
        GameSession::Options session;
        int startScene = 0;
        // Closes by itself after this many seconds (smoke tests).
        std::optional<double> closeAfterSeconds;
        // Made sounds are kept here and read back on later starts; none: made every start.
        std::optional<std::filesystem::path> soundCacheFolder;
        // Where large painted pictures are kept between runs (none: painted at every start).
        std::optional<std::filesystem::path> pictureCacheFolder;
        // The window's size and place are kept in this file; none: it opens centred each time.
        std::optional<std::filesystem::path> placementFile;
        // Where the session's recording is written when the window closes (--record).
        std::optional<std::filesystem::path> recordTo;
    };

    explicit DesktopApp(Options options) : options_(std::move(options)) {}
    // 0 on a clean close; 1 when the window or the font could not be had, or another game holds the data folder.
    int run();

private:
    Options options_;
};

} // namespace app
