#include <gtest/gtest.h>

#include <functional>

#include "platform/core/DrawList.h"
#include "spinyard/DrawListSignature.h"

namespace {

void base(render::DrawList& list) {
    list.addSprite(3, {10, 20, 100, 50}, {1, 1, 1, 1}, 15, 0.5f);
    list.addText("金币", {0, 0, 200, 40}, 24, {1, 1, 1, 1});
}

} // namespace

// The window skips drawing a frame whose signature is last frame's: any visible change must
// change it, and the same frame must give the same one.
TEST(DrawListSignature, EverythingAFrameShowsChangesItAndNothingElseDoes) {
    render::DrawList a, b;
    base(a);
    base(b);
    EXPECT_EQ(app::drawListSignature(a), app::drawListSignature(b));

    const std::pair<const char*, std::function<void(render::DrawList&)>> changes[] = {
        {"sprite", [](render::DrawList& l) { l.addSprite(4, {10, 20, 100, 50}, {1, 1, 1, 1}, 15, 0.5f); }},
        {"position", [](render::DrawList& l) { l.addSprite(3, {11, 20, 100, 50}, {1, 1, 1, 1}, 15, 0.5f); }},
        {"rotation", [](render::DrawList& l) { l.addSprite(3, {10, 20, 100, 50}, {1, 1, 1, 1}, 16, 0.5f); }},
        {"colour", [](render::DrawList& l) { l.addSprite(3, {10, 20, 100, 50}, {1, 1, 1, 0.9f}, 15, 0.5f); }},
        {"fill", [](render::DrawList& l) { l.addSprite(3, {10, 20, 100, 50}, {1, 1, 1, 1}, 15, 0.6f); }},
        {"text", [](render::DrawList& l) { l.addText("金银", {0, 0, 200, 40}, 24, {1, 1, 1, 1}); }},
        {"font size", [](render::DrawList& l) { l.addText("金币", {0, 0, 200, 40}, 26, {1, 1, 1, 1}); }},
        {"alignment", [](render::DrawList& l) { l.addText("金币", {0, 0, 200, 40}, 24, {1, 1, 1, 1}, render::TextAlign::Left); }},
        {"vertical alignment", [](render::DrawList& l) {
             l.addText("金币", {0, 0, 200, 40}, 24, {1, 1, 1, 1}, render::TextAlign::Center, false, false, false,
                       render::TextVAlign::Top);
         }},
        {"outline", [](render::DrawList& l) {
             l.addText("金币", {0, 0, 200, 40}, 24, {1, 1, 1, 1}, render::TextAlign::Center, false, false, true);
         }},
    };
    for (const auto& [name, change] : changes) {
        render::DrawList changed;
        change(changed);
        // The one changed command against its original alone.
        render::DrawList first;
        if (changed.commands().front().kind == render::DrawCommand::Kind::Sprite) {
            first.addSprite(3, {10, 20, 100, 50}, {1, 1, 1, 1}, 15, 0.5f);
        } else {
            first.addText("金币", {0, 0, 200, 40}, 24, {1, 1, 1, 1});
        }
        EXPECT_NE(app::drawListSignature(first), app::drawListSignature(changed)) << name;
    }
}
