#include <string>

#include <nlohmann/json.hpp>

#include "WidgetScene.h"
#include "platform/widgets/Label.h"

namespace {

// Every byte half a font size wide: widths are easy to work out by hand.
class HalfEmMetrics : public render::TextMetrics {
public:
    float width(std::string_view text, float fontSize, bool) const override {
        ++calls;
        return static_cast<float>(text.size()) * fontSize * 0.5f;
    }
    mutable int calls = 0;
};

struct FitCase {
    const char* title;
    std::string text;
    bool wrap;
    bool shrinkToFit;
    float drawnSize;   // the label is 100 wide, font size 20: ten bytes fill 100
};

class LabelFit : public WidgetScene, public ::testing::WithParamInterface<FitCase> {
protected:
    HalfEmMetrics metrics;
    void SetUp() override { engine.drawing().setTextMetrics(&metrics); }
    void TearDown() override { engine.drawing().setTextMetrics(nullptr); }
};

TEST_P(LabelFit, ALineTooWideShrinksIntoTheBoxAndDrawsAtThatSize) {
    engine::SceneObject& o = engine.createRoot("Label");
    auto& label = o.addComponent<widgets::Label>();
    label.setSize(100, 40);
    label.setFontSize(20);
    label.setText(GetParam().text);
    label.wrap = GetParam().wrap;
    label.shrinkToFit = GetParam().shrinkToFit;
    frame();
    engine.drawing().buildList();
    const auto texts = commands(render::DrawCommand::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0]->fontSize, GetParam().drawnSize, 1e-3);
    EXPECT_NEAR(label.drawnFontSize(), GetParam().drawnSize, 1e-3);
    if (!GetParam().wrap && GetParam().shrinkToFit) {
        EXPECT_LE(label.drawnTextWidth(), 100.0f);
    }
    nlohmann::json fields;
    label.dumpFields(fields);
    EXPECT_EQ(fields.contains("textWidth"), !GetParam().wrap);
}

INSTANTIATE_TEST_SUITE_P(Widgets, LabelFit,
                         ::testing::Values(FitCase{"short text keeps its size", "12345", false, true, 20},
                                           // 20 bytes take 200: half the size, less the hair of room left.
                                           FitCase{"long text shrinks", "12345678901234567890", false, true, 20 * 0.49f},
                                           FitCase{"without shrink it runs over", "12345678901234567890", false, false, 20},
                                           FitCase{"wrapped text keeps its size", "12345678901234567890", true, true, 20}),
                         CaseTitle());

TEST_F(WidgetScene, ALabelMeasuresAgainOnlyWhenItsTextOrStyleChanges) {
    HalfEmMetrics metrics;
    engine.drawing().setTextMetrics(&metrics);
    auto& label = engine.createRoot("Label").addComponent<widgets::Label>();
    label.setSize(100, 40);
    label.setText("12345678901234567890");
    for (int i = 0; i < 5; ++i) label.drawnFontSize();
    EXPECT_EQ(metrics.calls, 1);
    label.setText("1234");
    EXPECT_FLOAT_EQ(label.drawnFontSize(), label.fontSize());
    label.bold = true;
    label.drawnFontSize();
    EXPECT_EQ(metrics.calls, 3);
    engine.drawing().setTextMetrics(nullptr);
}

TEST(TextMetricsEstimate, CountsCharactersNotBytesAndTakesTheWidestLine) {
    const render::TextMetrics estimate;
    EXPECT_FLOAT_EQ(estimate.width("金币", 10, false), 20);          // two CJK glyphs, six bytes
    EXPECT_FLOAT_EQ(estimate.width("00\n0000", 10, false), 4 * 5.8f);
    EXPECT_FLOAT_EQ(estimate.width("", 10, false), 0);
}

} // namespace
