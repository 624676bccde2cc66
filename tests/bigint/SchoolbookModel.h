#pragma once
// The written digit-by-digit methods for products and quotients, kept as the model the
// word-at-a-time arithmetic must agree with: every cell a single digit, the quotient found by
// repeated subtraction of the divisor.
#include <string>
#include <utility>
#include <vector>

namespace schoolbook {

inline int CompareDigits(const std::string& a, const std::string& b)
{
    if (a == b)
        return 0;
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a < b ? -1 : 1;
}

// larger - smaller for larger > smaller, no leading zeros.
inline std::string SubtractDigits(const std::string& larger, const std::string& smaller)
{
    std::string result(larger.size(), '0');
    int borrow = 0;
    for (std::size_t k = 0; k < larger.size(); ++k) {
        int d = larger[larger.size() - 1 - k] - '0' - borrow -
                (k < smaller.size() ? smaller[smaller.size() - 1 - k] - '0' : 0);
        borrow = d < 0 ? 1 : 0;
        result[result.size() - 1 - k] = static_cast<char>('0' + d + 10 * borrow);
    }
    return result.substr(result.find_first_not_of('0'));
}

inline std::string Multiply(const std::string& a, const std::string& b)
{
    const std::size_t n = a.size() + b.size();
    std::vector<int> cells(n, 0);
    for (std::size_t i = b.size(); i-- > 0;)
        for (std::size_t j = a.size(); j-- > 0;) {
            const int p = (a[j] - '0') * (b[i] - '0');
            cells[i + j] += p / 10;
            cells[i + j + 1] += p % 10;
        }
    for (std::size_t k = n - 1; k >= 1; --k) {
        cells[k - 1] += cells[k] / 10;
        cells[k] %= 10;
    }
    std::size_t first = 0;
    while (first + 1 < n && cells[first] == 0)
        ++first;
    std::string product;
    for (std::size_t k = first; k < n; ++k)
        product += static_cast<char>('0' + cells[k]);
    return product;
}

// {quotient, remainder} by chunks of the dividend and repeated subtraction.
inline std::pair<std::string, std::string> Divide(std::string a, const std::string& b)
{
    if (CompareDigits(a, b) < 0)
        return {"0", a};
    std::string quotient(a.size(), '0');
    const std::size_t L = b.size();
    std::size_t pos = L - 1;
    do {
        std::string chunk = a.substr(0, L);
        if (CompareDigits(chunk, b) < 0) {
            chunk = a.substr(0, L + 1);
            ++pos;
        }
        const std::string rest = a.substr(chunk.size());
        int count = 0;
        do {
            chunk = CompareDigits(chunk, b) == 0 ? std::string() : SubtractDigits(chunk, b);
            ++count;
        } while (CompareDigits(chunk, b) >= 0);
        quotient[pos] = static_cast<char>('0' + count);
        const std::string next = chunk + rest;
        const std::size_t firstDigit = next.find_first_not_of('0');
        const std::size_t z = firstDigit == std::string::npos ? next.size() : firstDigit;
        pos = z > 0 ? pos + L + z : pos + L - chunk.size();
        a = next.substr(z);
    } while (CompareDigits(a, b) >= 0);
    quotient.erase(0, quotient.find_first_not_of('0'));
    return {quotient, a.empty() ? "0" : a};
}

} // namespace schoolbook
