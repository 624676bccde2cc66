#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/DrawList.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Sprite;
}

// Small authoring steps the scenes and templates repeat: a picture, a text, a tappable
// control. Positions are local, in design units.
namespace content::kit {

engine::SceneObject& child(engine::SceneObject& parent, std::string name, float x = 0, float y = 0);
// A picture at its own size (or the given one).
widgets::Sprite& sprite(engine::SceneObject& object, std::string_view name, int depth, int width = 0, int height = 0);
widgets::Label& label(engine::SceneObject& object, std::string_view text, float fontSize, render::Color color, int depth,
                      int width = 400, int height = 60);
// Makes the object a button over width x height: a box collider and a button that shows
// itself pressed while held and clicks (with its sound) when released over itself.
void onTap(engine::SceneObject& object, int width, int height, std::function<void()> action);

inline constexpr render::Color kWhite{1, 1, 1, 1};
inline constexpr render::Color kInk{0.22f, 0.16f, 0.10f, 1};
inline constexpr render::Color kGold{1.0f, 0.86f, 0.35f, 1};

} // namespace content::kit
