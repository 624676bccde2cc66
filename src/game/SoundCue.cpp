#include "game/SoundCue.h"

#include <nlohmann/json.hpp>

#include "game/SoundCtrl.h"

void SoundCue::onEnable() { SoundCtrl::Play(engine(), effect); }

void SoundCue::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["effect"] = effect;
}
