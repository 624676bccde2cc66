#include "ObjectPosition.h"

#include "platform/canvas/Canvas.h"
#include "platform/engine/SceneObject.h"

namespace app {

engine::Vec2 designPositionOf(const engine::SceneObject& object) {
    if (const auto layout = canvas::Canvas::layoutOf(object)) {
        const render::Box box = layout->box();
        return {box.x, box.y};
    }
    const engine::Vec3 world = object.transform().position();
    return {world.x, world.y};
}

} // namespace app
