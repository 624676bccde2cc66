#pragma once
#include <string>
#include <vector>

namespace engine {
class Engine;
}

// Shows on the test panel which object set off an ad. Nothing in the system adds names to
// pressedBtnName, so the text shows on every press.
class ADTools {
public:
    // One engine's record of the presses.
    struct State {
        bool _isInited = false;
        std::vector<std::string> pressedBtnName;
    };
    static State& state(engine::Engine& engine);

    static void InitTools(engine::Engine& engine);
    static void PressButton(engine::Engine& engine, const std::string& _name);
    static void PressButton(engine::Engine& engine);
    static void PressButtonFinish(engine::Engine& engine, const std::string& _name);
    static void PressButtonFinish(engine::Engine& engine);
};
