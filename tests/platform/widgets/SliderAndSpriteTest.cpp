#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "support/LogCapture.h"
#include "WidgetScene.h"
#include "platform/widgets/Slider.h"

namespace {

struct ClampCase {
    const char* title;
    float given;
    float kept;
};

class SliderClamp : public WidgetScene, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SliderClamp, KeepsItsValueWithinZeroAndOneAndFillsTheBarByIt) {
    auto& slider = engine.createRoot("bar").addComponent<widgets::Slider>();
    slider.setValue(GetParam().given);
    EXPECT_FLOAT_EQ(slider.value(), GetParam().kept);
    frame();
    const auto quads = commands(render::DrawCommand::Kind::Quad);
    ASSERT_EQ(quads.size(), GetParam().kept > 0 ? 2u : 1u);   // track, then the fill
    if (GetParam().kept > 0) {
        EXPECT_FLOAT_EQ(quads[1]->fill, GetParam().kept);
    }
    nlohmann::json fields;
    slider.dumpFields(fields);
    EXPECT_FLOAT_EQ(fields["value"].get<float>(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Widgets, SliderClamp,
                         ::testing::Values(ClampCase{"below_zero", -0.5f, 0}, ClampCase{"empty", 0, 0},
                                           ClampCase{"a_quarter", 0.25f, 0.25f}, ClampCase{"full", 1, 1},
                                           ClampCase{"past_full", 1.7f, 1},
                                           ClampCase{"not_a_number", std::numeric_limits<float>::quiet_NaN(), 0},
                                           ClampCase{"infinite", std::numeric_limits<float>::infinity(), 1}),
                         CaseTitle());

TEST_F(WidgetScene, PixelPerfectTakesThePicturesOwnSize) {
    picture("pp_wide", 156, 160);
    picture("pp_small", 40, 30);
    auto& sprite = engine.createRoot("icon").addComponent<widgets::Sprite>();
    sprite.setSize(500, 500);
    sprite.setSpriteName("pp_wide");
    EXPECT_EQ(sprite.width(), 500);   // naming a picture alone keeps the size
    sprite.makePixelPerfect();
    EXPECT_EQ(sprite.width(), 156);
    EXPECT_EQ(sprite.height(), 160);
    sprite.setSpriteName("pp_small");
    sprite.makePixelPerfect();
    EXPECT_EQ(sprite.width(), 40);
    EXPECT_EQ(sprite.height(), 30);
}

TEST_F(WidgetScene, UnknownSpriteLogsOnceDrawsNothingAndKeepsItsSize) {
    LogCapture log;
    auto& sprite = engine.createRoot("icon").addComponent<widgets::Sprite>();
    sprite.setSize(80, 90);
    sprite.setSpriteName("no_such_picture");
    sprite.makePixelPerfect();
    frame(3);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"no sprite named \"no_such_picture\""});
    EXPECT_TRUE(commands(render::DrawCommand::Kind::Sprite).empty());
    EXPECT_EQ(sprite.width(), 80);
    nlohmann::json fields;
    sprite.dumpFields(fields);
    EXPECT_EQ(fields["spriteName"], "no_such_picture");
}

TEST_F(WidgetScene, ScaledSpriteDrawsAtItsWorldPlaceSizeAndRotation) {
    const int id = picture("pp_drawn", 10, 10);
    engine::SceneObject& parent = engine.createRoot("parent");
    parent.transform().setLocalPosition({100, 50, 0});
    parent.transform().setLocalScale({2, 2, 1});
    parent.transform().setLocalRotation(90);
    engine::SceneObject& child = parent.addChild("child");
    child.transform().setLocalPosition({10, 0, 0});
    auto& sprite = child.addComponent<widgets::Sprite>();
    sprite.setSpriteName("pp_drawn");
    sprite.setSize(30, 20);
    frame();
    const auto sprites = commands(render::DrawCommand::Kind::Sprite);
    ASSERT_EQ(sprites.size(), 1u);
    const engine::Vec3 expected = child.transform().position();
    EXPECT_EQ(sprites[0]->spriteId, id);
    EXPECT_NEAR(sprites[0]->box.x, expected.x, 1e-3);
    EXPECT_NEAR(sprites[0]->box.y, expected.y, 1e-3);
    EXPECT_FLOAT_EQ(sprites[0]->box.width, 60);
    EXPECT_FLOAT_EQ(sprites[0]->box.height, 40);
    EXPECT_FLOAT_EQ(sprites[0]->rotation, 90);
}

} // namespace
