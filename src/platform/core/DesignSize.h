#pragma once

namespace render {

// The design space every scene is laid out and every draw list is written in: portrait,
// origin at the centre, y up.
inline constexpr float kDesignWidth = 720;
inline constexpr float kDesignHeight = 1280;

} // namespace render
