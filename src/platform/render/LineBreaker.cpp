#include "platform/render/LineBreaker.h"

#include <algorithm>
#include <vector>

namespace render {
namespace {

struct Char {
    char32_t code = 0;
    std::size_t length = 1;
};

// One UTF-8 character at `at`; a malformed byte counts as one character of its own.
Char decode(std::string_view s, std::size_t at) {
    const auto lead = static_cast<unsigned char>(s[at]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > s.size()) return {0xFFFD, 1};
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(s[at + i]);
        if ((next >> 6) != 0x2) return {0xFFFD, 1};
        code = code << 6 | (next & 0x3F);
    }
    return {code, length};
}

bool isSpace(char32_t c) {
    return c == ' ' || c == '\t';
}

// Ideographs, kana, Hangul, CJK and full-width punctuation: a line may break beside them.
bool isWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool isOneOf(char32_t c, std::u32string_view set) {
    return set.find(c) != std::u32string_view::npos;
}

// Never first on a line.
bool isClosing(char32_t c) {
    return isOneOf(c, U"，。、！？；：）」』》〉】〕〗”’…～·％,.!?;:)]}%\uFF0E\uFF3D\uFF5D");
}

// Never last on a line.
bool isOpening(char32_t c) {
    return isOneOf(c, U"（「『《〈【〔〖“‘([{\uFF3B\uFF5B");
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (isClosing(after) || isOpening(before)) return false;
    return isSpace(before) || isSpace(after) || isWide(before) || isWide(after);
}

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && isSpace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::size_t skipSpaces(std::string_view s, std::size_t at) {
    while (at < s.size() && isSpace(static_cast<unsigned char>(s[at]))) ++at;
    return at;
}

} // namespace

int LineBreaker::measure(std::string_view text) {
    return !measure_ || text.empty() ? 0 : measure_(text);
}

std::string LineBreaker::wrap(std::string_view text, int width) {
    if (width <= 0) return std::string(text);
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        wrapLine(text.substr(start, end - start), width, out);
        if (end == text.size()) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

void LineBreaker::wrapLine(std::string_view line, int width, std::string& out) {
    // Where a line may end (byte offsets), and every character boundary for cutting long words.
    std::vector<std::size_t> breaks, boundaries;
    char32_t previous = 0;
    for (std::size_t at = 0; at < line.size();) {
        const Char c = decode(line, at);
        if (at > 0 && mayBreakBetween(previous, c.code)) breaks.push_back(at);
        boundaries.push_back(at);
        previous = c.code;
        at += c.length;
    }
    breaks.push_back(line.size());
    boundaries.push_back(line.size());

    const auto fits = [&](std::size_t from, std::size_t to) {
        return measure(trimRight(line.substr(from, to - from))) <= width;
    };
    bool firstLine = true;
    const auto emit = [&](std::size_t from, std::size_t to) {
        if (!firstLine) out += '\n';
        firstLine = false;
        out.append(trimRight(line.substr(from, to - from)));
    };

    std::size_t start = 0, lastFit = 0;
    for (std::size_t i = 0; i < breaks.size();) {
        const std::size_t at = breaks[i];
        if (at <= start) {
            ++i;
        } else if (fits(start, at)) {
            lastFit = at;
            ++i;
        } else if (lastFit > start) {
            emit(start, lastFit);
            start = skipSpaces(line, lastFit);
        } else {
            // One piece wider than the line: as many characters as fit, at least one.
            auto b = std::upper_bound(boundaries.begin(), boundaries.end(), start);
            std::size_t cut = *b;
            for (++b; b != boundaries.end() && *b < at && fits(start, *b); ++b) cut = *b;
            emit(start, cut);
            start = skipSpaces(line, cut);
        }
    }
    if (start < line.size() || firstLine) emit(start, line.size());
}

} // namespace render
