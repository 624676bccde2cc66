#include "platform/engine/Random.h"

#include <algorithm>

namespace engine {
namespace {

uint64_t splitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

void Random::setSeed(uint64_t seed) {
    state_[0] = splitMix64(seed);
    state_[1] = splitMix64(seed);
}

// xoroshiro128+: small, fast and plenty for a game.
uint32_t Random::nextU32() {
    const uint64_t s0 = state_[0];
    uint64_t s1 = state_[1];
    const uint64_t result = s0 + s1;
    s1 ^= s0;
    state_[0] = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
    state_[1] = (s1 << 37) | (s1 >> 27);
    return static_cast<uint32_t>(result >> 32);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t draw;
    do {
        draw = nextU32();
    } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float Random::unitFromDraw(uint32_t draw) {
    // 24 bits over 2^24 - 1 steps, so both ends can come up.
    return static_cast<float>(draw >> 8) / 16777215.0f;
}

float Random::value() { return unitFromDraw(nextU32()); }

float Random::between(float minInclusive, float maxInclusive, float unit) {
    const float v = minInclusive + (maxInclusive - minInclusive) * unit;
    return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float Random::range(float minInclusive, float maxInclusive) { return between(minInclusive, maxInclusive, value()); }

} // namespace engine
