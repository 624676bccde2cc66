// Fuzzes the script runner's line splitter with arbitrary bytes: it must never fault, every word
// comes from the line's own bytes, and a line it accepts splits the same way again once its
// words are written back quoted.
#include "spinyard/ScriptLine.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const auto words = app::splitScriptLine(line);
    if (!words) return 0;
    std::size_t bytes = 0;
    std::string again;
    for (const std::string& word : *words) {
        bytes += word.size();
        again += ' ' + app::quoteScriptWord(word);
    }
    if (bytes > line.size()) __builtin_trap();
    const auto split = app::splitScriptLine(again);
    if (!split || *split != *words) __builtin_trap();
    return 0;
}
