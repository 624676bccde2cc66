#include "ads/PlayVideoIcon.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

PlayerVideoIconEvent& PlayVideoIcon::ShowPlayerVideoIcon(engine::Engine& engine) {
    return engine.locals().get<PlayerVideoIconEvent>();
}

void PlayerVideoIconEvent::add(PlayVideoIcon& subscriber) {
    if (std::find(subscribers_.begin(), subscribers_.end(), &subscriber) == subscribers_.end())
        subscribers_.push_back(&subscriber);
}

void PlayerVideoIconEvent::remove(PlayVideoIcon& subscriber) { std::erase(subscribers_, &subscriber); }

void PlayerVideoIconEvent::invoke(bool type) {
    // A handler may hide an object holding another subscriber, which then leaves the list.
    const std::vector<PlayVideoIcon*> now = subscribers_;
    for (PlayVideoIcon* subscriber : now)
        if (std::find(subscribers_.begin(), subscribers_.end(), subscriber) != subscribers_.end()) subscriber->showIcon(type);
}

void PlayVideoIcon::ShowVideoIcon(engine::Engine& engine, bool type) {
    PlayerVideoIconEvent& subscribers = ShowPlayerVideoIcon(engine);
    if (!subscribers.empty()) subscribers.invoke(type);
}

void PlayVideoIcon::showIcon(bool type) {
    if (engine::SceneObject* icon = _chi.get()) icon->setActive(type);
}

void PlayVideoIcon::setUp() {
    if (object().name() != "Orv_PlayVideoIconManager") object().setName("Orv_PlayVideoIconManager");
    _chi = object().childCount() > 0 ? &object().childAt(0) : nullptr;
}

void PlayVideoIcon::onEnable() { ShowPlayerVideoIcon(engine()).add(*this); }
void PlayVideoIcon::onDisable() { ShowPlayerVideoIcon(engine()).remove(*this); }
void PlayVideoIcon::onStart() { showIcon(false); }
