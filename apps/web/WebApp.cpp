#include "WebApp.h"

#include <emscripten/emscripten.h>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "spinyard/DrawListSignature.h"
#include "spinyard/ObjectDump.h"
#include "spinyard/ObjectPosition.h"
#include "content/Content.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/GameHold.h"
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
// The holds the publisher's page takes through spinyard.setPaused / setMuted.
constexpr const char* kPublisherPause = "PublisherPaused";
constexpr const char* kPublisherMute = "PublisherMuted";
constexpr const char* kSideways = "PhoneSideways";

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
    engine_.random().setSeed(options_.seed != 0 ? options_.seed : static_cast<uint64_t>(emscripten_get_now() * 1000.0));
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
    audio::SoundLibrary::makeLater(audio::SoundLibrary::backgroundMusic);
    if (!engine_.scenes().loadNow(options_.startScene)) return false;   // logged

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
    const auto seconds = static_cast<float>(elapsedMs / 1000.0);
    engine_.frame(seconds);
    audio_->advance(seconds);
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
        emscripten_async_call([](void*) { audio::SoundLibrary::prepareAll(); }, nullptr, kMakeSoundsAfterMs);
    }
}

void WebApp::pointer(int type, float canvasX, float canvasY) {
    if (closed_ || !renderer_) return;
    using Type = engine::PointerInput::Type;
    if (type < 0 || type > 2) {
        engine::Log::line("web: a pointer event of unknown type " + std::to_string(type) + " is ignored");
        return;
    }
    lastInputMs_ = emscripten_get_now();
    const render::Point design = renderer_->viewport().toDesign({canvasX, canvasY});
    engine_.input().queuePointer({static_cast<Type>(type), engine_.viewport().worldToScreen({design.x, design.y})});
}

void WebApp::setHidden(bool hidden) {
    if (closed_ || hidden == hidden_) return;
    hidden_ = hidden;
    // Components hear of it (owners save, as one batch), sound holds still, frames stop.
    engine_.setAppPaused(hidden);
    audio_->setSuspended(hidden);
    if (hidden) {
        emscripten_pause_main_loop();
    } else {
        lastFrameMs_ = emscripten_get_now();   // the hidden time is no frame time
        emscripten_resume_main_loop();
    }
}

void WebApp::setPaused(bool paused) {
    if (closed_) return;
    audio::holdGame(engine_, kPublisherPause, paused);
}

void WebApp::setMuted(bool muted) {
    if (closed_) return;
    audio::AudioMixer& mixer = audio::AudioMixer::of(engine_);
    if (muted)
        mixer.holdSilence(kPublisherMute);
    else
        mixer.releaseSilence(kPublisherMute);
}

void WebApp::setSideways(bool sideways) {
    if (closed_) return;
    audio::holdGame(engine_, kSideways, sideways);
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
    engine_.shutdown();
    engine_.setHostProvider(nullptr);
    devHost_.reset();
    audio_.reset();
}

void WebApp::hostMessage(std::string object, std::string method, std::string value) {
    if (closed_) return;
    engine_.messages().post({std::move(object), std::move(method), std::move(value)});
}

void WebApp::runFrames(int count) {
    for (int i = 0; i < count && !closed_; ++i) {
        engine_.frame(1.0f / 60.0f);
        audio_->advance(1.0 / 60.0);
        renderer_->draw(engine_.drawing().list());
    }
}

void WebApp::repaint() {
    if (closed_ || !renderer_ || !drawnOnce_) return;
    renderer_->forgetCanvas();
    renderer_->draw(engine_.drawing().list());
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
