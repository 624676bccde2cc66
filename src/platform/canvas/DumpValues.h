#pragma once
#include <charconv>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/core/DrawList.h"
#include "platform/core/Vec.h"

namespace canvas {

// A float as dumps show it: its shortest decimal form (0.6, not 0.6000000238418579).
inline double dumpNumber(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

inline nlohmann::json dumpVec(engine::Vec2 v) { return nlohmann::json::array({dumpNumber(v.x), dumpNumber(v.y)}); }

// A colour as dumps show it: [r, g, b, a], each 0..1.
inline nlohmann::json dumpColor(const render::Color& c) {
    return nlohmann::json::array({dumpNumber(c.r), dumpNumber(c.g), dumpNumber(c.b), dumpNumber(c.a)});
}

} // namespace canvas
