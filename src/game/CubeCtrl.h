#pragma once
#include "platform/engine/Component.h"

// A source of falling cubes: about every timeSize seconds a copy of the template "Cube"
// appears above the top edge under "UI Root" and falls.
class CubeCtrl : public engine::Component {
public:
    int cubeDrag = 1;    // drag given to each cube's rigid body
    int timeSize = 10;   // seconds between two cubes

    static constexpr float kTop = 670;
    static constexpr int kLeftmost = -330;
    static constexpr int kPastRightmost = 330;

    void CreateCube();

    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onStart() override;

private:
    engine::Routine CreateCubeCtrl();
};
