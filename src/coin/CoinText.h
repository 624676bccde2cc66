#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

class CoinAmount;

// A coin text in a fixed buffer, so labels rewritten every frame need no allocation.
struct CoinText {
    static constexpr std::size_t capacity = 40;
    std::array<char, capacity> chars{};
    std::size_t length = 0;

    std::string_view view() const { return {chars.data(), length}; }
    std::string str() const { return std::string(view()); }
};

// The label text of a coin amount: two decimals, with "K", "M" or "G" above a thousand,
// a million and a billion ("12.50", "3.40K", "1.25M", "7.00G").
std::string ShortCoinText(const CoinAmount& coin);
void ShortCoinText(const CoinAmount& coin, CoinText& out);
