/*
 * Keeps the window's place in a small JSON file and decides where the window opens. The
 * constructor reads the file into kept_, opening() tests that against the displays present now,
 * and save() writes it back. While the program runs, noteWindowed() refreshes kept_ from the
 * window in its ordinary state, so leaving the full screen and the next start both return to a
 * windowed place.
 */
#include "WindowPlacement.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/UserFolders.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The display that shows a good part of the window's title bar, or -1.
int displayShowing(const WindowPlacement::Place& place) {
    const SDL_Rect bar{place.x, place.y, std::min(place.width, 100), 40};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{}, overlap{};
        // At least half of the bar must lie on this one display. Of a bar 100 by 40, a window at x
        // = -50 on a lone display starting at 0 shows 50 by 40, just enough; at -51 it does not.
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_IntersectRect(&bar, &bounds, &overlap) &&
            overlap.w * overlap.h * 2 >= bar.w * bar.h)
            return i;
    }
    return -1;
}

// Whether the size fits the display's usable part (a display whose bounds are unknown takes any).
bool fitsOn(int display, const WindowPlacement::Place& place) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return true;
    return place.width <= usable.w && place.height <= usable.h;
}

} // namespace

fs::path WindowPlacement::defaultFile() { return engine::UserFolders::stateHome() / "spinyard" / "window.json"; }

WindowPlacement::WindowPlacement(fs::path file) : file_(std::move(file)) {
    std::ifstream in(file_);
    if (!in) return;   // a first start
    // With exceptions off, broken JSON gives a discarded value, which is no object, so each
    // field() fails and the log line below is reached.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    Place place;
    const auto field = [&json](const char* name, int& out) {
        if (!json.is_object() || !json.contains(name) || !json[name].is_number_integer()) return false;
        out = json[name].get<int>();
        return true;
    };
    if (field("x", place.x) && field("y", place.y) && field("width", place.width) && field("height", place.height) &&
        place.width >= 100 && place.height >= 100 && place.width <= 16384 && place.height <= 16384)
        kept_ = place;
    else
        engine::Log::line("window: the kept place in " + file_.string() + " cannot be read; the window opens centred");
}

WindowPlacement::Place WindowPlacement::opening() const {
    if (kept_) {
        const int display = displayShowing(*kept_);
        if (display >= 0 && fitsOn(display, *kept_)) return *kept_;
    }
    // Centred on the first display, at the kept size when it fits there.
    Place place = kFirstSize;
    // Reached when the kept place is off the displays or too large for its own. A kept 600 by 900
    // is still used if the first display has room for it; otherwise the first size stands.
    if (kept_ && fitsOn(0, *kept_)) place.width = kept_->width, place.height = kept_->height;
    place.x = place.y = SDL_WINDOWPOS_CENTERED;
    return place;
}

void WindowPlacement::noteWindowed(SDL_Window* window) {
    // A minimised, maximised or full-screen window has a size nobody wants back, so kept_ holds on
    // to the last ordinary one.
    if (fullScreen_ || (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)))
        return;
    Place place;
    SDL_GetWindowPosition(window, &place.x, &place.y);
    SDL_GetWindowSize(window, &place.width, &place.height);
    kept_ = place;
}

void WindowPlacement::toggleFullScreen(SDL_Window* window) {
    if (!fullScreen_) {
        // Must come before fullScreen_ is set, since noteWindowed() ignores the window from then
        // on; the size events of the switch itself are ignored the same way.
        noteWindowed(window);
        fullScreen_ = true;
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        engine::Log::line("window: full screen");
        return;
    }
    fullScreen_ = false;
    SDL_SetWindowFullscreen(window, 0);
    // Without a window manager nothing puts the window back where it was: we do.
    if (kept_) {
        SDL_SetWindowSize(window, kept_->width, kept_->height);
        SDL_SetWindowPosition(window, kept_->x, kept_->y);
    }
    engine::Log::line("window: windowed");
}

void WindowPlacement::save() const {
    if (!kept_) return;
    std::error_code error;
    fs::create_directories(file_.parent_path(), error);
    // Written beside the real file and renamed over it, so a failed write leaves the earlier place
    // readable. The inner block closes the stream before the rename.
    const fs::path temporary = file_.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << nlohmann::json{{"x", kept_->x}, {"y", kept_->y}, {"width", kept_->width}, {"height", kept_->height}}.dump()
            << '\n';
        // Also catches a file that could not be opened, for instance because its folder could not
        // be made.
        if (!out.flush()) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) fs::rename(temporary, file_, error);
    if (error) engine::Log::line("window: its place cannot be kept in " + file_.string() + ": " + error.message());
}

} // namespace app
