#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/SoundLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/WebRenderer.h"
#include "platform/render/WebTextMetrics.h"

namespace settings {
class StoredSettings;
}
namespace host {
class DevHost;
class WebHost;
}
namespace audio {
class WebAudioOutput;
}

namespace app {

class SessionRecorder;

// The game in a web page: the engine with every authored scene, the player's store on the
// browser's localStorage, the publisher's host object when the page has one (else the dev
// host), sound through Web Audio, and frames on the browser's animation frames drawn on the
// page's canvas. A hidden page pauses the app (owners save, frames and sound stop); a shown
// page resumes it; closing the page closes the app as a quit does.
//
// The page reaches it through the functions in WebExports.cpp, with the address it is given
// when the app starts (spinyard_page_started).
class WebApp {
public:
    struct Options {
        int startScene = 0;
        uint64_t seed = 0;   // 0: a seed from the clock
        bool record = false; // keeps a recording of the session (SessionRecorder)
    };

    explicit WebApp(Options options);
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    // Loads the first scene and hands the frames to the browser. False when the game cannot
    // start here (no storage, a scene that fails to load; logged).
    bool start();

    // From the page.
    void pointer(int type, float canvasX, float canvasY);
    void setHidden(bool hidden);
    // The publisher's controls: a pause stops game time and sound (frames still show the
    // game); a mute silences the sound. Each holds on its own, beside the game's own holds.
    void setPaused(bool paused);
    void setMuted(bool muted);
    // A phone held sideways: the game waits, still and silent, under the page's card.
    void setSideways(bool sideways);
    void setInsets(render::Insets insets);
    void close();
    void hostMessage(std::string object, std::string method, std::string value);
    // The object's subtree as the script runner dumps it, or "null".
    const char* dump(std::string_view path);
    // The object's centre on the canvas, in canvas pixels, as JSON [x, y], or "null".
    const char* canvasPoint(std::string_view path);
    // Runs `count` frames of 1/60 s at once, each drawn (the benchmark times it).
    void runFrames(int count);
    // Paints the last frame again over the whole canvas, not only where it changed.
    void repaint();
    // The session's recording so far, for `spinyard script`; "" when the page does not record.
    const char* recording();

private:
    class ConsoleLog : public engine::ScopedLogSink {
    public:
        void write(std::string_view line) override;
    };

    static void tickThunk(void* self);
    void tick();
    // One frame of the game and its sound, as the recorder notes it.
    void frame(float seconds);
    engine::SceneObject* find(std::string_view path) const;

    Options options_;
    ConsoleLog log_;
    render::WebTextMetrics textMetrics_;   // before the engine, which holds it
    audio::SoundLibrary sounds_;           // likewise
    engine::Engine engine_;
    std::unique_ptr<settings::StoredSettings> store_;
    std::unique_ptr<host::WebHost> webHost_;
    std::unique_ptr<host::DevHost> devHost_;
    std::unique_ptr<audio::WebAudioOutput> audio_;
    std::unique_ptr<render::WebRenderer> renderer_;
    std::unique_ptr<SessionRecorder> recorder_;
    double lastFrameMs_ = 0;
    double lastInputMs_ = 0;   // the player's last touch, click or key
    uint64_t lastSignature_ = 0;
    bool drawnOnce_ = false;
    bool hidden_ = false;
    bool closed_ = false;
    std::string reply_;   // the last answer handed to the page
};

} // namespace app
