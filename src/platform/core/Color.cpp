#include "platform/core/Color.h"

#include <algorithm>
#include <cmath>

namespace render {

Color Color::hex(uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

Color Color::shade(float amount) const {
    const float target = amount >= 0 ? 1.0f : 0.0f;
    const float t = std::abs(amount);
    return {r + (target - r) * t, g + (target - g) * t, b + (target - b) * t, a};
}

Color mix(Color from, Color to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float alpha = from.a + (to.a - from.a) * t;
    if (alpha <= 0) return {to.r, to.g, to.b, 0};
    auto channel = [&](float f, float g) { return (f * from.a + (g * to.a - f * from.a) * t) / alpha; };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), alpha};
}

} // namespace render
