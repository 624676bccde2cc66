#pragma once

namespace engine {
class Engine;
class SceneObject;
}

namespace content {

// "UI Root": a source of cubes that fall from above the top edge, bounce on the floor and on
// the scene's other colliders, and vanish.
void buildFallingCubes(engine::Engine& engine);
// The template "Cube".
void buildCube(engine::SceneObject& root);

} // namespace content
