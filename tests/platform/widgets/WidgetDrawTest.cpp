#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "WidgetScene.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"

namespace {

// Every sprite gets its own picture so the draw list tells them apart.
class Drawing : public WidgetScene {
protected:
    widgets::Sprite& sprite(const std::string& name, int depth, engine::SceneObject* parent = nullptr) {
        picture("draw_" + name, 10, 10);
        engine::SceneObject& o = parent ? parent->addChild(name) : engine.createRoot(name);
        auto& s = o.addComponent<widgets::Sprite>();
        s.setSpriteName("draw_" + name);
        s.setDepth(depth);
        return s;
    }
    // The names of the drawn sprites in draw order, with "[" and "]" for clips.
    std::vector<std::string> drawn() {
        std::vector<std::string> out;
        for (const auto& c : engine.drawing().list().commands()) {
            if (c.kind == render::DrawCommand::Kind::Sprite)
                out.push_back(render::SpriteCatalogue::of(engine).at(c.spriteId).name.substr(5));
            else if (c.kind == render::DrawCommand::Kind::PushClip)
                out.emplace_back("[");
            else if (c.kind == render::DrawCommand::Kind::PopClip)
                out.emplace_back("]");
        }
        return out;
    }
    float alphaOf(const std::string& name) {
        for (const auto& c : engine.drawing().list().commands())
            if (c.kind == render::DrawCommand::Kind::Sprite &&
                render::SpriteCatalogue::of(engine).at(c.spriteId).name == "draw_" + name)
                return c.color.a;
        return -1;
    }
};

TEST_F(Drawing, DepthOrdersTheDrawingAndTheHierarchyBreaksTies) {
    sprite("top", 9);
    auto& panel = sprite("panel", 0);
    sprite("low", -2, &panel.object());
    sprite("tieA", 4);
    sprite("tieB", 4);
    frame();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"low", "panel", "tieA", "tieB", "top"}));
}

TEST_F(Drawing, HiddenObjectsAndDisabledSpritesAreNotDrawn) {
    auto& hiddenParent = sprite("hiddenParent", 1);
    sprite("underHidden", 2, &hiddenParent.object());
    hiddenParent.object().setActive(false);
    auto& off = sprite("off", 1);
    sprite("underOff", 2, &off.object());
    off.setEnabled(false);
    frame();
    EXPECT_EQ(drawn(), std::vector<std::string>{"underOff"});
}

TEST_F(Drawing, AlphaMultipliesDownTheHierarchy) {
    auto& view = sprite("view", 0);
    view.setAlpha(0.5f);
    auto& icon = sprite("icon", 1, &view.object());
    icon.setAlpha(0.5f);
    sprite("deep", 2, &icon.object());
    frame();
    EXPECT_FLOAT_EQ(alphaOf("view"), 0.5f);
    EXPECT_FLOAT_EQ(alphaOf("icon"), 0.25f);
    EXPECT_FLOAT_EQ(alphaOf("deep"), 0.25f);
}

TEST_F(Drawing, ScrollViewClipsItsContentSortedAmongItself) {
    sprite("backdrop", 0);
    engine::SceneObject& window = engine.createRoot("window");
    auto& view = window.addComponent<widgets::ScrollView>();
    view.setDepth(5);
    view.setSize(300, 200);
    engine::SceneObject& content = window.addChild("content");
    sprite("rowHigh", 50, &content);
    sprite("rowLow", 1, &content);
    sprite("closeButton", 6);
    frame();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"backdrop", "[", "rowLow", "rowHigh", "]", "closeButton"}));
    const auto clips = commands(render::DrawCommand::Kind::PushClip);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_FLOAT_EQ(clips[0]->box.width, 300);
    EXPECT_FLOAT_EQ(clips[0]->box.height, 200);
}

// The layer keeps last frame's order while the depths and groups are as they were; each
// step changes one thing and the very next frame must show it.
TEST_F(Drawing, ChangesBetweenFramesRedrawInTheNewOrder) {
    engine::SceneObject& window = engine.createRoot("window");
    auto& view = window.addComponent<widgets::ScrollView>();
    view.setDepth(5);
    engine::SceneObject& content = window.addChild("content");
    auto& rowA = sprite("rowA", 1, &content);
    sprite("rowB", 1, &content);
    engine::SceneObject& panel = engine.createRoot("panel");
    auto& a = sprite("a", 1, &panel);
    sprite("b", 1, &panel);
    auto& c = sprite("c", 1, &panel);
    frame();
    ASSERT_EQ(drawn(), (std::vector<std::string>{"a", "b", "c", "[", "rowA", "rowB", "]"}));

    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    const Step steps[] = {
        {"equal depths follow a sibling move", [&] { c.object().setSiblingIndex(0); },
         {"c", "a", "b", "[", "rowA", "rowB", "]"}},
        {"a lower depth", [&] { a.setDepth(0); }, {"a", "c", "b", "[", "rowA", "rowB", "]"}},
        {"a depth inside the scroll view", [&] { rowA.setDepth(2); }, {"a", "c", "b", "[", "rowB", "rowA", "]"}},
        {"the scroll view above the rest", [&] { view.setDepth(-1); }, {"[", "rowB", "rowA", "]", "a", "c", "b"}},
        {"a sprite shown", [&] { sprite("d", 0, &panel); }, {"[", "rowB", "rowA", "]", "a", "d", "c", "b"}},
        {"a sprite hidden", [&] { c.object().setActive(false); }, {"[", "rowB", "rowA", "]", "a", "d", "b"}},
        {"a sprite moved into the scroll view", [&] { a.object().setParent(&content); },
         {"[", "a", "rowB", "rowA", "]", "d", "b"}},
    };
    for (const Step& step : steps) {
        step.change();
        frame();
        EXPECT_EQ(drawn(), step.expected) << step.what;
        frame();
        EXPECT_EQ(drawn(), step.expected) << step.what << ", a frame later";
    }
}

TEST_F(Drawing, DumpsShowWhatThePlayerSees) {
    auto& label = engine.createRoot("Label").addComponent<widgets::Label>();
    label.setText("1.73K");
    label.setSize(200, 40);
    label.setDepth(3);
    label.setColor({1, 0.5f, 0, 0.25f});
    frame();
    nlohmann::json fields;
    label.dumpFields(fields);
    EXPECT_EQ(fields["text"], "1.73K");
    EXPECT_EQ(fields["width"], 200);
    EXPECT_EQ(fields["height"], 40);
    EXPECT_EQ(fields["depth"], 3);
    EXPECT_EQ(fields["enabled"], true);
    EXPECT_EQ(fields["color"], nlohmann::json({1.0f, 0.5f, 0.0f, 0.25f}));
    const auto texts = commands(render::DrawCommand::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(engine.drawing().list().text(*texts[0]), "1.73K");
}

TEST_F(Drawing, WidgetsDrawBelowOtherDrawSources) {
    struct Canvas : engine::DrawSource {
        int drawLayer() const override { return -1000; }
        void appendDraw(render::DrawList& list) override { list.addQuad({}, {}); }
    } canvas;
    engine.drawing().addSource(canvas);
    sprite("game", 100);
    frame();
    ASSERT_EQ(engine.drawing().list().size(), 2u);
    EXPECT_EQ(engine.drawing().list().commands().back().kind, render::DrawCommand::Kind::Quad);
    engine.drawing().removeSource(canvas);
}

} // namespace
