#include "shell/TipGate.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

TipGate& TipGate::of(engine::Engine& engine) { return engine.locals().get<TipGate>(); }

void TipGate::waitWhile(const engine::Trackable& owner, std::string what, std::function<bool()> busy) {
    std::erase_if(conditions_, [](const Condition& c) { return !c.ownerLife; });
    conditions_.push_back({&owner, std::move(what), std::move(busy)});
}

void TipGate::waitWhileShown(const engine::SceneObject& shown) {
    // Asked only while its owner, the object itself, is alive.
    waitWhile(shown, shown.name(), [&shown] { return shown.activeInHierarchy(); });
}

std::string_view TipGate::holdingBack(const engine::Engine& engine) const {
    if (engine.input().pointerHeld()) return kPointerHeld;
    if (engine.time().timeScale() == 0) return kTimeStill;
    for (const Condition& c : conditions_)
        if (c.ownerLife && c.busy()) return c.what;
    return {};
}

bool DueTip::takeTurn(engine::Engine& engine) {
    const std::string_view busy = TipGate::of(engine).holdingBack(engine);
    if (busy.empty()) {
        clear();
        return true;
    }
    if (!waitLogged_) engine::Log::line(std::string(who_) + "等待：" + std::string(busy));
    waitLogged_ = true;
    return false;
}
