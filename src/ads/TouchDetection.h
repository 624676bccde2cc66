#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace physics {
class Camera;
}

// Debug aid: touched objects of the physics world go through the same ad decision as
// clicked buttons, and each touch's hits are reported on the test panel. P reports the
// cameras in use, L closes the test panel.
class TouchDetection : public engine::Component {
public:
    static constexpr float kRayLength = 10;
    // The engine's live detector, or nullptr.
    static TouchDetection* instance(const engine::Engine& engine);

    int32_t n = 0;

    // The camera report.
    void test();
    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onCreate() override;
    void onFrame() override;

private:
    std::vector<physics::Camera*> cameras_;
    std::string hits_;
};
