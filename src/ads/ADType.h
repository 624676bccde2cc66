#pragma once
#include <cstdint>
#include <string_view>

// The role of a button; a group's position in "btnManager" is its role's value.
enum class ADType : int32_t {
    OV都弹广告按钮 = 0,
    OPPO广告的按钮 = 1,
    VIVO广告的按钮 = 2,
    测试原生的按钮 = 3,
    测试插屏的按钮 = 4,
    游戏操作的按钮 = 5,
    激励广告的按钮 = 6,
    不接广告的按钮 = 7,
    更新列表的按钮 = 8,
};

inline constexpr int32_t kADTypeCount = 9;

// The role's name, as groups are labelled.
constexpr std::string_view ADTypeName(ADType type) {
    constexpr std::string_view names[kADTypeCount] = {
        "OV都弹广告按钮", "OPPO广告的按钮", "VIVO广告的按钮", "测试原生的按钮", "测试插屏的按钮",
        "游戏操作的按钮", "激励广告的按钮", "不接广告的按钮", "更新列表的按钮",
    };
    const auto index = static_cast<int32_t>(type);
    return index >= 0 && index < kADTypeCount ? names[index] : std::string_view();
}
