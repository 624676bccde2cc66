#include "game/CubeCtrl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/physics/RigidBody2D.h"

void CubeCtrl::onStart() { startSequence("CreateCubeCtrl", CreateCubeCtrl()); }

engine::Routine CubeCtrl::CreateCubeCtrl() {
    float counter = 0;
    while (true) {
        if (counter < static_cast<float>(timeSize)) {
            counter += engine().time().deltaTime();
        } else {
            counter = 0;
            CreateCube();
        }
        co_await engine::nextFrame();
    }
}

void CubeCtrl::CreateCube() {
    engine::SceneObject* cube = engine().instantiate("Cube", engine().findObject("UI Root"));
    if (cube == nullptr) return;
    const int x = engine().random().range(kLeftmost, kPastRightmost);
    cube->transform().setLocalPosition({static_cast<float>(x), kTop, 0});
    if (auto* body = cube->getComponent<physics::RigidBody2D>()) body->drag = static_cast<float>(cubeDrag);
}

void CubeCtrl::dumpFields(nlohmann::json& fields) const {
    fields["cubeDrag"] = cubeDrag;
    fields["timeSize"] = timeSize;
}
