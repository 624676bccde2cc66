#include "ads/TouchDetection.h"

#include <nlohmann/json.hpp>

#include "ads/ShowADManager.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LiveInstance.h"
#include "platform/physics/Camera.h"
#include "platform/physics/Physics.h"
#include "shell/NativeTestManager.h"

TouchDetection* TouchDetection::instance(const engine::Engine& engine) {
    return engine::LiveInstance<TouchDetection>::find(engine);
}

void TouchDetection::onCreate() {
    if (const TouchDetection* live = instance(engine()); live && live != this) {
        engine().destroy(object());
        return;
    }
    engine::LiveInstance<TouchDetection>::set(*this);
    engine().keepAcrossScenes(object());
    cameras_.reserve(4);
    hits_.reserve(128);
}

void TouchDetection::onFrame() {
    const engine::Input& input = engine().input();
    if (input.getKeyDown("P")) test();
    if (input.getKeyDown("L"))
        if (NativeTestManager* panel = NativeTestManager::instance(engine())) panel->ClosePanel();
    for (const engine::Vec2 touch : input.pointerDowns()) {
        hits_.clear();
        physics::Physics::camerasInUse(engine(), cameras_);
        for (const physics::Camera* camera : cameras_) {
            const auto hit = physics::Physics::raycast(*camera, touch, kRayLength);
            if (!hit) continue;
            const std::string name = hit->object->name();
            hits_ += name + ";\n";
            ShowADManager::ClickEvent(engine(), name);
        }
        ++n;
        NativeTestManager::ShowTestNative(engine(), std::to_string(n) + "你点击到了这些按钮：\n" + hits_);
    }
    cameras_.clear();
}

void TouchDetection::test() {
    physics::Physics::camerasInUse(engine(), cameras_);
    std::string list;
    int number = 0;
    for (const physics::Camera* camera : cameras_) {
        ++number;
        engine::Log::line("Camera " + std::to_string(number) + " Name:" + camera->object().name());
        list += camera->object().name() + ";";
    }
    cameras_.clear();
    NativeTestManager::ShowTestNative(engine(), "正在使用的摄像机们为：\n" + list);
}

void TouchDetection::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["n"] = n;
}
