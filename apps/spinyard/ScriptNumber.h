#pragma once
#include <charconv>
#include <string>

#include "ScriptRunner.h"

namespace app {

// A script word read whole as a number of type T; anything else is a bad line.
template <class T>
T parseNumber(const std::string& word, const char* what) {
    T value{};
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || word.empty())
        throw ScriptError("bad " + std::string(what) + " \"" + word + "\"");
    return value;
}

} // namespace app
