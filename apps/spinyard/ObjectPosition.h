#pragma once
#include "platform/core/Vec.h"

namespace engine {
class SceneObject;
}

namespace app {

// Where the object is on screen, in design space: the centre of its rectangle when a canvas
// lays it out, else its world position.
engine::Vec2 designPositionOf(const engine::SceneObject& object);

} // namespace app
