// A headless run that builds no draw lists must play exactly like one that does: layout and
// everything the game reads still run. A seeded hour on a full board, with a purchase-worthy
// balance and boxes arriving, ends in the same stored state and the same object tree.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/settings/StoredSettings.h"
#include "spinyard/GameSession.h"
#include "spinyard/ObjectDump.h"

namespace {

struct Outcome {
    nlohmann::ordered_json settings = nlohmann::ordered_json::object();
    nlohmann::ordered_json tree = nlohmann::ordered_json::array();
};

Outcome playAnHour(bool drawEveryFrame) {
    app::GameSession session(app::GameSession::Options{});
    engine::Engine& engine = session.engine();
    engine.drawing().setListWanted(drawEveryFrame);
    const auto at = engine::LocalDateTime::parse("2026-06-01 12:00:00");
    engine.clock().set(*at, engine.time().realTime());
    settings::StoredSettings& store = session.store();
    store.setString("leaveTime", "2026-06-01 11:00:00");  // an hour away: offline window, boxes
    store.setInt("level", 20);
    store.setInt("MaxID", 20);
    for (int id = 1; id <= 20; ++id) store.setInt("Point_" + std::to_string(id), id);
    engine.scenes().loadNow(1);
    for (int frame = 0; frame < 60 * 60 * 60; ++frame) session.frame(1.0f / 60.0f);
    session.setAppPaused(true);  // owners save

    Outcome outcome;
    for (const auto& entry : store.entries())
        std::visit([&](const auto& value) { outcome.settings[entry.key] = value; }, entry.value);
    const auto dumpTree = [&] {
        for (const auto& root : engine.roots()) outcome.tree.push_back(app::dumpObject(*root));
    };
    dumpTree();
    // The start scene's canvas rectangles are placed by the frame's layout step.
    session.setAppPaused(false);
    engine.scenes().loadNow(0);
    for (int frame = 0; frame < 10; ++frame) session.frame(1.0f / 60.0f);
    dumpTree();
    return outcome;
}

TEST(HeadlessDrawSkip, AnHourWithoutDrawListsEndsLikeAnHourWithThem) {
    const Outcome drawn = playAnHour(true);
    const Outcome undrawn = playAnHour(false);
    EXPECT_EQ(undrawn.settings, drawn.settings);
    EXPECT_EQ(undrawn.tree.dump(), drawn.tree.dump());
    EXPECT_GT(drawn.settings.size(), 20u);
}

} // namespace
