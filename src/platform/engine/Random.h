#pragma once
#include <cstdint>

namespace engine {

// The game's one random source. Seeded, so a script with a seed replays exactly;
// the mapping to ranges is our own, so results do not depend on the standard library.
class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) { setSeed(seed); }
    void setSeed(uint64_t seed);

    uint32_t nextU32();
    // Integer in [minInclusive, maxExclusive); min when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float value();

    // The mappings behind value() and range(float, float), open to tests so both ends can be checked.
    static float unitFromDraw(uint32_t draw);
    // min + (max - min) * unit, kept inside [min, max] whatever the rounding.
    static float between(float minInclusive, float maxInclusive, float unit);

private:
    uint64_t state_[2] = {};
};

} // namespace engine
