#include "ads/PlayVideoIcon.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

PlayerVideoIconEvent& PlayVideoIcon::ShowPlayerVideoIcon(engine::Engine& engine) {
    return engine.locals().get<PlayerVideoIconEvent>("ShowPlayerVideoIcon");
}

// A subscriber hidden by another's handler has left by then and is not called.
void PlayVideoIcon::ShowVideoIcon(engine::Engine& engine, bool type) { ShowPlayerVideoIcon(engine).emit(type); }

void PlayVideoIcon::showIcon(bool type) {
    if (engine::SceneObject* icon = _chi.get()) icon->setActive(type);
}

void PlayVideoIcon::setUp() {
    if (object().name() != "Orv_PlayVideoIconManager") object().setName("Orv_PlayVideoIconManager");
    _chi = object().childCount() > 0 ? &object().childAt(0) : nullptr;
}

void PlayVideoIcon::onEnable() {
    ShowPlayerVideoIcon(engine()).connect(*this, [this](bool type) { showIcon(type); });
}
void PlayVideoIcon::onDisable() { ShowPlayerVideoIcon(engine()).disconnect(*this); }
void PlayVideoIcon::onStart() { showIcon(false); }
