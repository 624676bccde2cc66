#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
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

struct WindowRun {
    bool exited = false;
    int status = -1;
};

// Starts the game in a window on `display`, lets it run, then sends SIGTERM as a session
// manager or Ctrl+C would, and waits for it to close.
WindowRun runWindowThenTerminate(const std::string& display, const fs::path& data, int scene) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string folder = data.string(), sceneNumber = std::to_string(scene);
        ::execl(SPINYARD_BINARY, SPINYARD_BINARY, "--data-dir", folder.c_str(), "--scene", sceneNumber.c_str(), nullptr);
        ::_exit(127);
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    WindowRun run;
    if (::waitpid(pid, &run.status, WNOHANG) == pid) return run;   // it died on its own: not exited by us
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
