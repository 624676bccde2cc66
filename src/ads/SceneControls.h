#pragma once
#include <vector>

namespace engine {
class Engine;
}
namespace canvas {
class Button;
class Toggle;
}

// The buttons and toggles of every object in the loaded scenes, active or not, in the
// engine's enumeration order (roots in order, each depth-first).
class SceneControls {
public:
    static void collect(const engine::Engine& engine, std::vector<canvas::Button*>& buttons,
                        std::vector<canvas::Toggle*>& toggles);
    // Adds `action` to every such button's clicks and every toggle's changes (the value is
    // ignored). These listeners are never removed.
    static void addToAll(engine::Engine& engine, void (*action)(engine::Engine&));
};
