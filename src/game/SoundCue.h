#pragma once
#include <string>

#include "platform/engine/Component.h"

// Plays one of the game's effects whenever its object shows: a view opening, an effect
// made from a template.
class SoundCue : public engine::Component {
public:
    std::string effect;

    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onEnable() override;
};
