#include "DesktopApp.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>

#include "IdlePace.h"
#include "RendererChoice.h"
#include "SessionRecorder.h"
#include "WindowEvents.h"
#include "WindowPlacement.h"
#include "content/art/AppIconArt.h"
#include "WindowPresenter.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FontTextMetrics.h"
#include "platform/render/PictureCache.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/settings/FolderLock.h"
#include "platform/settings/StoredSettings.h"

namespace app {
namespace {

class StderrLog : public engine::ScopedLogSink {
public:
    void write(std::string_view line) override { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); }
};

// Everything SDL hands out, released in the right order however run() leaves.
struct SdlWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~SdlWindow() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

class FrameFigures {
public:
    void note(double seconds) { average_ = average_ == 0 ? seconds : average_ * 0.95 + seconds * 0.05; }
    // Kept in a fixed buffer: the overlay must not allocate each frame either.
    std::string_view text(int64_t objects) {
        const int n = std::snprintf(buffer_, sizeof buffer_, "%.2f ms  %lld objects", average_ * 1000.0,
                                    static_cast<long long>(objects));
        return {buffer_, n > 0 ? static_cast<std::size_t>(n) : 0};
    }

private:
    double average_ = 0;
    char buffer_[64] = {};
};

// Tells the player in a box (or, where SDL cannot show one, in the log).
void tellPlayer(const std::string& text, SDL_Window* window = nullptr) {
    engine::Log::line(text);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Spinyard", text.c_str(), window) != 0)
        engine::Log::line(std::string("the message box cannot open: ") + SDL_GetError());
}

void refuseSecondGame(const std::string& why) {
    tellPlayer("Spinyard is already running on this data folder (" + why + "); this one does not start.");
}

// Once a session: the store cannot write (a full disk, a read-only folder, a lock held elsewhere)
// and keeps trying; until it can, a crash would lose what was played since.
class SaveTrouble {
public:
    void check(const settings::StoredSettings& store, SDL_Window* window) {
        if (told_ || !store.cannotSaveNow()) return;
        told_ = true;
        tellPlayer("Spinyard cannot save your progress now (the data folder cannot be written); it keeps trying "
                   "and saves it as soon as it can.",
                   window);
    }

private:
    bool told_ = false;
};

// Asks before anything is written to the folder; the session takes the lock for good.
bool folderFree(const std::optional<std::filesystem::path>& folder) {
    if (!folder) return true;
    settings::FolderLock::Refusal refusal;
    std::string why;
    if (settings::FolderLock::take(*folder, refusal, why) || refusal != settings::FolderLock::Refusal::heldElsewhere)
        return true;
    refuseSecondGame(why);
    return false;
}

// Earlier versions kept the made sounds in the data folder; they are a cache now, made again at
// will, and the data folder keeps only the player's progress and usage reports.
void dropOldSoundCache(const std::filesystem::path& dataFolder) {
    std::error_code error;
    const std::filesystem::path old = dataFolder / "sounds";
    if (!std::filesystem::is_directory(old, error)) return;
    std::filesystem::remove_all(old, error);
    engine::Log::line(error ? "sounds: the old copies in " + old.string() + " cannot be removed: " + error.message()
                            : "sounds: the old copies in the data folder are removed; the sounds are a cache now");
}

// The game's own icon in the title bar, the task bar and the window switcher.
void showGameIcon(SDL_Window* window) {
    render::Image icon = content::art::paintAppIcon(64);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32, icon.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;   // a window without its icon still plays
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// Writes a recording; false (one log line) when the file cannot be written.
bool writeRecording(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        engine::Log::line("recording: cannot write " + file.string());
        return false;
    }
    engine::Log::line("recording written to " + file.string());
    return true;
}

// Beside the data folder, named after it and the moment: ".../spinyard-recording-20260601-120000.txt".
std::filesystem::path besideTheDataFolder(const std::filesystem::path& dataFolder) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::filesystem::path folder = dataFolder.has_filename() ? dataFolder : dataFolder.parent_path();
    return folder.parent_path() / (folder.filename().string() + "-recording-" + stamp + ".txt");
}

// A line at the window's foot for a few seconds of frames.
class FootNote {
public:
    void show(std::string text, double now) {
        text_ = std::move(text);
        until_ = now + kSeconds;
    }
    void draw(render::DrawList& list, double now) const {
        if (now < until_) list.addText(text_, {0, -624, 700, 30}, 20, {1, 1, 0.6f, 1}, render::TextAlign::Center, true, false, true);
    }

private:
    static constexpr double kSeconds = 3;
    std::string text_;
    double until_ = 0;
};

} // namespace

int DesktopApp::run() {
    StderrLog log;
    if (!folderFree(options_.session.dataFolder)) return 1;
    if (options_.session.dataFolder) dropOldSoundCache(*options_.session.dataFolder);
    // The sounds are read back (or made, the first time) while the window and the fonts come up;
    // joined when run() returns.
    const auto sounds = options_.soundCacheFolder ? std::make_unique<audio::SoundLibrary>(*options_.soundCacheFolder)
                                                  : std::make_unique<audio::SoundLibrary>();
    // The first frame does not wait for the music: it plays from the frame it is made in.
    sounds->makeLater(audio::SoundLibrary::backgroundMusic);
    std::jthread making([&sounds] { sounds->prepareAll(); });
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::line(std::string("the window cannot open: ") + SDL_GetError());
        return 1;
    }
    SdlWindow sdl;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");   // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const RendererChoice rendererChoice = RendererChoice::forThisMachine();
    rendererChoice.apply();
    engine::Log::line(std::string("render: ") +
                      (rendererChoice.kind() == RendererChoice::Kind::software ? "software" : "accelerated") +
                      " renderer (" + rendererChoice.reason() + ")");
    WindowPlacement placement(options_.placementFile.value_or(std::filesystem::path()));
    const WindowPlacement::Place place = placement.opening();
    sdl.window = SDL_CreateWindow("Spinyard", place.x, place.y, place.width, place.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (sdl.window) {
        showGameIcon(sdl.window);
        placement.noteWindowed(sdl.window);   // kept even when it is never moved
    }
    if (sdl.window) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (sdl.window && !sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl.renderer) {
        engine::Log::line(std::string("the window cannot open: ") + SDL_GetError());
        return 1;
    }

    render::FontLibrary fonts;
    std::string fontError;
    if (!fonts.loadPattern(render::FontLibrary::kDefaultPattern, &fontError)) return 1;   // logged once
    // Labels fit their texts by the very fonts the window draws with.
    const render::FontTextMetrics textMetrics([&fonts] { return &fonts; });

    std::optional<GameSession> running;
    try {
        GameSession::Options session = options_.session;
        session.sounds = sounds.get();
        running.emplace(session);
    } catch (const GameSession::FolderInUse& e) {   // another game took the folder since the check
        refuseSecondGame(e.what());
        return 1;
    }
    GameSession& session = *running;
    engine::Engine& engine = session.engine();
    engine.drawing().setTextMetrics(&textMetrics);
    // Every session is recorded, so that F9 can save a bug report at any moment.
    SessionRecorder recorder(engine, {.seed = options_.session.seed, .host = GameSession::hostKindName(options_.session.host)});
    if (!engine.scenes().loadNow(options_.startScene)) return 1;   // logged
    recorder.opened(options_.startScene);

    render::SdlRenderer renderer(sdl.renderer, fonts, render::SpriteCatalogue::of(session.engine()));
    std::optional<render::PictureCache> pictures;
    if (options_.pictureCacheFolder) renderer.keepPicturesIn(&pictures.emplace(*options_.pictureCacheFolder));
    renderer.setOutputFormat(SDL_GetWindowPixelFormat(sdl.window));
    FrameFigures figures;
    SaveTrouble saveTrouble;
    FootNote footNote;
    WindowEvents events(recorder);
    WindowPresenter presenter(renderer, sdl.renderer);

    // Without a GPU every frame is drawn on the CPU: an idle player gets half the frames.
    IdlePace pace(rendererChoice.kind() == RendererChoice::Kind::software);
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    const auto secondsSinceStart = [&started](Clock::time_point at) { return std::chrono::duration<double>(at - started).count(); };
    // As if a frame had just passed: the first frame runs at once instead of a period later.
    auto lastFrame = started - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(IdlePace::kActivePeriod));
    while (true) {
        events.pump(engine, renderer, sdl.window);
        pace.note(secondsSinceStart(Clock::now()), events.takePlayerInput());
        if (events.takePlaceChanged()) placement.noteWindowed(sdl.window);
        if (events.takeFullScreenSwitch()) placement.toggleFullScreen(sdl.window);
        if (!events.running()) break;
        if (events.takeSaveRecording() && options_.session.dataFolder) {
            const std::filesystem::path file = besideTheDataFolder(*options_.session.dataFolder);
            if (writeRecording(file, recorder.snapshot()))
                footNote.show("recording saved: " + file.filename().string(), engine.time().realTime());
        }
        const bool minimised = events.minimised(), hidden = events.hidden();
        if (const bool away = minimised || hidden; away != engine.appPaused()) {
            engine::Log::line(away ? "window out of sight: the app is paused" : "window in sight again: the app is resumed");
            recorder.followMachineClock();
            session.setAppPaused(away);
            recorder.paused(away);
        }

        const auto now = Clock::now();
        const double elapsed = std::chrono::duration<double>(now - lastFrame).count();
        if (options_.closeAfterSeconds && std::chrono::duration<double>(now - started).count() >= *options_.closeAfterSeconds) break;
        const double period = pace.period(secondsSinceStart(now));
        if (elapsed + 0.0005 < period) {
            // Sleep in the queue: input wakes us at once, otherwise the next frame does.
            SDL_WaitEventTimeout(nullptr, static_cast<int>((period - elapsed) * 1000.0));
            continue;
        }
        lastFrame = now;
        const auto work = Clock::now();
        recorder.followMachineClock();
        const auto frameSeconds = static_cast<float>(elapsed);
        session.frame(frameSeconds);
        recorder.frame(frameSeconds);
        if (engine.isShutDown()) break;
        saveTrouble.check(session.store(), sdl.window);
        figures.note(std::chrono::duration<double>(Clock::now() - work).count());

        if (minimised || hidden) continue;
        render::DrawList& list = engine.drawing().list();
        if (events.showFigures()) list.addText(figures.text(engine.liveObjectCount()), {0, 610, 700, 40}, 24, {1, 1, 0.6f, 1},
                                      render::TextAlign::Left, true, false, true);
        footNote.draw(list, engine.time().realTime());
        presenter.present(list, events.takeRedraw());
    }
    if (options_.placementFile) placement.save();
    recorder.closing();
    engine.shutdown();
    recorder.quit();
    if (options_.recordTo) writeRecording(*options_.recordTo, recorder.text());
    return 0;
}

} // namespace app
