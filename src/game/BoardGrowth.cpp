#include "game/BoardGrowth.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

using NewPoint = BoardGrowth::NewPoint;
using Step = BoardGrowth::Step;

Step regrid(int number, float cellHeight, float cellWidth, bool cellsByScF, int cellsPerLine, bool layOutFirst,
            std::initializer_list<NewPoint> made, float newSize, float everySize) {
    Step s;
    s.first = s.last = number;
    s.cellHeight = cellHeight;
    s.cellWidth = cellWidth;
    s.cellsByScF = cellsByScF;
    s.cellsPerLine = cellsPerLine;
    s.layOutFirst = layOutFirst;
    std::copy(made.begin(), made.end(), s.made.begin());
    s.madeCount = made.size();
    s.newSize = newSize;
    s.everySize = everySize;
    return s;
}

Step show(int first, int last, int position) {
    Step s;
    s.first = first;
    s.last = last;
    s.showPosition = position;
    return s;
}

Step addOne(int first, int last, float size) {
    Step s;
    s.first = first;
    s.last = last;
    s.made[0] = {};
    s.madeCount = 1;
    s.newSize = size;
    return s;
}

// Level 7 widens the board to three bigger cells a line, level 13 to four smaller ones; the
// hidden points they make appear at the levels after.
const Step kSchedule[] = {
    regrid(7, 1, 1.2f, true, 0, false, {{0, 0, false}, {1, 0, true}, {2, 0, false}}, 0, 1.3f),
    show(8, 8, 8),
    show(9, 9, 6),
    addOne(10, 12, 1.3f),
    regrid(13, 0.8f, 0.85f, false, 4, true, {{0, 3, true}, {1, 7, false}, {2, 11, false}, {3, 15, false}}, 0, 1.0f),
    show(14, 16, BoardGrowth::kShowPrevious),
    regrid(17, 0.9f, 1, false, 0, true, {{0, 0, true}, {1, 1, false}, {2, 2, false}, {3, 3, false}}, 1.0f, 0),
    show(18, 20, BoardGrowth::kShowPrevious),
    addOne(21, 24, 1.0f),
};

} // namespace

std::vector<BoardGrowth::Step> BoardGrowth::builtInSchedule() { return {std::begin(kSchedule), std::end(kSchedule)}; }

