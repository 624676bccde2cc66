#include "content/gallery/GalleryScene.h"

#include <algorithm>

#include "content/ContentKit.h"
#include "content/art/SpriteNames.h"
#include "game/UIController.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Outline.h"
#include "platform/canvas/Rect.h"
#include "platform/canvas/Scaler.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/Toggle.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"

namespace content {
namespace {

using namespace kit;

constexpr int kCell = 136;
constexpr int kPictureBox = 104;

void buildSpriteWall(engine::SceneObject& root) {
    engine::SceneObject& window = child(root, "Sprites", 0, 40);
    auto& view = window.addComponent<widgets::ScrollView>();
    view.setSize(700, 860);
    view.setDepth(0);
    engine::SceneObject& content = child(window, "Content", -kCell * 2, 430 - kCell / 2);
    auto& grid = content.addComponent<widgets::Grid>();
    grid.cellWidth = kCell;
    grid.cellHeight = kCell;
    grid.cellsPerLine = 5;
    const render::SpriteCatalogue& catalogue = render::SpriteCatalogue::of(root.engine());
    for (const std::string& name : sprites::allNames()) {
        const int id = catalogue.find(name);
        if (id < 0) continue;
        engine::SceneObject& cell = child(content, name);
        const render::SpriteInfo& info = catalogue.at(id);
        // Large pictures are shown shrunk to the cell, keeping their shape.
        const float fit = std::min(1.0f, static_cast<float>(kPictureBox) / static_cast<float>(std::max(info.width, info.height)));
        sprite(cell, name, 1, static_cast<int>(static_cast<float>(info.width) * fit),
               static_cast<int>(static_cast<float>(info.height) * fit));
        engine::SceneObject& caption = child(cell, "Name", 0, -58);
        label(caption, name, 16, kWhite, 2, kCell - 6, 22);
    }
}

void buildWidgetSamples(engine::SceneObject& root) {
    engine::SceneObject& title = child(root, "Title", 0, 580);
    auto& heading = label(title, "组件与图片一览", 44, kWhite, 5, 600, 64);
    heading.bold = true;
    heading.outline = true;
    auto& pulse = title.addComponent<widgets::TweenScale>();
    pulse.from = {1, 1, 1};
    pulse.to = {1.06f, 1.06f, 1};
    pulse.duration = 0.8f;
    pulse.style = widgets::Tween::Style::PingPong;
    engine::SceneObject& bar = child(root, "Bar", -110, 510);
    auto& slider = bar.addComponent<widgets::Slider>();
    slider.setTrackSprite(sprites::kBarBack);
    slider.setFillSprite(sprites::kBarFill);
    slider.setSize(380, 32);
    slider.setValue(0.6f);
    slider.setDepth(5);

    // A button of the game toolkit that UIController wires by code.
    engine::SceneObject& button = child(root, "Button", 230, 510);
    sprite(button, sprites::kButtonBlue, 5, 180, 64);
    auto& caption = label(button, "点我", 30, kWhite, 6, 160, 48);
    caption.bold = true;
    button.addComponent<physics::BoxCollider2D>().size = {180, 64};
    button.addComponent<widgets::Button>();
    root.addComponent<UIController>();
}

engine::SceneObject& rectChild(engine::SceneObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at) {
    engine::SceneObject& o = parent.addChild(std::move(name));
    auto& rect = o.addComponent<canvas::Rect>();
    rect.sizeDelta = size;
    rect.anchoredPosition = at;
    return o;
}

canvas::Text& caption(engine::SceneObject& o, const char* words, int size) {
    auto& text = o.addComponent<canvas::Text>();
    text.text = words;
    text.fontSize = size;
    text.bold = true;
    text.color = {1, 1, 1, 1};
    text.alignment = canvas::Text::Alignment::MiddleCenter;
    return text;
}

void buildShellSamples(engine::Engine& engine) {
    engine::SceneObject& root = engine.createRoot("GalleryCanvas");
    root.addComponent<canvas::Canvas>().setSortingOrder(10);
    root.addComponent<canvas::Rect>();
    root.addComponent<canvas::Scaler>().setReferenceResolution({720, 1280});

    engine::SceneObject& panel = rectChild(root, "Panel", {700, 190}, {0, -535});
    panel.addComponent<canvas::Image>().setSprite(sprites::kPanel);

    engine::SceneObject& button = rectChild(panel, "SampleBtn", {200, 80}, {-220, 20});
    button.addComponent<canvas::Image>().setSprite(sprites::kButtonOrange);
    auto& press = button.addComponent<canvas::Button>();
    engine::SceneObject& pressText = rectChild(button, "Text", {190, 70}, {0, 0});
    caption(pressText, "按钮", 30);
    pressText.addComponent<canvas::Outline>();
    press.onClick.connect([] { engine::Log::line("gallery button clicked"); });

    engine::SceneObject& toggle = rectChild(panel, "SampleToggle", {104, 56}, {0, 20});
    auto& toggleImage = toggle.addComponent<canvas::Image>();
    toggleImage.setSprite(sprites::kToggleOff);
    auto& onOff = toggle.addComponent<canvas::Toggle>();
    engine::SceneObject& mark = rectChild(toggle, "Mark", {104, 56}, {0, 0});
    mark.addComponent<canvas::Image>().setSprite(sprites::kToggleOn);
    onOff.mark = mark.getComponent<canvas::Image>();
    onOff.setIsOnWithoutNotify(true);

    engine::SceneObject& slider = rectChild(panel, "SampleSlider", {200, 30}, {220, 20});
    slider.addComponent<canvas::Image>().setSprite(sprites::kBarBack);
    engine::SceneObject& fill = rectChild(slider, "Fill", {200, 30}, {0, 0});
    fill.addComponent<canvas::Image>().setSprite(sprites::kBarFillGold);
    auto& amount = slider.addComponent<canvas::Slider>();
    amount.fillRect = fill.getComponent<canvas::Rect>();
    amount.setValueWithoutNotify(0.4f);

    engine::SceneObject& note = rectChild(panel, "Note", {660, 40}, {0, -55});
    caption(note, "画布：按钮、开关、滑条、图片、文字、描边", 24).color = {0.22f, 0.16f, 0.10f, 1};
}

} // namespace

void buildGalleryScene(engine::Engine& engine) {
    engine::SceneObject& root = engine.createRoot("Gallery");
    engine::SceneObject& back = child(root, "Background");
    sprite(back, sprites::kGameBackground, -20, 720, 1280);
    buildWidgetSamples(root);
    buildSpriteWall(root);
    buildShellSamples(engine);
}

} // namespace content
