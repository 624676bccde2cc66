// What the page calls: every function takes the app's address, which the page is given
// when the app starts (spinyard_page_started), so no global state is needed here.
#include <emscripten/emscripten.h>

#include "WebApp.h"

extern "C" {

// type: 0 down, 1 move, 2 up; positions in canvas pixels.
EMSCRIPTEN_KEEPALIVE void spinyard_pointer(app::WebApp* app, int type, float x, float y) {
    app->pointer(type, x, y);
}

EMSCRIPTEN_KEEPALIVE void spinyard_set_hidden(app::WebApp* app, int hidden) {
    app->setHidden(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void spinyard_set_paused(app::WebApp* app, int paused) {
    app->setPaused(paused != 0);
}

EMSCRIPTEN_KEEPALIVE void spinyard_set_muted(app::WebApp* app, int muted) {
    app->setMuted(muted != 0);
}

// The screen's safe-area insets in canvas pixels.
EMSCRIPTEN_KEEPALIVE void spinyard_set_insets(app::WebApp* app, float top, float right, float bottom, float left) {
    app->setInsets({top, right, bottom, left});
}

EMSCRIPTEN_KEEPALIVE void spinyard_set_sideways(app::WebApp* app, int sideways) {
    app->setSideways(sideways != 0);
}

EMSCRIPTEN_KEEPALIVE void spinyard_close(app::WebApp* app) {
    app->close();
}

EMSCRIPTEN_KEEPALIVE void spinyard_host_message(app::WebApp* app, const char* object, const char* method, const char* value) {
    app->hostMessage(object ? object : "", method ? method : "", value ? value : "");
}

EMSCRIPTEN_KEEPALIVE const char* spinyard_dump(app::WebApp* app, const char* path) {
    return app->dump(path ? path : "");
}

EMSCRIPTEN_KEEPALIVE const char* spinyard_canvas_point(app::WebApp* app, const char* path) {
    return app->canvasPoint(path ? path : "");
}

EMSCRIPTEN_KEEPALIVE void spinyard_repaint(app::WebApp* app) {
    app->repaint();
}

EMSCRIPTEN_KEEPALIVE void spinyard_run_frames(app::WebApp* app, int count) {
    app->runFrames(count);
}

EMSCRIPTEN_KEEPALIVE const char* spinyard_recording(app::WebApp* app) {
    return app->recording();
}

} // extern "C"
