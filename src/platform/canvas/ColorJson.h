#pragma once
#include <nlohmann/json.hpp>

#include "platform/render/DrawList.h"

namespace canvas {

// A colour as dumps show it: [r, g, b, a], each 0..1.
inline nlohmann::json colorJson(const render::Color& c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

} // namespace canvas
