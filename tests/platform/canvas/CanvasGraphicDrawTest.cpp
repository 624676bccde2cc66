#include <nlohmann/json.hpp>

#include "CanvasFixture.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Outline.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/Toggle.h"
#include "platform/render/SpriteCatalogue.h"

namespace canvas_test {
namespace {

using Kind = render::DrawCommand::Kind;
using engine::Vec2;

class CanvasGraphicDrawTest : public CanvasFixture {
protected:
    canvas::Text& makeText(const std::string& content) {
        engine::SceneObject& shell = makeCanvas("shell");
        engine::SceneObject& o = shell.addChild("Text");
        o.addComponent<canvas::Rect>().sizeDelta = {300, 100};
        auto& text = o.addComponent<canvas::Text>();
        text.text = content;
        return text;
    }
    std::vector<render::DrawCommand> drawn() {
        frame();
        return engine.drawing().list().commands();
    }
};

// Marks its object for destruction during the frame, as a merge or a closed panel does.
class LeavesThisFrame : public engine::Component {
protected:
    void onFrame() override { engine().destroy(object()); }
};

TEST_F(CanvasGraphicDrawTest, AnObjectMarkedForDestructionIsNotDrawnInThatFrame) {
    engine::SceneObject& shell = makeCanvas("shell");
    addPanel(shell, "stays", {100, 100});
    engine::SceneObject& leaving = addPanel(shell, "leaves", {50, 50});
    addPanel(leaving, "child", {20, 20});
    EXPECT_EQ(drawn().size(), 3u);
    leaving.addComponent<LeavesThisFrame>();   // starts and marks it in the next frame
    const auto commands = drawn();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].box.width, 100);
}

struct AlignmentCase {
    canvas::Text::Alignment alignment;
    render::TextAlign horizontal;
    render::TextVAlign vertical;
};

TEST_F(CanvasGraphicDrawTest, TextAlignmentReachesTheDrawList) {
    using A = canvas::Text::Alignment;
    using H = render::TextAlign;
    using V = render::TextVAlign;
    const AlignmentCase cases[] = {
        {A::UpperLeft, H::Left, V::Top},           {A::UpperCenter, H::Center, V::Top},
        {A::UpperRight, H::Right, V::Top},         {A::MiddleLeft, H::Left, V::Middle},
        {A::MiddleCenter, H::Center, V::Middle},   {A::MiddleRight, H::Right, V::Middle},
        {A::LowerLeft, H::Left, V::Bottom},        {A::LowerCenter, H::Center, V::Bottom},
        {A::LowerRight, H::Right, V::Bottom},
    };
    canvas::Text& text = makeText("健康游戏");
    for (const AlignmentCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        text.alignment = c.alignment;
        const auto commands = drawn();
        ASSERT_EQ(commands.size(), 3u);   // clip, text, end of clip
        EXPECT_EQ(commands[1].align, c.horizontal);
        EXPECT_EQ(commands[1].valign, c.vertical);
    }
}

// Shrink: a line too wide for its rectangle is drawn smaller, just inside it, on one line;
// the dump tells the size and width it is drawn at against the rectangle.
TEST_F(CanvasGraphicDrawTest, AShrinkingTextFitsItsLineIntoTheRectangle) {
    canvas::Text& text = makeText("记得修改一下这个的尺寸");   // eleven CJK glyphs: 495 wide at 45
    text.fontSize = 45;
    text.horizontalOverflow = canvas::Text::HorizontalOverflow::Shrink;
    auto commands = drawn();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_FALSE(commands[1].wrap);
    const float expected = 45.0f * 300 * 0.98f / text.textWidth();
    EXPECT_NEAR(commands[1].fontSize, expected, 1e-3);
    nlohmann::json fields;
    text.dumpFields(fields);
    EXPECT_NEAR(fields["drawnFontSize"].get<double>(), expected, 1e-3);
    EXPECT_LE(fields["textWidth"].get<double>(), fields["boxWidth"].get<double>());
    EXPECT_EQ(fields["boxWidth"], 300.0);

    text.text = "短";   // short enough: its own size
    commands = drawn();
    EXPECT_FLOAT_EQ(commands[1].fontSize, 45);
}

TEST_F(CanvasGraphicDrawTest, TextWrapsOrOverflowsAsSet) {
    canvas::Text& text = makeText("记得修改一下这个的尺寸");
    text.fontSize = 45;
    text.bold = true;
    text.color = {0, 0, 0, 1};
    auto commands = drawn();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].kind, Kind::PushClip);   // cut at the bottom of its rectangle
    EXPECT_EQ(commands[2].kind, Kind::PopClip);
    const render::DrawCommand& line = commands[1];
    EXPECT_EQ(engine.drawing().list().text(line), "记得修改一下这个的尺寸");
    EXPECT_TRUE(line.wrap);
    EXPECT_TRUE(line.bold);
    EXPECT_FLOAT_EQ(line.fontSize, 45);
    EXPECT_EQ(line.color, (render::Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(line.box.width, 300);

    text.horizontalOverflow = canvas::Text::HorizontalOverflow::Overflow;
    text.verticalOverflow = canvas::Text::VerticalOverflow::Overflow;
    commands = drawn();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_FALSE(commands[0].wrap);

    text.text.clear();
    EXPECT_TRUE(drawn().empty());
}

TEST_F(CanvasGraphicDrawTest, OutlineDrawsFourMovedCopiesUnderTheGraphic) {
    canvas::Text& text = makeText("客服邮箱");
    text.horizontalOverflow = canvas::Text::HorizontalOverflow::Overflow;
    text.verticalOverflow = canvas::Text::VerticalOverflow::Overflow;
    text.color = {0.5f, 0.5f, 0.5f, 0.8f};
    auto& outline = text.object().addComponent<canvas::Outline>();
    outline.color = {1, 1, 1, 1};
    outline.distance = {2, 2};
    const auto commands = drawn();
    ASSERT_EQ(commands.size(), 5u);
    std::vector<std::pair<float, float>> offsets;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(commands[i].color, (render::Color{1, 1, 1, 0.8f}));   // fades with the text
        offsets.emplace_back(commands[i].box.x, commands[i].box.y);
    }
    EXPECT_EQ(offsets, (std::vector<std::pair<float, float>>{{2, 2}, {2, -2}, {-2, 2}, {-2, -2}}));
    EXPECT_EQ(commands[4].color, text.color);
    EXPECT_EQ(commands[4].box.x, 0);

    outline.setEnabled(false);
    EXPECT_EQ(drawn().size(), 1u);
}

TEST_F(CanvasGraphicDrawTest, ImageDrawsItsSpriteOrAPlainRectangle) {
    const int id = render::SpriteCatalogue::of(engine).add({"canvas_test_panel", 64, 32, 0, nullptr});
    LogCapture log;
    engine::SceneObject& shell = makeCanvas("shell");
    engine::SceneObject& o = addPanel(shell, "panel", {100, 100});
    auto& image = *o.getComponent<canvas::Image>();
    image.setSprite("canvas_test_panel");
    image.setNativeSize();
    auto commands = drawn();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, Kind::Sprite);
    EXPECT_EQ(commands[0].spriteId, id);
    EXPECT_FLOAT_EQ(commands[0].box.width, 64);
    EXPECT_FLOAT_EQ(commands[0].box.height, 32);

    image.setSprite("no_such_picture");
    commands = drawn();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, Kind::Quad);
    EXPECT_EQ(image.spriteName(), "");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Image: no sprite named \"no_such_picture\""});
}

TEST_F(CanvasGraphicDrawTest, AnImageKeepingItsAspectFitsThePictureInsideItsRectangleCentred) {
    render::SpriteCatalogue::of(engine).add({"canvas_test_wide", 560, 320, 0, nullptr});
    engine::SceneObject& shell = makeCanvas("shell");
    auto& image = *addPanel(shell, "picture", {720, 1280}, {10, 20}).getComponent<canvas::Image>();
    image.setSprite("canvas_test_wide");
    const struct {
        engine::Vec2 rect;
        engine::Vec2 drawn;
    } cases[] = {
        {{720, 1280}, {720, 720 * 320.0f / 560}},   // as wide as it may be
        {{1000, 320}, {560, 320}},                  // as tall as it may be
        {{280, 160}, {280, 160}},                   // the picture's own shape
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rect.x) + " x " + std::to_string(c.rect.y));
        image.object().getComponent<canvas::Rect>()->sizeDelta = c.rect;
        image.preserveAspect = false;
        const render::Box whole = drawn().at(0).box;
        EXPECT_FLOAT_EQ(whole.width, c.rect.x) << "stretched over the rectangle";
        EXPECT_FLOAT_EQ(whole.height, c.rect.y);
        image.preserveAspect = true;
        const render::Box fitted = drawn().at(0).box;
        EXPECT_NEAR(fitted.width, c.drawn.x, 0.01f);
        EXPECT_NEAR(fitted.height, c.drawn.y, 0.01f);
        EXPECT_NEAR(fitted.x + fitted.width / 2, whole.x + whole.width / 2, 0.01f) << "centred";
        EXPECT_NEAR(fitted.y + fitted.height / 2, whole.y + whole.height / 2, 0.01f) << "centred";
    }
}

TEST_F(CanvasGraphicDrawTest, EveryGraphicOfAnObjectIsDrawnInComponentOrder) {
    engine::SceneObject& shell = makeCanvas("shell");
    engine::SceneObject& o = addPanel(shell, "panel", {100, 100});
    for (const float tone : {0.25f, 0.5f, 0.75f}) o.addComponent<canvas::Image>().color = {tone, 0, 0, 1};
    std::vector<float> tones;
    for (const render::DrawCommand& c : drawn()) tones.push_back(c.color.r);
    EXPECT_EQ(tones, (std::vector<float>{1, 0.25f, 0.5f, 0.75f}));
}

TEST_F(CanvasGraphicDrawTest, DumpsShowWhatThePlayerSees) {
    render::SpriteCatalogue::of(engine).add({"canvas_test_button", 225, 75, 0, nullptr});
    engine::SceneObject& shell = makeCanvas("shell", 32767);
    engine::SceneObject& buttonObject = addPanel(shell, "Button", {225, 75});
    buttonObject.getComponent<canvas::Image>()->setSprite("canvas_test_button");
    auto& button = buttonObject.addComponent<canvas::Button>();
    button.setInteractable(false);
    engine::SceneObject& caption = buttonObject.addChild("Text");
    caption.addComponent<canvas::Rect>();
    auto& text = caption.addComponent<canvas::Text>();
    text.text = "继续游戏";
    text.color = {0, 0, 0, 0.6f};
    auto& toggle = addPanel(shell, "Toggle", {50, 50}).addComponent<canvas::Toggle>();
    toggle.setIsOn(false);
    auto& slider = addPanel(shell, "Slider", {300, 20}).addComponent<canvas::Slider>();
    slider.setMaxValue(10);
    slider.setValue(7.9f);
    frame();

    auto fields = [](const engine::Component& c) {
        nlohmann::json j = nlohmann::json::object();
        c.dumpFields(j);
        return j;
    };
    EXPECT_EQ(fields(*shell.getComponent<canvas::Canvas>())["sortingOrder"], 32767);
    const nlohmann::json image = fields(*buttonObject.getComponent<canvas::Image>());
    EXPECT_EQ(image["spriteName"], "canvas_test_button");
    EXPECT_EQ(image["enabled"], true);
    EXPECT_EQ(image["color"], nlohmann::json::array({1, 1, 1, 1}));   // as authored, not as dimmed
    const nlohmann::json rect = fields(*buttonObject.getComponent<canvas::Rect>());
    EXPECT_EQ(rect["width"], 225);
    EXPECT_EQ(rect["height"], 75);
    EXPECT_EQ(fields(button)["interactable"], false);
    const nlohmann::json textFields = fields(text);
    EXPECT_EQ(textFields["text"], "继续游戏");
    EXPECT_EQ(textFields["color"].dump(), "[0.0,0.0,0.0,0.6]");
    EXPECT_EQ(fields(toggle)["isOn"], false);
    EXPECT_EQ(fields(slider)["value"].dump(), "7.9");   // as typed, not 7.900000095367432
    EXPECT_EQ(fields(slider)["maxValue"], 10);
    EXPECT_EQ(button.className(), "Button");
}

} // namespace
} // namespace canvas_test
