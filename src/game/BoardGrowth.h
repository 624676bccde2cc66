#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The board's growth schedule: what each player level adds to the board. A step is found by
// its schedule number, the level plus the controller's `tempoffid`; numbers outside every
// step add nothing. The schedule in play is the balance's (Balance::growthStep).
class BoardGrowth {
public:
    // A point a row makes: its ID (the schedule number plus idOffset), where it goes among
    // the board's children (-1: last) and whether it shows yet.
    struct NewPoint {
        int idOffset = 0;
        int sibling = -1;
        bool visible = true;
    };

    static constexpr int kShowPrevious = -2;  // showPosition: the position before the schedule number

    struct Step {
        int first = 0, last = 0;  // the schedule numbers the row covers
        // The grid's cells are multiplied by these first (by the controller's scF too when asked),
        // then it lays out per line this many (0 keeps it) and lays out again when asked.
        float cellHeight = 1, cellWidth = 1;
        bool cellsByScF = false;
        int cellsPerLine = 0;
        bool layOutFirst = false;
        std::array<NewPoint, 4> made{};
        std::size_t madeCount = 0;
        float newSize = 0;        // > 0: each new point's picture sized by this factor (and scF)
        float everySize = 0;      // > 0: then every point's picture sized so
        int showPosition = -1;    // >= 0 or kShowPrevious: the board position shown
        std::span<const NewPoint> newPoints() const { return {made.data(), madeCount}; }
    };

    // The game's own schedule: levels 7 to 24 add the points of a board of 6 to 24.
    static std::vector<Step> builtInSchedule();
};
