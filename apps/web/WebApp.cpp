#include "WebApp.h"

#include <emscripten/emscripten.h>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "spinyard/DrawListSignature.h"
#include "spinyard/ObjectDump.h"
#include "spinyard/ObjectPosition.h"
#include "spinyard/PageHolds.h"
#include "spinyard/SessionRecorder.h"
#include "content/Content.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/WebAudioOutput.h"
#include "platform/host/DevHost.h"
#include "platform/host/WebHost.h"
#include "platform/settings/TextStoreSettings.h"
#include "platform/settings/WebStorage.h"
#include "platform/render/SpriteCatalogue.h"
#include "shell/UsageReporter.h"

extern "C" {
void spinyard_page_started(app::WebApp* app);
void spinyard_first_frame();
}

namespace app {
namespace {

// A frame after a long gap (a debugger, a stalled tab) counts as this much; the engine
// clamps too, but the sound's clock should not leap either.
constexpr double kLongestFrameMs = 250;
// Without input for this long only the idle motion runs: half the frames show it as well
// and cost the battery half as much.
constexpr double kIdleAfterMs = 10000;
constexpr double kIdleFrameMs = 1000.0 / 30.0;
// Animation frames come a little early or late; a frame this much early still counts.
constexpr double kFrameSlackMs = 4;
// How long after the first frame the sounds are made (the browser paints that frame first).
constexpr int kMakeSoundsAfterMs = 50;

} // namespace

void WebApp::ConsoleLog::write(std::string_view line) {
    std::printf("%.*s\n", static_cast<int>(line.size()), line.data());   // the page's console
}

WebApp::WebApp(Options options) : options_(options) {}

WebApp::~WebApp() {
    close();
}

bool WebApp::start() {
    auto storage = settings::WebStorage::open();
    if (!storage) return false;   // logged; the page says why
    store_ = std::make_unique<settings::TextStoreSettings>(std::move(storage));
    engine_.setSettings(store_.get());
    const uint64_t seed = options_.seed != 0 ? options_.seed : static_cast<uint64_t>(emscripten_get_now() * 1000.0);
    engine_.random().setSeed(seed);
    if (host::WebHost::present()) {
        webHost_ = std::make_unique<host::WebHost>();
        engine_.setHostProvider([this]() -> host::HostActivity* { return webHost_.get(); });
        engine::Log::line("host: the page's host object answers the game");
    } else {
        // Its answers (rewards, settings) come from the content's configuration.
        devHost_ = std::make_unique<host::DevHost>(engine_, host::DevHostConfig::load(engine_.assets().folder() / "devHost.json"));
        engine_.setHostProvider([this]() -> host::HostActivity* { return devHost_.get(); });
    }
    audio_ = std::make_unique<audio::WebAudioOutput>(audio::AudioMixer::of(engine_));
    engine_.drawing().setTextMetrics(&textMetrics_);
    content::registerContent(engine_);
    // The page has no usage-analytics client: the reporter is there, its reports go nowhere.
    UsageReporter::start(engine_);
    renderer_ = std::make_unique<render::WebRenderer>(render::SpriteCatalogue::of(engine_));
    // The music takes a while to make: the first frame goes up first (tick).
    audio::SoundLibrary::use(engine_, sounds_);
    sounds_.makeLater(audio::SoundLibrary::backgroundMusic);
    // A publisher's host answers in its own way: its answers and failures go into the recording,
    // and the replay's script host plays them back. The dev host answers again by itself.
    if (options_.record)
        recorder_ = std::make_unique<SessionRecorder>(engine_,
                                                      SessionRecorder::Start{.seed = seed, .host = webHost_ ? "script" : "dev"});
    if (!engine_.scenes().loadNow(options_.startScene)) return false;   // logged
    if (recorder_) recorder_->opened(options_.startScene);

    spinyard_page_started(this);
    lastFrameMs_ = emscripten_get_now();
    lastInputMs_ = lastFrameMs_;
    // 0 frames a second: the browser's animation frames, which stop by themselves while
    // the page is hidden.
    emscripten_set_main_loop_arg(&WebApp::tickThunk, this, 0, false);
    return true;
}

void WebApp::tickThunk(void* self) {
    static_cast<WebApp*>(self)->tick();
}

void WebApp::tick() {
    if (closed_ || hidden_) return;
    const double now = emscripten_get_now();
    if (now - lastInputMs_ > kIdleAfterMs && now - lastFrameMs_ < kIdleFrameMs - kFrameSlackMs) return;
    const double elapsedMs = std::min(now - lastFrameMs_, kLongestFrameMs);
    lastFrameMs_ = now;
    frame(static_cast<float>(elapsedMs / 1000.0));
    if (engine_.isShutDown()) {
        close();
        return;
    }
    // A frame that looks like the last one on a canvas of the same size is not drawn again.
    const render::DrawList& list = engine_.drawing().list();
    const uint64_t signature = drawListSignature(list);
    if (drawnOnce_ && signature == lastSignature_ && !renderer_->outputChanged()) return;
    renderer_->draw(list);
    lastSignature_ = signature;
    if (!drawnOnce_) {
        drawnOnce_ = true;
        spinyard_first_frame();
        // Once the browser has shown that frame: sound can start only at a touch anyway.
        emscripten_async_call([](void* self) { static_cast<WebApp*>(self)->sounds_.prepareAll(); }, this, kMakeSoundsAfterMs);
    }
}

void WebApp::frame(float seconds) {
    if (recorder_) recorder_->followMachineClock();
    engine_.frame(seconds);
    audio_->advance(seconds);
    if (recorder_) recorder_->frame(seconds);
}

void WebApp::pointer(int type, float canvasX, float canvasY) {
    if (closed_ || !renderer_) return;
    using Type = engine::PointerInput::Type;
    if (type < 0 || type > 2) {
        engine::Log::line("web: a pointer event of unknown type " + std::to_string(type) + " is ignored");
        return;
    }
    lastInputMs_ = emscripten_get_now();
    const render::Point point = renderer_->viewport().toDesign({canvasX, canvasY});
    const engine::Vec2 design{point.x, point.y};
    if (recorder_) recorder_->pointer(static_cast<Type>(type), design);
    engine_.input().queuePointer({static_cast<Type>(type), engine_.viewport().worldToScreen(design)});
}

void WebApp::setHidden(bool hidden) {
    if (closed_ || hidden == hidden_) return;
    hidden_ = hidden;
    // Components hear of it (owners save, as one batch), sound holds still, frames stop.
    if (recorder_) recorder_->followMachineClock();
    engine_.setAppPaused(hidden);
    audio_->setSuspended(hidden);
    if (recorder_) recorder_->paused(hidden);
    if (hidden) {
        emscripten_pause_main_loop();
    } else {
        lastFrameMs_ = emscripten_get_now();   // the hidden time is no frame time
        emscripten_resume_main_loop();
    }
}

void WebApp::setPaused(bool paused) {
    if (closed_) return;
    setPublisherPaused(engine_, paused);
    if (recorder_) recorder_->publisher(paused ? "pause" : "resume");
}

void WebApp::setMuted(bool muted) {
    if (closed_) return;
    setPublisherMuted(engine_, muted);
    if (recorder_) recorder_->publisher(muted ? "mute" : "unmute");
}

void WebApp::setSideways(bool sideways) {
    if (closed_) return;
    setPhoneSideways(engine_, sideways);
    if (recorder_) recorder_->phone(sideways ? "sideways" : "upright");
}

void WebApp::setInsets(render::Insets insets) {
    if (closed_ || !renderer_) return;
    renderer_->setInsets(insets);
}

void WebApp::close() {
    if (closed_) return;
    closed_ = true;
    emscripten_cancel_main_loop();
    // As a quit: everything unloads, the owners save.
    if (recorder_) recorder_->closing();
    engine_.shutdown();
    if (recorder_) recorder_->quit();
    engine_.setHostProvider(nullptr);
    devHost_.reset();
    audio_.reset();
}

void WebApp::hostMessage(std::string object, std::string method, std::string value) {
    if (closed_) return;
    engine::HostMessage message{std::move(object), std::move(method), std::move(value)};
    if (recorder_) recorder_->answer(message);
    engine_.messages().post(std::move(message));
}

void WebApp::runFrames(int count) {
    for (int i = 0; i < count && !closed_; ++i) {
        frame(1.0f / 60.0f);
        renderer_->draw(engine_.drawing().list());
    }
}

void WebApp::repaint() {
    if (closed_ || !renderer_ || !drawnOnce_) return;
    renderer_->forgetCanvas();
    renderer_->draw(engine_.drawing().list());
}

const char* WebApp::recording() {
    reply_ = recorder_ ? recorder_->snapshot() : std::string();
    return reply_.c_str();
}

engine::SceneObject* WebApp::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    engine::SceneObject* object = engine_.findRootOrObject(path.substr(0, slash));
    if (object && slash != std::string_view::npos) object = object->child(path.substr(slash + 1));
    return object;
}

const char* WebApp::dump(std::string_view path) {
    const engine::SceneObject* object = closed_ ? nullptr : find(path);
    reply_ = object ? dumpObject(*object).dump() : "null";
    return reply_.c_str();
}

const char* WebApp::canvasPoint(std::string_view path) {
    const engine::SceneObject* object = closed_ || !renderer_ ? nullptr : find(path);
    if (!object) {
        reply_ = "null";
    } else {
        const engine::Vec2 design = designPositionOf(*object);
        const render::Point pixel = renderer_->viewport().toPixel({design.x, design.y});
        reply_ = nlohmann::json::array({pixel.x, pixel.y}).dump();
    }
    return reply_.c_str();
}

} // namespace app
