#pragma once
#include <string>
#include <vector>

// Shows on the test panel which object set off an ad. Nothing in the system adds names to
// pressedBtnName, so the text shows on every press.
class ADTools {
public:
    static bool _isInited;
    static std::vector<std::string> pressedBtnName;

    static void InitTools();
    static void PressButton(const std::string& _name);
    static void PressButton();
    static void PressButtonFinish(const std::string& _name);
    static void PressButtonFinish();
};
