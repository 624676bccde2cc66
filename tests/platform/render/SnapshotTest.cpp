#include "platform/render/RenderFixture.h"

#include <filesystem>

#include "support/PngReader.h"

namespace render::testing {
namespace {

// The shot the script runner writes: a design-sized PNG of the frame, sprites, quads and
// texts in their colours.
TEST_F(RenderTest, AShotFileHoldsTheFrameAtTheDesignSize) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "spinyard_shot_test.png";
    list.addQuad({-200, 400, 200, 200}, kRed);
    list.addSprite(white, {200, 400, 120, 120}, Color{0, 0, 1, 1});
    list.addText("金币 100", {0, -200, 600, 120}, 64, Color{1, 1, 0, 1});
    std::string error;
    ASSERT_TRUE(snapshot.writePng(list, file, &error)) << error;
    const std::optional<Image> back = readPng(file, &error);
    std::filesystem::remove(file);
    ASSERT_TRUE(back) << error;

    EXPECT_EQ(back->width, 720);
    EXPECT_EQ(back->height, 1280);
    EXPECT_EQ(back->rgba, shot(list).rgba);
    EXPECT_EQ(at(*back, -200, 400), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(*back, 200, 400), (Rgb{0, 0, 255}));
    EXPECT_EQ(at(*back, 0, 0), kBackground);
    EXPECT_GT(pixelsNear(*back, {0, -200, 600, 120}, {255, 255, 0}), 1000);
}

TEST_F(RenderTest, AShotThatCannotBeWrittenSaysWhy) {
    list.addQuad({0, 0, 10, 10}, kRed);
    std::string error;
    EXPECT_FALSE(snapshot.writePng(list, "/nonexistent-folder/shot.png", &error));
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
}

} // namespace
} // namespace render::testing
