#pragma once
#include <nlohmann/json.hpp>

// Rectangles of dumped objects in design space, to hold what is drawn against each other.
struct DumpRect {
    double left, bottom, right, top;
    bool overlaps(const DumpRect& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    bool inside(const DumpRect& o) const { return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top; }
    bool contains(double x, double y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

// A box of that size centred on the dumped object's world position.
inline DumpRect centredRect(const nlohmann::json& node, double width, double height) {
    const double x = node["pos"][0], y = node["pos"][1];
    return {x - width / 2, y - height / 2, x + width / 2, y + height / 2};
}

// Where a dumped sprite is drawn (at unit scale, as the game's widgets are).
inline DumpRect spriteRect(const nlohmann::json& node) {
    const nlohmann::json& sprite = node["components"]["Sprite"];
    return centredRect(node, sprite["width"], sprite["height"]);
}
