#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/settings/SqliteSettings.h"

namespace {

namespace fs = std::filesystem;

// An X server of our own, so the test needs no display of the machine's.
class VirtualDisplay {
public:
    VirtualDisplay() : number_(100 + ::getpid() % 800) {
        const std::string display = ":" + std::to_string(number_);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1080x1920x24", "-nolisten", "tcp", nullptr);
            ::_exit(127);
        }
        const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(number_);
        for (int i = 0; i < 100 && !fs::exists(socket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ready_ = fs::exists(socket);
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool ready() const { return ready_; }
    std::string name() const { return ":" + std::to_string(number_); }

private:
    int number_;
    pid_t pid_ = -1;
    bool ready_ = false;
};

pid_t startWindow(const std::string& display, const fs::path& data, int scene) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string folder = data.string(), sceneNumber = std::to_string(scene);
        ::execl(SPINYARD_BINARY, SPINYARD_BINARY, "--data-dir", folder.c_str(), "--scene", sceneNumber.c_str(), nullptr);
        ::_exit(127);
    }
    return pid;
}

struct WindowRun {
    bool exited = false;
    int status = -1;
};

// Starts the game in a window on `display`, lets it run, then sends SIGTERM as a session
// manager or Ctrl+C would, and waits for it to close.
// Sends SIGTERM as a session manager or Ctrl+C would, and waits for the program to close.
WindowRun terminate(pid_t pid) {
    WindowRun run;
    if (::waitpid(pid, &run.status, WNOHANG) == pid) return run;   // it died on its own: not closed by us
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (::waitpid(pid, &run.status, WNOHANG) == pid) {
            run.exited = true;
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &run.status, 0);
    return run;
}

WindowRun runWindowThenTerminate(const std::string& display, const fs::path& data, int scene) {
    const pid_t pid = startWindow(display, data, scene);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    return terminate(pid);
}

std::string capture(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        ::pclose(pipe);
    }
    return out;
}

// The window's place on the virtual screen, from xdotool's shell-style answer.
std::map<std::string, int> windowGeometry(const std::string& display) {
    std::map<std::string, int> values;
    const std::string answer =
        capture("DISPLAY=" + display + " timeout 10 xdotool search --sync --name Spinyard getwindowgeometry --shell 2>/dev/null");
    std::size_t start = 0;
    while (start < answer.size()) {
        const std::size_t end = answer.find('\n', start);
        const std::string line = answer.substr(start, end - start);
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos) values[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
        start = end == std::string::npos ? answer.size() : end + 1;
    }
    return values;
}

} // namespace

TEST(Window, OpensDrawsTheGalleryAndTheGameAndClosesCleanlyOnSigterm) {
    VirtualDisplay display;
    if (!display.ready()) GTEST_SKIP() << "Xvfb is not available";
    const fs::path data = fs::temp_directory_path() / ("spinyard-window-" + std::to_string(::getpid()));
    fs::remove_all(data);

    const WindowRun gallery = runWindowThenTerminate(display.name(), data, 2);
    EXPECT_TRUE(gallery.exited);
    EXPECT_TRUE(WIFEXITED(gallery.status) && WEXITSTATUS(gallery.status) == 0) << gallery.status;

    // Closing the game scene unloads it: its owners save the progress.
    const WindowRun game = runWindowThenTerminate(display.name(), data, 1);
    EXPECT_TRUE(game.exited);
    EXPECT_TRUE(WIFEXITED(game.status) && WEXITSTATUS(game.status) == 0) << game.status;
    const auto store = settings::SqliteSettings::open(data);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("level", -1), 7);
    EXPECT_TRUE(store->has("Point_1"));
    fs::remove_all(data);
}

TEST(Window, TheMouseDragsOneSpinnerOntoAnotherAndTheyMerge) {
    VirtualDisplay display;
    if (!display.ready() || capture("command -v xdotool").empty()) GTEST_SKIP() << "Xvfb or xdotool is not available";
    const fs::path data = fs::temp_directory_path() / ("spinyard-mouse-" + std::to_string(::getpid()));
    fs::remove_all(data);
    {
        auto store = settings::SqliteSettings::open(data);
        ASSERT_NE(store, nullptr);
        store->setInt("Point_1", 1);
        store->setInt("Point_2", 1);
        // A leaving time ahead of the clock counts as no time away: no offline-earnings window
        // comes up over the board.
        const std::time_t now = std::time(nullptr) + 3600;
        std::tm local{};
        ::localtime_r(&now, &local);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
        store->setString("leaveTime", text);
    }
    const pid_t pid = startWindow(display.name(), data, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const auto geometry = windowGeometry(display.name());
    ASSERT_TRUE(geometry.contains("WIDTH") && geometry.at("WIDTH") > 0) << "no window found";
    // Design space letterboxed into the window; Point1 sits at (0, 180), Point2 at (189, 180).
    const double scale = std::min(geometry.at("WIDTH") / 720.0, geometry.at("HEIGHT") / 1280.0);
    const double left = geometry.at("X") + (geometry.at("WIDTH") - 720 * scale) / 2;
    const double top = geometry.at("Y") + (geometry.at("HEIGHT") - 1280 * scale) / 2;
    const auto at = [&](double x, double y) {
        return std::to_string(static_cast<int>(left + (x + 360) * scale)) + " " +
               std::to_string(static_cast<int>(top + (640 - y) * scale));
    };
    std::string drag = "DISPLAY=" + display.name() + " xdotool mousemove " + at(0, 180) + " sleep 0.2 mousedown 1 sleep 0.2";
    for (int step = 1; step <= 6; ++step) drag += " mousemove " + at(189.0 * step / 6, 180) + " sleep 0.1";
    drag += " mouseup 1 sleep 0.3";
    EXPECT_EQ(std::system(drag.c_str()), 0);
    const WindowRun run = terminate(pid);
    EXPECT_TRUE(run.exited && WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
    const auto store = settings::SqliteSettings::open(data);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("Point_1", 0), -1);
    EXPECT_EQ(store->getInt("Point_2", 0), 2);
    EXPECT_EQ(store->getInt("MaxID", 0), 2);
    fs::remove_all(data);
}
