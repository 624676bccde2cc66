#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ScriptHarness.h"
#include "XwdShot.h"
#include "support/LogCapture.h"
#include "coin/CoinAmount.h"
#include "platform/render/PngWriter.h"
#include "platform/settings/FolderLock.h"
#include "platform/settings/SqliteSettings.h"
#include "support/FileText.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// An X server of our own, so the test needs no display of the machine's. The server picks a
// free display number itself: tests running side by side (here or in another checkout) must
// not open their windows on each other's display.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1080x1920x24", "-nolisten", "tcp", nullptr);
            ::_exit(127);
        }
        ::close(fds[1]);
        // The server writes its number and a newline once it accepts connections.
        pollfd ready{fds[0], POLLIN, 0};
        std::string number;
        char c = 0;
        while (::poll(&ready, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty() && c == '\n') name_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool ready() const { return !name_.empty(); }
    std::string name() const { return name_; }

private:
    std::string name_;
    pid_t pid_ = -1;
};

// Starts the real program in a window on `display`; its log lines go to `log` when given, and
// `extra` follows the program's usual options.
pid_t startWindow(const std::string& display, const fs::path& data, int scene, const fs::path& log = {},
                  const std::vector<std::string>& extra = {}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!log.empty())
            if (FILE* file = std::fopen(log.c_str(), "w")) ::dup2(::fileno(file), STDERR_FILENO);
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The sound cache and the window's kept place go with the test's folder, not the user's.
        ::setenv("XDG_CACHE_HOME", data.c_str(), 1);
        ::setenv("XDG_STATE_HOME", data.c_str(), 1);
        // In sanitizer builds: the display stack (D-Bus, GL drivers loaded and unloaded at run
        // time) keeps allocations the leak checker cannot pin on anyone; our own code's leaks
        // are checked by the other suites.
        const char* asan = std::getenv("ASAN_OPTIONS");
        ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0").c_str(), 1);
        const std::string folder = data.string(), sceneNumber = std::to_string(scene);
        std::vector<const char*> argv{SPINYARD_BINARY, "--data-dir", folder.c_str(), "--scene", sceneNumber.c_str()};
        for (const std::string& option : extra) argv.push_back(option.c_str());
        argv.push_back(nullptr);
        ::execv(SPINYARD_BINARY, const_cast<char* const*>(argv.data()));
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

// The local time `offset` seconds from now, as the game stores moments.
std::string localTimeText(std::time_t offset) {
    const std::time_t at = std::time(nullptr) + offset;
    std::tm local{};
    ::localtime_r(&at, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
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

// The xdotool command that drags the mouse in six steps from Point1 (design (0, 180)) onto Point2
// (189, 180) of the game in the window on `display`; empty when no window is found. The design
// space is letterboxed into the window.
std::string dragPoint1OntoPoint2(const std::string& display) {
    const auto geometry = windowGeometry(display);
    if (!geometry.contains("WIDTH") || geometry.at("WIDTH") <= 0) return "";
    const double scale = std::min(geometry.at("WIDTH") / 720.0, geometry.at("HEIGHT") / 1280.0);
    const double left = geometry.at("X") + (geometry.at("WIDTH") - 720 * scale) / 2;
    const double top = geometry.at("Y") + (geometry.at("HEIGHT") - 1280 * scale) / 2;
    const auto at = [&](double x, double y) {
        return std::to_string(static_cast<int>(left + (x + 360) * scale)) + " " +
               std::to_string(static_cast<int>(top + (640 - y) * scale));
    };
    std::string drag = "DISPLAY=" + display + " xdotool mousemove " + at(0, 180) + " sleep 0.2 mousedown 1 sleep 0.2";
    for (int step = 1; step <= 6; ++step) drag += " mousemove " + at(189.0 * step / 6, 180) + " sleep 0.1";
    return drag + " mouseup 1";
}

} // namespace

// A second window on a folder another game holds says so and exits with status 1 before it
// writes anything (without a display its box cannot open: the line goes to the log).
TEST(Window, ASecondGameOnAHeldFolderSaysSoAndExitsWithOne) {
    const fs::path data = fs::temp_directory_path() / ("spinyard-second-" + std::to_string(::getpid()));
    fs::remove_all(data);
    settings::FolderLock::Refusal refusal;
    std::string why;
    auto held = settings::FolderLock::take(data, refusal, why);
    ASSERT_TRUE(held) << why;
    const fs::path log = data / "second.log";
    const pid_t pid = startWindow("", data, 1, log);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    std::ifstream lines(log);
    const std::string text((std::istreambuf_iterator<char>(lines)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Spinyard is already running on this data folder"), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(data / settings::SqliteSettings::fileName));
    held.reset();
    fs::remove_all(data);
}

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
    // Each run's start and quit, as JSON lines in the data folder (a window out of sight adds pauses).
    std::ifstream usage(data / "usage.jsonl");
    std::vector<std::string> events;
    for (std::string line; std::getline(usage, line);) events.push_back(nlohmann::json::parse(line)["event"]);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(std::count(events.begin(), events.end(), "start"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "quit"), 2);
    EXPECT_EQ(events.front(), "start");
    EXPECT_EQ(events.back(), "quit");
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
        store->setString("leaveTime", localTimeText(3600));
    }
    const pid_t pid = startWindow(display.name(), data, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const std::string drag = dragPoint1OntoPoint2(display.name());
    ASSERT_FALSE(drag.empty()) << "no window found";
    EXPECT_EQ(std::system((drag + " sleep 0.3").c_str()), 0);
    const WindowRun run = terminate(pid);
    EXPECT_TRUE(run.exited && WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
    const auto store = settings::SqliteSettings::open(data);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("Point_1", 0), -1);
    EXPECT_EQ(store->getInt("Point_2", 0), 2);
    EXPECT_EQ(store->getInt("MaxID", 0), 2);
    fs::remove_all(data);
}

namespace {

// Turns design-space positions into clicks on the window, wherever it sits on the screen.
class WindowMouse {
public:
    WindowMouse(std::string display, const std::map<std::string, int>& geometry) : display_(std::move(display)) {
        scale_ = std::min(geometry.at("WIDTH") / 720.0, geometry.at("HEIGHT") / 1280.0);
        left_ = geometry.at("X") + (geometry.at("WIDTH") - 720 * scale_) / 2;
        top_ = geometry.at("Y") + (geometry.at("HEIGHT") - 1280 * scale_) / 2;
    }
    // A click on the design point, then a pause for the game to answer.
    bool click(engine::Vec2 at, double pauseSeconds = 0.4) const {
        return xdotool("mousemove " + screenText(at) + " click 1 sleep " + std::to_string(pauseSeconds));
    }
    // Presses on `from`, moves to `to` in small steps and lets go there.
    bool drag(engine::Vec2 from, engine::Vec2 to, double pauseSeconds = 0.4) const {
        std::string steps = "mousemove " + screenText(from) + " sleep 0.2 mousedown 1 sleep 0.2";
        for (int step = 1; step <= 6; ++step)
            steps += " mousemove " + screenText(from + (to - from) * (step / 6.0f)) + " sleep 0.1";
        return xdotool(steps + " mouseup 1 sleep " + std::to_string(pauseSeconds));
    }
    // The screen pixel of a design point.
    std::pair<int, int> screen(engine::Vec2 at) const {
        return {static_cast<int>(left_ + (at.x + 360) * scale_), static_cast<int>(top_ + (640 - at.y) * scale_)};
    }
    double scale() const { return scale_; }

private:
    std::string screenText(engine::Vec2 at) const {
        const auto [x, y] = screen(at);
        return std::to_string(x) + " " + std::to_string(y);
    }
    bool xdotool(const std::string& commands) const {
        return std::system(("DISPLAY=" + display_ + " xdotool " + commands).c_str()) == 0;
    }

    std::string display_;
    double scale_ = 1, left_ = 0, top_ = 0;
};

// Waits (up to 20 s) until the game's log has the line: a window that starts slowly on a busy
// machine must not take the first clicks before its scene is up.
bool waitForLogLine(const fs::path& log, const std::string& line) {
    for (int i = 0; i < 400; ++i) {
        if (fileText(log).find(line) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Where the game's own layout puts these objects, read from a headless run of the same scene.
std::map<std::string, engine::Vec2> designPositions(const std::vector<std::string>& paths) {
    std::string script = "load 1\nframes 2\n";
    for (const auto& path : paths) script += "dump " + path + "\n";
    const ScriptResult r = runScript(script);
    std::map<std::string, engine::Vec2> out;
    for (const auto& line : r.withKey("dump"))
        out[line["dump"]["path"]] = {line["dump"]["pos"][0].get<float>(), line["dump"]["pos"][1].get<float>()};
    return out;
}

} // namespace

TEST(Window, APlayerTakesTheOfflineEarningsBuysOpensTheBoxAndStartsABoost) {
    VirtualDisplay display;
    if (!display.ready() || capture("command -v xdotool").empty()) GTEST_SKIP() << "Xvfb or xdotool is not available";
    const fs::path data = fs::temp_directory_path() / ("spinyard-player-" + std::to_string(::getpid()));
    const fs::path log = data / "game.log";
    fs::remove_all(data);
    {
        auto store = settings::SqliteSettings::open(data);
        ASSERT_NE(store, nullptr);
        // Six level-3 spinners, one free point (Point8), three hours away; tutorial step 1 keeps
        // the dropper and the boxes for time away out of the way.
        for (int id = 1; id <= 6; ++id) store->setInt("Point_" + std::to_string(id), 3);
        store->setInt("isHelp", 1);
        store->setString("leaveTime", localTimeText(-3 * 3600 - 60));
    }
    const std::string board = "GameCtrl/", buy = "GameCtrl/StoreWindow/GoodsList/GoodsScrollView/Goods_2/BuyBtn";
    const auto at = designPositions({board + "Gain/GainWindow/GainDirectBtn", board + "StoreBtn", buy,
                                     board + "StoreWindow/CloseBtn", board + "LandingPoints/Point8", board + "VideoBtn"});
    ASSERT_EQ(at.size(), 6u);

    const pid_t pid = startWindow(display.name(), data, 1, log);
    EXPECT_TRUE(waitForLogLine(log, "ShowHandisHelp")) << "the game scene did not start";
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const auto geometry = windowGeometry(display.name());
    ASSERT_TRUE(geometry.contains("WIDTH") && geometry.at("WIDTH") > 0) << "no window found";
    const WindowMouse mouse(display.name(), geometry);
    // Where the game logs its answer, the next click waits for it: on a busy machine the
    // window may take longer than the pause to answer.
    EXPECT_TRUE(mouse.click(at.at(board + "Gain/GainWindow/GainDirectBtn")));   // the offline earnings, at once
    EXPECT_TRUE(mouse.click(at.at(board + "StoreBtn")));                         // the store, and the host's pause ad
    EXPECT_TRUE(waitForLogLine(log, "dev host: ShowADOnPause()"));
    EXPECT_TRUE(mouse.click({0, 0}));                                            // closes the ad's stand-in
    EXPECT_TRUE(waitForLogLine(log, "dev host: ShowADOnPause closed"));
    EXPECT_TRUE(mouse.click(at.at(buy)));                                        // a level-2 spinner for 1000
    EXPECT_TRUE(waitForLogLine(log, "商品价格1000点Point8"));
    EXPECT_TRUE(mouse.click(at.at(board + "StoreWindow/CloseBtn"), 1.2));        // the box falls meanwhile
    EXPECT_TRUE(mouse.click(at.at(board + "LandingPoints/Point8")));             // opens it
    EXPECT_TRUE(mouse.click(at.at(board + "VideoBtn")));                         // the video plays 3 s, then rewards
    EXPECT_TRUE(waitForLogLine(log, "---------------------------------------OnAdClose"));
    const WindowRun run = terminate(pid);
    EXPECT_TRUE(run.exited && WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;

    const std::string lines = fileText(log);
    const std::size_t pauseAd = lines.find("dev host: ShowADOnPause()");
    const std::size_t purchase = lines.find("商品价格1000点Point8");
    const std::size_t video = lines.find("dev host: ShowVideo(\"Orv_RewardManager\", \"RewardCallBack\", \"\")");
    const std::size_t closed = lines.find("---------------------------------------OnAdClose", video == std::string::npos ? 0 : video);
    EXPECT_NE(pauseAd, std::string::npos) << lines;
    EXPECT_NE(purchase, std::string::npos) << lines;
    EXPECT_NE(video, std::string::npos) << lines;
    EXPECT_NE(closed, std::string::npos) << lines;
    EXPECT_LT(pauseAd, purchase);
    EXPECT_LT(purchase, video);

    const auto store = settings::SqliteSettings::open(data);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("BuyNum_2", 0), 1);
    EXPECT_EQ(store->getInt("Point_8", -9), 2);   // the bought box opened into its spinner
    const auto balance = CoinAmount::parse(store->getString("numCoin", ""));
    ASSERT_TRUE(balance);
    EXPECT_GT(*balance, CoinAmount(1000));   // three hours of earnings less the price
    fs::remove_all(data);
}

TEST(Window, AWindowOutOfSightPausesTheAppUntilItIsShownAgain) {
    VirtualDisplay display;
    if (!display.ready() || capture("command -v xdotool").empty()) GTEST_SKIP() << "Xvfb or xdotool is not available";
    const fs::path data = fs::temp_directory_path() / ("spinyard-hidden-" + std::to_string(::getpid()));
    const fs::path log = data / "game.log";
    fs::remove_all(data);
    fs::create_directories(data);
    const pid_t pid = startWindow(display.name(), data, 1, log);
    EXPECT_TRUE(waitForLogLine(log, "ShowHandisHelp")) << "the game scene did not start";
    const std::string window = "DISPLAY=" + display.name() + " xdotool search --sync --name Spinyard ";
    EXPECT_EQ(std::system((window + "windowunmap --sync sleep 1").c_str()), 0);
    EXPECT_TRUE(waitForLogLine(log, "window out of sight: the app is paused"));
    EXPECT_EQ(std::system((window + "windowmap --sync").c_str()), 0);
    EXPECT_TRUE(waitForLogLine(log, "window in sight again: the app is resumed"));
    const WindowRun run = terminate(pid);
    EXPECT_TRUE(run.exited && WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;

    // The owners heard the pause and the resume, between the start and the quit.
    std::ifstream usage(data / "usage.jsonl");
    std::vector<std::string> events;
    for (std::string line; std::getline(usage, line);) events.push_back(nlohmann::json::parse(line)["event"]);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "pause", "resume", "quit"}));
    fs::remove_all(data);
}

namespace {

// How much of the tutorial hand's skin shows in the window's picture around a design point.
int handPixelsAround(const render::Image& screen, const WindowMouse& mouse, engine::Vec2 at) {
    const auto [cx, cy] = mouse.screen(at);
    const int rx = static_cast<int>(50 * mouse.scale()), ry = static_cast<int>(60 * mouse.scale());
    int n = 0;
    for (int y = std::max(0, cy - ry); y < std::min(screen.height, cy + ry); ++y)
        for (int x = std::max(0, cx - rx); x < std::min(screen.width, cx + rx); ++x) {
            const uint8_t* p = screen.pixel(x, y);
            // The hand's light skin: red high, green a little lower, blue lower again.
            n += p[0] > 225 && p[1] > 175 && p[1] < 232 && p[2] > 140 && p[2] < 205 && p[0] - p[2] > 35;
        }
    return n;
}

// The window's part of a picture of the whole screen.
render::Image windowPart(const render::Image& screen, const std::map<std::string, int>& geometry) {
    const int left = std::clamp(geometry.at("X"), 0, screen.width), top = std::clamp(geometry.at("Y"), 0, screen.height);
    render::Image part(std::min(geometry.at("WIDTH"), screen.width - left), std::min(geometry.at("HEIGHT"), screen.height - top));
    for (int y = 0; y < part.height; ++y) std::copy_n(screen.pixel(left, top + y), part.width * 4, part.pixel(0, y));
    return part;
}

} // namespace

TEST(Window, ANewPlayerFollowsTheTutorialHandWithTheMouseFromTheFirstBoxToTheStore) {
    VirtualDisplay display;
    if (!display.ready() || capture("command -v xdotool").empty() || capture("command -v xwd").empty())
        GTEST_SKIP() << "Xvfb, xdotool or xwd is not available";
    const fs::path data = fs::temp_directory_path() / ("spinyard-tutorial-" + std::to_string(::getpid()));
    const fs::path log = data / "game.log";
    // The pictures of each step stay for a person to look at.
    const fs::path shots = fs::temp_directory_path() / "spinyard-tutorial-shots";
    fs::remove_all(data);
    fs::create_directories(shots);
    {
        // A first start (no step, no level stored) with coins enough for the store's step.
        auto store = settings::SqliteSettings::open(data);
        ASSERT_NE(store, nullptr);
        store->setString("numCoin", "1500");
    }
    const std::string board = "GameCtrl/", points = board + "LandingPoints/";
    const std::string helpBtn = board + "HelpView/View_1/HelpBtn", buy = board + "StoreWindow/GoodsList/GoodsScrollView/Goods_2/BuyBtn";
    const auto at = designPositions({helpBtn, points + "Point2", points + "Point3", board + "StoreBtn", buy, board + "StoreWindow/CloseBtn"});
    ASSERT_EQ(at.size(), 6u);

    const pid_t pid = startWindow(display.name(), data, 1, log);
    EXPECT_TRUE(waitForLogLine(log, "ShowHandisHelp2")) << "a first start enters the tutorial";
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    const auto geometry = windowGeometry(display.name());
    ASSERT_TRUE(geometry.contains("WIDTH") && geometry.at("WIDTH") > 0) << "no window found";
    const WindowMouse mouse(display.name(), geometry);

    // Each step: a picture of what the player sees, then the mouse touches what the hand shows.
    struct Step {
        std::string shot, target;   // target empty: the hand is gone; "between": sliding
        render::Image screen;
    };
    std::vector<Step> steps;
    const auto lookAt = [&](const std::string& shotName, const std::string& target) {
        auto screen = captureDisplay(display.name());
        ASSERT_TRUE(screen) << shotName;
        EXPECT_TRUE(render::writePng(shots / (shotName + ".png"), windowPart(*screen, geometry))) << shotName;
        steps.push_back({shotName, target, std::move(*screen)});
    };
    lookAt("1-welcome", helpBtn);
    EXPECT_TRUE(mouse.click(at.at(helpBtn), 1.2));   // the first box falls; the hand moves onto it
    lookAt("2-first-box", points + "Point2");
    EXPECT_TRUE(mouse.click(at.at(points + "Point2"), 1.2));
    lookAt("3-second-box", points + "Point3");
    EXPECT_TRUE(mouse.click(at.at(points + "Point3"), 1.2));
    lookAt("4-merge", "between");   // the hand slides from one spinner to the other
    EXPECT_TRUE(mouse.drag(at.at(points + "Point2"), at.at(points + "Point3"), 1.2));
    lookAt("5-store", board + "StoreBtn");
    EXPECT_TRUE(mouse.click(at.at(board + "StoreBtn")));   // the store, and the host's pause ad
    EXPECT_TRUE(mouse.click({0, 0}));                      // closes the ad's stand-in
    EXPECT_TRUE(mouse.click(at.at(buy)));                  // the purchase ends the tutorial
    EXPECT_TRUE(mouse.click(at.at(board + "StoreWindow/CloseBtn"), 1.0));
    lookAt("6-done", "");

    // The hand shows where a step's picture has much more of its skin than the least any
    // picture has there (the store button's own orange counts a little). It points at a
    // captioned button from below, so its words stay readable: it is looked for at its lower edge.
    const auto shownAt = [&](const std::string& target) {
        engine::Vec2 spot = at.at(target);
        if (target == helpBtn) spot.y -= 42;
        return spot;
    };
    for (const auto& target : {helpBtn, points + "Point2", points + "Point3", board + "StoreBtn"}) {
        int least = std::numeric_limits<int>::max();
        for (const Step& step : steps) least = std::min(least, handPixelsAround(step.screen, mouse, shownAt(target)));
        for (const Step& step : steps) {
            if (step.target == "between") continue;
            const bool handThere = handPixelsAround(step.screen, mouse, shownAt(target)) - least > 300;
            EXPECT_EQ(handThere, step.target == target) << step.shot << ", " << target;
        }
    }
    const WindowRun run = terminate(pid);
    EXPECT_TRUE(run.exited && WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;

    const auto store = settings::SqliteSettings::open(data);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("isHelp", -1), 0);
    EXPECT_EQ(store->getInt("BuyNum_2", 0), 1);
    EXPECT_EQ(store->getInt("Point_3", 0), 2);   // the merged spinner
    fs::remove_all(data);
}

namespace {

// How many times the game's log has the text.
int timesInLog(const fs::path& log, const std::string& text) {
    std::ifstream file(log);
    int times = 0;
    for (std::string line; std::getline(file, line);) times += line.find(text) != std::string::npos;
    return times;
}

// The stored settings a replay by the real runner ends with.
nlohmann::json replayedSettings(const fs::path& recording, int* status) {
    const std::string out = capture(std::string(SPINYARD_BINARY) + " script " + recording.string() + "; echo \"exit $?\"");
    nlohmann::json settings;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("exit ")) *status = std::atoi(line.c_str() + 5);
        else if (line.starts_with("{\"settings\"")) settings = nlohmann::json::parse(line)["settings"];
        else if (line.starts_with("{\"error\"") || line.starts_with("{\"warning\"")) ADD_FAILURE() << line;
    }
    return settings;
}

nlohmann::json storedSettings(const fs::path& data) {
    nlohmann::json all = nlohmann::json::object();
    const auto store = settings::SqliteSettings::open(data);
    if (!store) return all;
    for (const auto& entry : store->entries()) std::visit([&](const auto& value) { all[entry.key] = value; }, entry.value);
    return all;
}

} // namespace

TEST(Window, KeepsItsSizeAndPlaceHasItsIconAndSwitchesToTheFullScreen) {
    VirtualDisplay display;
    if (!display.ready() || capture("command -v xdotool").empty() || capture("command -v xprop").empty())
        GTEST_SKIP() << "Xvfb, xdotool or xprop is not available";
    const fs::path data = fs::temp_directory_path() / ("spinyard-placement-" + std::to_string(::getpid()));
    const fs::path log = data / "game.log", kept = data / "spinyard" / "window.json";
    fs::remove_all(data);
    fs::create_directories(data / "sounds");   // where earlier versions kept the made sounds
    const std::string window = "DISPLAY=" + display.name() + " timeout 20 xdotool search --sync --name Spinyard ";

    // The first start: the game's icon; F11 and Alt+Enter each switch to the full screen and back.
    pid_t pid = startWindow(display.name(), data, 2, log);
    ASSERT_TRUE(waitForLogLine(log, "render:")) << "the window did not open";
    EXPECT_NE(capture("DISPLAY=" + display.name() + " timeout 20 xprop -name Spinyard _NET_WM_ICON").find("Icon (64 x 64)"),
              std::string::npos);
    EXPECT_EQ(std::system((window + "windowsize --sync 360 640 windowmove --sync 100 60").c_str()), 0);
    // Each key is one switch, in its own log line, before the next key goes.
    const auto switchWith = [&](const std::string& key, const char* line) {
        const int before = timesInLog(log, line);
        EXPECT_EQ(std::system((window + "windowfocus --sync key " + key).c_str()), 0);
        for (int i = 0; i < 400 && timesInLog(log, line) == before; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(timesInLog(log, line), before + 1) << key << ": " << line;
    };
    for (const char* key : {"F11", "alt+Return"}) {
        switchWith(key, "window: full screen");
        switchWith(key, "window: windowed");
    }
    auto geometry = windowGeometry(display.name());
    EXPECT_EQ(geometry["WIDTH"], 360) << "leaving the full screen puts the size back";
    EXPECT_EQ(geometry["X"], 100);
    WindowRun run = terminate(pid);
    EXPECT_TRUE(run.exited && WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
    ASSERT_TRUE(fs::exists(kept)) << "the place is kept in the state folder";
    EXPECT_FALSE(fs::exists(data / "sounds")) << "the data folder keeps only progress and reports";
    EXPECT_EQ(timesInLog(log, "sounds: the old copies in the data folder are removed"), 1);
    EXPECT_TRUE(fs::exists(data / "spinyard" / "sounds")) << "the sounds are a cache";

    // The next start opens where the first closed.
    pid = startWindow(display.name(), data, 2, log);
    ASSERT_TRUE(waitForLogLine(log, "render:"));
    geometry = windowGeometry(display.name());
    EXPECT_EQ(geometry["X"], 100);
    EXPECT_EQ(geometry["Y"], 60);
    EXPECT_EQ(geometry["WIDTH"], 360);
    EXPECT_EQ(geometry["HEIGHT"], 640);
    terminate(pid);

    // A place no display shows (a screen since unplugged) opens centred at the kept size; a kept
    // file that is not ours opens centred at the first size, with one line saying so.
    const struct {
        const char* kept;
        int width;
        bool told;
    } badPlaces[] = {{R"({"x":5000,"y":4000,"width":360,"height":640})", 360, false},
                     {R"({"x":10,"y":10,"width":4000,"height":9000})", 450, false},   // larger than the screen
                     {R"({"x":"left","width":-3})", 450, true},
                     {"\x01 not json", 450, true}};
    for (const auto& bad : badPlaces) {
        std::ofstream(kept) << bad.kept << '\n';
        pid = startWindow(display.name(), data, 2, log);
        ASSERT_TRUE(waitForLogLine(log, "render:"));
        geometry = windowGeometry(display.name());
        EXPECT_EQ(geometry["X"], (1080 - bad.width) / 2) << bad.kept;
        EXPECT_EQ(geometry["WIDTH"], bad.width) << bad.kept;
        EXPECT_EQ(timesInLog(log, "window: the kept place"), bad.told ? 1 : 0) << bad.kept;
        terminate(pid);
    }
    fs::remove_all(data);
}

TEST(Window, ARecordedSessionReplayedByTheRunnerLeavesTheSameStoredSettings) {
    VirtualDisplay display;
    if (!display.ready() || capture("command -v xdotool").empty()) GTEST_SKIP() << "Xvfb or xdotool is not available";
    const fs::path base = fs::temp_directory_path() / ("spinyard-recorded-" + std::to_string(::getpid()));
    const fs::path data = base / "data", log = base / "game.log", recording = base / "session.txt";
    fs::remove_all(base);
    {
        auto store = settings::SqliteSettings::open(data);
        ASSERT_NE(store, nullptr);
        // Past the tutorial, two pairs to merge, coins for the store, no time away.
        for (const auto& [key, value] : {std::pair{"Point_1", 1}, {"Point_2", 1}, {"Point_3", 2}, {"Point_4", 2}, {"isHelp", 0}})
            store->setInt(key, value);
        store->setString("numCoin", "250000");
        store->setString("leaveTime", localTimeText(3600));
    }
    const std::string board = "GameCtrl/", points = board + "LandingPoints/";
    const std::string buy = board + "StoreWindow/GoodsList/GoodsScrollView/Goods_2/BuyBtn";
    std::vector<std::string> paths{board + "StoreBtn", buy, board + "StoreWindow/CloseBtn", board + "VideoBtn"};
    for (int id = 1; id <= 9; ++id) paths.push_back(points + "Point" + std::to_string(id));
    const auto at = designPositions(paths);
    ASSERT_EQ(at.size(), paths.size());

    const pid_t pid = startWindow(display.name(), data, 1, log, {"--record", recording.string()});
    EXPECT_TRUE(waitForLogLine(log, "first frame presented")) << "the game scene did not start";
    const auto geometry = windowGeometry(display.name());
    ASSERT_TRUE(geometry.contains("WIDTH") && geometry.at("WIDTH") > 0) << "no window found";
    const WindowMouse mouse(display.name(), geometry);
    EXPECT_TRUE(mouse.drag(at.at(points + "Point1"), at.at(points + "Point2"), 1.0));   // two merges
    EXPECT_TRUE(mouse.drag(at.at(points + "Point3"), at.at(points + "Point4"), 1.0));
    EXPECT_TRUE(mouse.click(at.at(board + "StoreBtn")));                                 // the store, and its pause ad
    EXPECT_TRUE(waitForLogLine(log, "dev host: ShowADOnPause()"));
    EXPECT_TRUE(mouse.click({0, 0}));                                                    // closes the ad's stand-in
    EXPECT_TRUE(waitForLogLine(log, "dev host: ShowADOnPause closed"));
    EXPECT_TRUE(mouse.click(at.at(buy)));                                                // a purchase
    EXPECT_TRUE(waitForLogLine(log, "商品价格1000点Point"));
    const std::string bought = fileText(log);
    const std::size_t named = bought.find("商品价格1000点") + std::string("商品价格1000点").size();
    const std::string boxPoint = bought.substr(named, bought.find('\n', named) - named);
    ASSERT_TRUE(at.contains(points + boxPoint)) << boxPoint;
    EXPECT_TRUE(mouse.click(at.at(board + "StoreWindow/CloseBtn"), 1.2));                // the box falls meanwhile
    EXPECT_TRUE(mouse.click(at.at(points + boxPoint)));                                  // a tap opens it
    // Out of sight and back (Xvfb has no window manager to minimise with): a pause and a resume.
    const std::string window = "DISPLAY=" + display.name() + " xdotool search --sync --name Spinyard ";
    EXPECT_EQ(std::system((window + "windowunmap --sync sleep 0.5").c_str()), 0);
    EXPECT_TRUE(waitForLogLine(log, "window out of sight: the app is paused"));
    EXPECT_EQ(std::system((window + "windowmap --sync").c_str()), 0);
    EXPECT_TRUE(waitForLogLine(log, "window in sight again: the app is resumed"));
    EXPECT_EQ(std::system((window + "key F9").c_str()), 0);                              // a copy of the recording so far
    EXPECT_TRUE(waitForLogLine(log, "recording written to " + base.string() + "/data-recording-"));
    EXPECT_TRUE(mouse.click(at.at(board + "VideoBtn")));                                 // a video, rewarded after 3 s
    EXPECT_TRUE(waitForLogLine(log, "dev host: video watched; reward sent to Orv_RewardManager.RewardCallBack"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const WindowRun run = terminate(pid);
    EXPECT_TRUE(run.exited && WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;

    const nlohmann::json closed = storedSettings(data);
    EXPECT_EQ(closed["MaxID"], 3);
    EXPECT_EQ(closed["BuyNum_2"], 1);
    EXPECT_EQ(closed["Point_" + boxPoint.substr(5)], 2) << "the bought box opened";
    int status = -1;
    const nlohmann::json replayed = replayedSettings(recording, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(replayed, closed) << fileText(log);

    // The F9 copy replays too, to the store as it stood then.
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(base)) {
        if (!entry.path().filename().string().starts_with("data-recording-")) continue;
        ++copies;
        int copyStatus = -1;
        EXPECT_EQ(replayedSettings(entry.path(), &copyStatus)["MaxID"], 3);
        EXPECT_EQ(copyStatus, 0);
    }
    EXPECT_EQ(copies, 1);
    fs::remove_all(base);
}

// The long form runs in bench/kill_campaign.sh (SPINYARD_WINDOW_KILLS=200): the window is killed
// with SIGKILL at a random moment of a merge the player drags with the mouse. Whatever the moment,
// the store opens without a word and holds the board before the merge or after it, never a mix.
TEST(Window, AKillAtAnyMomentOfAMergeLeavesTheBoardBeforeOrAfterIt) {
    VirtualDisplay display;
    if (!display.ready() || capture("command -v xdotool").empty()) GTEST_SKIP() << "Xvfb or xdotool is not available";
    const char* configured = std::getenv("SPINYARD_WINDOW_KILLS");
    const int kills = configured ? std::atoi(configured) : 2;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("kill seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> moment(0, 2000);   // ms after the drag starts; it takes about 1.1 s
    int afterTheMerge = 0;
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        const fs::path data = fs::temp_directory_path() / ("spinyard-window-kill-" + std::to_string(::getpid()));
        fs::remove_all(data);
        {
            auto store = settings::SqliteSettings::open(data);
            ASSERT_NE(store, nullptr);
            store->setInt("isHelp", 0);
            store->setInt("Point_1", 3);
            store->setInt("Point_2", 3);
            store->setString("leaveTime", localTimeText(3600));
        }
        const pid_t pid = startWindow(display.name(), data, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        const std::string drag = dragPoint1OntoPoint2(display.name());
        ASSERT_FALSE(drag.empty()) << "no window found";
        std::thread player([drag] { std::system(drag.c_str()); });
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        player.join();
        std::system(("DISPLAY=" + display.name() + " xdotool mouseup 1 2>/dev/null").c_str());   // a button left down

        LogCapture log;
        const auto store = settings::SqliteSettings::open(data);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        const std::pair<int, int> board{store->getInt("Point_1", 0), store->getInt("Point_2", 0)};
        const bool before = board == std::pair{3, 3}, after = board == std::pair{-1, 4};
        EXPECT_TRUE(before || after) << "Point_1 " << board.first << ", Point_2 " << board.second;
        afterTheMerge += after;
        fs::remove_all(data);
    }
    RecordProperty("afterTheMerge", afterTheMerge);
}
