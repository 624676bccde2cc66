#include "platform/engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_) engine().syncComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && enabledCalled_ && !destroyed_ && object_->activeInHierarchy();
}

std::string Component::className() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Dumps show the class, not where it lives: "widgets::Sprite" reads as "Sprite".
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

void Component::dumpFields(nlohmann::json& fields) const { fields["enabled"] = enabled_; }

void Component::startSequence(std::string name, Routine routine) {
    engine().scheduler().startSequence(*this, std::move(name), std::move(routine));
}

void Component::stopSequence(std::string_view name) {
    if (!name.empty()) engine().scheduler().stopSequences(*this, name);
}

void Component::stopAllSequences() { engine().scheduler().stopSequences(*this); }

bool Component::isSequenceRunning(std::string_view name) const { return engine().scheduler().isSequenceRunning(*this, name); }

void Component::scheduleOperation(float seconds, const StoredOperation& operation) {
    engine().scheduler().scheduleOperation(*this, seconds, operation);
}

void Component::cancelCalls() { engine().scheduler().cancelCalls(*this); }

} // namespace engine
