#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/Balance.h"

// The balance as a designer edits it: one JSON object holding every field of Balance (amounts
// as text, "1.15", or as numbers, also in E-notation). A file must hold every field and no
// other, so a misspelt name cannot fall back to a default unnoticed.
class BalanceFile {
public:
    static constexpr const char* kAssetName = "balance";

    // Nothing, with one line naming the first bad field in `why`, when the text is no balance.
    static std::shared_ptr<const Balance> parse(std::string_view text, std::string& why);
    // The balance as a file: what parse reads back to the same numbers.
    static std::string text(const Balance& balance);
    // An amount written as a designer or a spreadsheet writes it: "4.5", "-2", "1.092e+10",
    // "5E-1". The digits written are kept exactly (their scale too: "4.50" has two decimals).
    static std::optional<CoinAmount> parseAmount(std::string_view text);
};
