#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// What moves on the start scene behind the front canvas: a slowly turning sunburst, three
// spinners turning and floating, twinkles, and the title breathing. Built under `root`, above
// its background picture; `title` is the object that breathes.
void addStartMotion(engine::SceneObject& root, engine::SceneObject& title);

} // namespace content
