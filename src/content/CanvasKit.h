#pragma once
#include <string>
#include <string_view>

#include "platform/core/DrawList.h"
#include "platform/core/Vec.h"

namespace engine {
class Engine;
class SceneObject;
}
namespace canvas {
class Button;
class Image;
class Rect;
class Slider;
class Text;
class Toggle;
}

// Small authoring steps for the shell toolkit: a canvas, a panel, a text, a button, a toggle.
// Sizes and positions are canvas units, from the parent's centre.
namespace content::canvaskit {

// A root canvas over the whole design space, scaled from 720 x 1280.
engine::SceneObject& canvasRoot(engine::Engine& engine, std::string name, int sortingOrder);
// Gives an existing root (a template's copy) the canvas components.
void makeCanvas(engine::SceneObject& root, int sortingOrder);
canvas::Rect& rect(engine::SceneObject& object, engine::Vec2 size, engine::Vec2 position = {});
// A child with a rectangle and a plain image of that colour.
canvas::Image& panel(engine::SceneObject& parent, std::string name, engine::Vec2 size, engine::Vec2 position,
                     render::Color color);
// A child panel over the whole of its parent (a shade, a backdrop).
canvas::Image& cover(engine::SceneObject& parent, std::string name, render::Color color);
// A child text filling its parent's rectangle.
canvas::Text& text(engine::SceneObject& parent, std::string name, std::string_view words, int fontSize,
                   render::Color color);
// A text on a clear panel of its own size, which lets taps through.
canvas::Text& label(engine::SceneObject& parent, std::string name, std::string_view words, engine::Vec2 size,
                    engine::Vec2 position, int fontSize);
// A gold button with a caption; its click plays the click sound, as the game's buttons do.
canvas::Button& button(engine::SceneObject& parent, std::string name, std::string_view caption, engine::Vec2 size,
                       engine::Vec2 position);
// A button in the game's rounded style: a glossy pill of `sprite` with a white bold caption.
canvas::Button& roundButton(engine::SceneObject& parent, std::string name, std::string_view caption, engine::Vec2 size,
                            engine::Vec2 position, std::string_view sprite, int fontSize = 36);
// Gives a built button the rounded style.
canvas::Button& makeRound(canvas::Button& button, std::string_view sprite, int fontSize);
// Gives a button made elsewhere the click sound.
canvas::Button& clickSound(canvas::Button& button);
canvas::Toggle& toggle(engine::SceneObject& parent, std::string name, std::string_view caption, engine::Vec2 size,
                       engine::Vec2 position);

// An on/off switch: a green pill reading "开" with the knob at the right while on, a grey one
// reading "关" with the knob at the left while off (SwitchLook).
canvas::Toggle& onOffSwitch(engine::SceneObject& parent, std::string name, engine::Vec2 size, engine::Vec2 position);

// A bar with a gold fill and a knob, the value 0 to 1 until the caller sets its range.
canvas::Slider& slider(engine::SceneObject& parent, std::string name, engine::Vec2 size, engine::Vec2 position);

inline constexpr render::Color kButtonFace{0.98f, 0.74f, 0.26f, 1};
inline constexpr render::Color kPanelShade{0.08f, 0.10f, 0.16f, 0.85f};
inline constexpr render::Color kCaption{0.22f, 0.16f, 0.10f, 1};

} // namespace content::canvaskit
