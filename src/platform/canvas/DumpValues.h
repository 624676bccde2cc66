#pragma once
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/core/DrawList.h"
#include "platform/core/Vec.h"

namespace canvas {

// A float as dumps show it: its shortest decimal form (0.6, not 0.6000000238418579).
// The fewest digits that read back as the same float (the web build's library has no
// floating-point to_chars).
inline double dumpNumber(float value) {
    char text[32];
    for (int digits = 1; digits < 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        const double shortest = std::strtod(text, nullptr);
        if (static_cast<float>(shortest) == value) return shortest;
    }
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return std::strtod(text, nullptr);
}

inline nlohmann::json dumpVec(engine::Vec2 v) { return nlohmann::json::array({dumpNumber(v.x), dumpNumber(v.y)}); }

// A colour as dumps show it: [r, g, b, a], each 0..1.
inline nlohmann::json dumpColor(const render::Color& c) {
    return nlohmann::json::array({dumpNumber(c.r), dumpNumber(c.g), dumpNumber(c.b), dumpNumber(c.a)});
}

} // namespace canvas
