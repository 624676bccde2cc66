// The frame of a merge shows the merged spinner alone: the spinner that merged away is
// destroyed at that frame's end, and an object marked for destruction is not drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScriptHarness.h"
#include "platform/core/DrawList.h"
#include "platform/engine/Engine.h"
#include "platform/render/SpriteCatalogue.h"

namespace {

// Spinner pictures drawn with their centre on the object's world position.
std::vector<std::string> spinnersDrawnOn(engine::Engine& engine, const std::string& path) {
    std::vector<std::string> names;
    const engine::SceneObject* target = engine.findRootOrObject("GameCtrl");
    target = target ? target->child(path) : nullptr;
    if (target == nullptr) return names;
    const engine::Vec3 at = target->transform().position();
    const render::SpriteCatalogue& sprites = render::SpriteCatalogue::of(engine);
    for (const render::DrawCommand& c : engine.drawing().list().commands()) {
        if (c.kind != render::DrawCommand::Kind::Sprite || c.spriteId < 0) continue;
        const std::string& name = sprites.at(c.spriteId).name;
        if (name.starts_with("Spinner_") && std::abs(c.box.x - at.x) < 1 && std::abs(c.box.y - at.y) < 1)
            names.push_back(name);
    }
    return names;
}

} // namespace

TEST(MergeFrame, TheMergeFrameDrawsOneSpinnerOnTheTargetPoint) {
    std::vector<std::vector<std::string>> drawnOnTarget;   // a frame's spinners on Point2, frame by frame
    app::ScriptRunner::Options options;
    options.afterFrame = [&](engine::Engine& engine) {
        drawnOnTarget.push_back(spinnersDrawnOn(engine, "LandingPoints/Point2"));
    };
    // The drag's last frame is the one whose release merges.
    const ScriptResult r = runScript(kJustLeft + "set-int Point_1 4\nset-int Point_2 4\nload 1\nframes 2\n"
                                                 "drag GameCtrl/LandingPoints/Point1/Spinner GameCtrl/LandingPoints/Point2/Spinner\n",
                                     options);
    ASSERT_EQ(r.status, 0);
    ASSERT_GE(drawnOnTarget.size(), 2u);
    // Before the release the dragged spinner is over the target too.
    EXPECT_EQ(drawnOnTarget[drawnOnTarget.size() - 2], (std::vector<std::string>{"Spinner_4", "Spinner_4"}));
    EXPECT_EQ(drawnOnTarget.back(), std::vector<std::string>{"Spinner_5"});
}
