#pragma once
#include <cstdint>

namespace render {

// Straight (not premultiplied) colour with alpha, each channel 0..1. The default is opaque
// white: an untinted sprite, a plain text.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color transparent() { return {0, 0, 0, 0}; }
    // 0xRRGGBB with a separate opacity.
    static Color hex(uint32_t rgb, float alpha = 1.0f);
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Towards white (amount > 0) or black (amount < 0), opacity kept.
    Color shade(float amount) const;

    friend bool operator==(const Color&, const Color&) = default;
};

// From one colour to another by t (clamped to 0..1), mixed premultiplied so a fade to
// transparent does not darken.
Color mix(Color from, Color to, float t);

} // namespace render
