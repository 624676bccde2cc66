#include "ads/ADTools.h"

#include <algorithm>

#include "shell/NativeTestManager.h"

bool ADTools::_isInited = false;
std::vector<std::string> ADTools::pressedBtnName;

void ADTools::InitTools() {
    pressedBtnName.clear();
    _isInited = true;
}

void ADTools::PressButton(const std::string& _name) {
    if (!_isInited) InitTools();
    if (std::find(pressedBtnName.begin(), pressedBtnName.end(), _name) == pressedBtnName.end())
        NativeTestManager::ShowTestNative("触发弹窗的对象名称为：" + _name);
}

void ADTools::PressButton() { PressButton("UnKnowObject"); }

void ADTools::PressButtonFinish(const std::string& _name) {
    if (!_isInited) InitTools();
    const auto it = std::find(pressedBtnName.begin(), pressedBtnName.end(), _name);
    if (it != pressedBtnName.end()) pressedBtnName.erase(it);
}

void ADTools::PressButtonFinish() { PressButtonFinish("UnKnowObject"); }
