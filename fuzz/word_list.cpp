// Fuzzes the sensitive-word list: the input up to its first zero byte is the list's text, the rest
// the text checked against it. The automaton must agree with a plain search over the words.
#include "shell/BadWordTest.h"
#include "shell/WordAutomaton.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The list, then a zero byte, then the text.
    const std::size_t split = input.find('\0');
    const std::string_view listText = input.substr(0, split);
    const std::string_view text = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    const std::vector<std::string> words = BadWordTest::SplitWords(listText);
    const WordAutomaton automaton(words);
    bool found = false;
    for (const std::string& word : words) found = found || text.find(word) != std::string_view::npos;
    if (automaton.containsAny(text) != found) __builtin_trap();
    const bool isWord = std::find(words.begin(), words.end(), text) != words.end();
    if (automaton.contains(text) != isWord) __builtin_trap();
    return 0;
}
