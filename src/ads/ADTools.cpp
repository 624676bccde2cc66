#include "ads/ADTools.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "shell/NativeTestManager.h"

ADTools::State& ADTools::state(engine::Engine& engine) { return engine.locals().get<State>(); }

void ADTools::InitTools(engine::Engine& engine) {
    State& s = state(engine);
    s.pressedBtnName.clear();
    s._isInited = true;
}

void ADTools::PressButton(engine::Engine& engine, const std::string& _name) {
    State& s = state(engine);
    if (!s._isInited) InitTools(engine);
    if (std::find(s.pressedBtnName.begin(), s.pressedBtnName.end(), _name) == s.pressedBtnName.end())
        NativeTestManager::ShowTestNative(engine, "触发弹窗的对象名称为：" + _name);
}

void ADTools::PressButton(engine::Engine& engine) { PressButton(engine, "UnKnowObject"); }

void ADTools::PressButtonFinish(engine::Engine& engine, const std::string& _name) {
    State& s = state(engine);
    if (!s._isInited) InitTools(engine);
    const auto it = std::find(s.pressedBtnName.begin(), s.pressedBtnName.end(), _name);
    if (it != s.pressedBtnName.end()) s.pressedBtnName.erase(it);
}

void ADTools::PressButtonFinish(engine::Engine& engine) { PressButtonFinish(engine, "UnKnowObject"); }
