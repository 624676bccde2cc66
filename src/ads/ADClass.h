#pragma once
#include <cstdint>
#include <string_view>

// The ad a per-object trigger asks for; each name is also the host method it calls.
enum class ADClass : int32_t {
    ShowTestNative = 0,
    ShowTestTable = 1,
    ShowADOnPlay = 2,
    ShowADOnAnyWhere = 3,
    ShowOPPO = 4,
    ShowVIVO = 5,
    ShowOV = 6,
};

constexpr std::string_view ADClassName(ADClass kind) {
    constexpr std::string_view names[] = {"ShowTestNative", "ShowTestTable", "ShowADOnPlay", "ShowADOnAnyWhere",
                                          "ShowOPPO", "ShowVIVO", "ShowOV"};
    const auto index = static_cast<int32_t>(kind);
    return index >= 0 && index < 7 ? names[index] : std::string_view();
}
