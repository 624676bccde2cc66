#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ads/ADType.h"

// One group of "btnManager": the names of the scene objects whose buttons have one role.
class BtnList {
public:
    std::string name;
    ADType m_adType = ADType::OV都弹广告按钮;
    std::vector<std::string> 按钮列表;

    BtnList() = default;
    explicit BtnList(ADType ListName);

    // Names compare exactly, byte for byte.
    bool Contains(std::string_view btn_name) const;
    // Callers check for duplicates first.
    void Add(std::string btn_name);
    // The first occurrence only.
    void Remove(std::string_view btn_name);
    ADType adType() const { return m_adType; }
};
