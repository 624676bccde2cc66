#pragma once
#include <filesystem>
#include <optional>

struct SDL_Window;

namespace app {

// The window's size and place, kept across starts (in the user's state folder, not with the
// progress), and the switch between the window and the full screen (F11, Alt+Enter). A place
// no display shows any more opens centred, at the kept size if it fits.
class WindowPlacement {
public:
    struct Place {
        int x = 0, y = 0, width = 0, height = 0;
    };
    static constexpr Place kFirstSize{0, 0, 450, 800};

    // Reads the kept place from `file`, if any (one log line when it cannot be read).
    explicit WindowPlacement(std::filesystem::path file);

    // Where to open: needs SDL's video part; x and y may be SDL's "centred" value.
    Place opening() const;
    // After the window moved or was resized (ignored while full screen).
    void noteWindowed(SDL_Window* window);
    // Windowed to full screen and back; leaving the full screen puts the earlier place back.
    void toggleFullScreen(SDL_Window* window);
    // Keeps the last windowed place (one log line when it cannot be written).
    void save() const;

    // The window state file: $XDG_STATE_HOME/spinyard/window.json.
    static std::filesystem::path defaultFile();

private:
    std::filesystem::path file_;
    std::optional<Place> kept_;
    bool fullScreen_ = false;
};

} // namespace app
