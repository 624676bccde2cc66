#pragma once
#include "coin/CoinAmount.h"

// The game's coin sums and products stop at the largest coin amount instead of failing: a
// balance at the top stays there, and nothing throws out of a frame. The first time one
// stops, one log line says so; later ones are silent.
class CoinCeiling {
public:
    static constexpr CoinAmount largest{0xffff'ffffu, 0xffff'ffffu, 0xffff'ffffu, false, 0};

    CoinAmount add(const CoinAmount& a, const CoinAmount& b);
    CoinAmount multiply(const CoinAmount& a, const CoinAmount& b);
    bool reached() const { return reported_; }

private:
    CoinAmount stop(bool negative);
    bool reported_ = false;
};
