#pragma once
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"

namespace content {

// Turns its object round and round at a steady speed: the start scene's spinners and sunburst.
class Turner : public engine::Component {
public:
    float degreesPerSecond = 30;   // counter-clockwise; negative turns the other way

    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onFrame() override;
};

} // namespace content
