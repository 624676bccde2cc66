#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/Content.h"
#include "content/game/GameScene.h"
#include "game/GameCtrl.h"
#include "game/PointItem.h"
#include "platform/engine/Engine.h"
#include "platform/settings/MemorySettings.h"
#include "platform/widgets/Sprite.h"

namespace {

// The game scene at a stored player level, with the board's schedule moved `offset` levels earlier.
class BoardAtLevel {
public:
    BoardAtLevel(int level, int offset) {
        engine.setSettings(&store);
        content::registerContent(engine);
        store.setInt("level", level);
        engine.scenes().buildList().add(90, "OffsetGame", [offset](engine::Engine& e) {
            content::buildGameScene(e);
            // Still being built: the controller is not created yet, so this is authored data.
            e.findRootOrObject("GameCtrl")->getComponent<GameCtrl>()->tempoffid = offset;
        });
        engine.scenes().loadNow(90);
        engine.frame(1.0f / 60);
    }
    GameCtrl& game() { return *GameCtrl::find(engine); }
    std::vector<int> visibleIds() {
        std::vector<int> ids;
        for (const auto& ref : game().pointsCtrl)
            if (ref->object().activeSelf()) ids.push_back(ref->ID);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    std::vector<std::string> siblingNames() {
        std::vector<std::string> names;
        for (const auto& child : game().landingPoints()->children()) names.push_back(child->name());
        return names;
    }

    settings::MemorySettings store;
    engine::Engine engine;
};

std::vector<int> range(int from, int to) {
    std::vector<int> ids;
    for (int i = from; i <= to; ++i) ids.push_back(i);
    return ids;
}

} // namespace

TEST(BoardGrowth, VisiblePointsFollowTheScheduleForEveryLevel) {
    for (int level = 1; level <= 26; ++level) {
        BoardAtLevel board(level, 0);
        std::vector<int> expected = range(1, std::clamp(level, 6, 24));
        if (level == 7) expected = {1, 2, 3, 4, 5, 6, 8};
        if (level == 8) expected = {1, 2, 3, 4, 5, 6, 8, 9};
        if (level == 13) expected = range(1, 13);
        if (level == 17) expected = range(1, 17);
        EXPECT_EQ(board.visibleIds(), expected) << "level " << level;
        // The board list holds points in creation order: position k is ID k + 1 once made.
        for (std::size_t k = 6; k < board.game().pointsCtrl.size(); ++k) {
            EXPECT_EQ(board.game().pointsCtrl[k]->ID, static_cast<int>(k) + 1) << "level " << level;
        }
    }
}

TEST(BoardGrowth, PointsSevenToNineGoAheadOfTheFirstSixAndSizesShrinkInSteps) {
    BoardAtLevel nine(9, 0);
    const auto names = nine.siblingNames();
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 9),
              (std::vector<std::string>{"Point9", "Point8", "Point7", "Point1", "Point2", "Point3", "Point4", "Point5", "Point6"}));
    const auto* sprite = nine.game().pointsCtrl[0]->object().getComponent<widgets::Sprite>();
    EXPECT_EQ(sprite->width(), 156);
    EXPECT_EQ(sprite->height(), 160);

    BoardAtLevel thirteen(13, 0);
    for (const auto& ref : thirteen.game().pointsCtrl) {
        const auto* s = ref->object().getComponent<widgets::Sprite>();
        EXPECT_EQ(s->width(), 120) << ref->ID;
        EXPECT_EQ(s->height(), 123) << ref->ID;
    }
}

TEST(BoardGrowth, AnOffsetMovesTheWholeScheduleEarlierKeepingIdsAndPositions) {
    // Two levels earlier: level 5 grows the board as level 7 does without an offset.
    BoardAtLevel early(5, 2);
    EXPECT_EQ(early.visibleIds(), (std::vector<int>{1, 2, 3, 4, 5, 6, 8}));
    BoardAtLevel later(22, 2);
    EXPECT_EQ(later.visibleIds(), range(1, 24));
}
