#include "content/CanvasKit.h"

#include "content/art/SpriteNames.h"
#include "content/shell/SwitchLook.h"
#include "game/SoundCtrl.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Rect.h"
#include "platform/canvas/Scaler.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/Toggle.h"
#include "platform/engine/Engine.h"

namespace content::canvaskit {

void makeCanvas(engine::SceneObject& root, int sortingOrder) {
    root.addComponent<canvas::Canvas>().setSortingOrder(sortingOrder);
    root.addComponent<canvas::Scaler>().setReferenceResolution({720, 1280});
    root.addComponent<canvas::Rect>();
}

engine::SceneObject& canvasRoot(engine::Engine& engine, std::string name, int sortingOrder) {
    engine::SceneObject& root = engine.createRoot(std::move(name));
    makeCanvas(root, sortingOrder);
    return root;
}

canvas::Rect& rect(engine::SceneObject& object, engine::Vec2 size, engine::Vec2 position) {
    auto& r = object.addComponent<canvas::Rect>();
    r.sizeDelta = size;
    r.anchoredPosition = position;
    return r;
}

canvas::Image& panel(engine::SceneObject& parent, std::string name, engine::Vec2 size, engine::Vec2 position,
                     render::Color color) {
    engine::SceneObject& o = parent.addChild(std::move(name));
    rect(o, size, position);
    auto& image = o.addComponent<canvas::Image>();
    image.color = color;
    return image;
}

canvas::Image& cover(engine::SceneObject& parent, std::string name, render::Color color) {
    canvas::Image& back = panel(parent, std::move(name), {0, 0}, {}, color);
    auto* place = back.object().getComponent<canvas::Rect>();
    place->anchorMin = {0, 0};
    place->anchorMax = {1, 1};
    return back;
}

canvas::Text& text(engine::SceneObject& parent, std::string name, std::string_view words, int fontSize,
                   render::Color color) {
    engine::SceneObject& o = parent.addChild(std::move(name));
    auto& r = o.addComponent<canvas::Rect>();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    auto& t = o.addComponent<canvas::Text>();
    t.text = words;
    t.fontSize = fontSize;
    t.color = color;
    t.alignment = canvas::Text::Alignment::MiddleCenter;
    // Clicks go to the control under the caption.
    t.pointerTarget = false;
    return t;
}

canvas::Text& label(engine::SceneObject& parent, std::string name, std::string_view words, engine::Vec2 size,
                    engine::Vec2 position, int fontSize) {
    canvas::Image& holder = panel(parent, std::move(name), size, position, {0, 0, 0, 0});
    holder.pointerTarget = false;
    return text(holder.object(), "Text", words, fontSize, kCaption);
}

namespace {

template <class Control>
Control& control(engine::SceneObject& parent, std::string name, std::string_view caption, engine::Vec2 size,
                 engine::Vec2 position) {
    canvas::Image& face = panel(parent, std::move(name), size, position, kButtonFace);
    text(face.object(), "Text", caption, 30, kCaption).bold = true;
    return face.object().addComponent<Control>();
}

} // namespace

canvas::Button& button(engine::SceneObject& parent, std::string name, std::string_view caption, engine::Vec2 size,
                       engine::Vec2 position) {
    return clickSound(control<canvas::Button>(parent, std::move(name), caption, size, position));
}

canvas::Button& roundButton(engine::SceneObject& parent, std::string name, std::string_view caption, engine::Vec2 size,
                            engine::Vec2 position, std::string_view sprite, int fontSize) {
    return makeRound(button(parent, std::move(name), caption, size, position), sprite, fontSize);
}

canvas::Button& makeRound(canvas::Button& made, std::string_view sprite, int fontSize) {
    auto* face = made.object().getComponent<canvas::Image>();
    face->setSprite(sprite);
    face->color = {1, 1, 1, 1};
    if (canvas::Text* words = made.object().getComponentInChildren<canvas::Text>(true)) {
        words->fontSize = fontSize;
        words->color = {1, 1, 1, 1};
        words->bold = true;
    }
    return made;
}

canvas::Button& clickSound(canvas::Button& button) {
    engine::Engine& engine = button.engine();
    button.onClick.connect(button, [&engine] { SoundCtrl::Play(engine, "Click"); });
    return button;
}

canvas::Toggle& toggle(engine::SceneObject& parent, std::string name, std::string_view caption, engine::Vec2 size,
                       engine::Vec2 position) {
    auto& made = control<canvas::Toggle>(parent, std::move(name), caption, size, position);
    // A tick at the right end that shows while the toggle is on.
    canvas::Image& tick = panel(made.object(), "Checkmark", {size.y * 0.5f, size.y * 0.5f},
                                {size.x * 0.5f - size.y * 0.5f, 0}, kCaption);
    tick.pointerTarget = false;
    made.mark = &tick;
    return made;
}

canvas::Toggle& onOffSwitch(engine::SceneObject& parent, std::string name, engine::Vec2 size, engine::Vec2 position) {
    // The toggle's own image is clear: it is the switch's hit area; the looks are its children.
    canvas::Image& hit = panel(parent, std::move(name), size, position, {0, 0, 0, 0});
    auto& made = hit.object().addComponent<canvas::Toggle>();
    const float knob = size.y - 16, side = size.x / 2 - size.y / 2;
    auto look = [&](const char* state, std::string_view track, const char* words, float knobX, float wordsX) {
        canvas::Image& pill = panel(hit.object(), state, size, {}, {1, 1, 1, 1});
        pill.setSprite(track);
        pill.pointerTarget = false;
        canvas::Image& holder = panel(pill.object(), "Words", {size.x / 2, size.y}, {wordsX, 0}, {0, 0, 0, 0});
        holder.pointerTarget = false;
        canvas::Text& caption = text(holder.object(), "Text", words, 34, {1, 1, 1, 1});
        caption.bold = true;
        canvas::Image& dot = panel(pill.object(), "Knob", {knob, knob}, {knobX, 0}, {1, 1, 1, 1});
        dot.setSprite(sprites::kSliderKnob);
        dot.pointerTarget = false;
    };
    look("Off", sprites::kButtonGrey, "关", -side, size.x / 4);
    look("On", sprites::kButtonGreen, "开", side, -size.x / 4);
    hit.object().addComponent<SwitchLook>().toggle = &made;
    return made;
}

canvas::Slider& slider(engine::SceneObject& parent, std::string name, engine::Vec2 size, engine::Vec2 position) {
    engine::SceneObject& bar = parent.addChild(std::move(name));
    rect(bar, size, position);
    bar.addComponent<canvas::Image>().setSprite(sprites::kBarBack);
    engine::SceneObject& fill = bar.addChild("Fill");
    rect(fill, {0, size.y});   // the slider stretches it from the left edge to the value
    auto& fillImage = fill.addComponent<canvas::Image>();
    fillImage.setSprite(sprites::kBarFillGold);
    fillImage.pointerTarget = false;
    engine::SceneObject& knob = bar.addChild("Handle");
    rect(knob, {size.y * 1.6f, size.y * 1.6f});
    auto& knobImage = knob.addComponent<canvas::Image>();
    knobImage.setSprite(sprites::kSliderKnob);
    knobImage.pointerTarget = false;
    auto& made = bar.addComponent<canvas::Slider>();
    made.fillRect = fill.getComponent<canvas::Rect>();
    made.handleRect = knob.getComponent<canvas::Rect>();
    return made;
}

} // namespace content::canvaskit
