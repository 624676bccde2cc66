#include "ScriptLine.h"

#include <istream>

namespace app {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

std::optional<std::vector<std::string>> splitScriptLine(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        std::string word;
        // A word runs to the next blank outside quotes; quoted parts may hold blanks and "#".
        while (i < line.size() && !isBlank(line[i])) {
            if (line[i] == '"') {
                const std::size_t close = line.find('"', i + 1);
                if (close == std::string_view::npos) return std::nullopt;
                word.append(line.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                word.push_back(line[i++]);
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

ScriptLineRead readScriptLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* source = in.rdbuf();
    if (source == nullptr) return ScriptLineRead::end;
    for (int c; (c = source->sbumpc()) != std::char_traits<char>::eof();) {
        if (c == '\n') return ScriptLineRead::line;
        if (line.size() == kLongestScriptLine) return ScriptLineRead::tooLong;
        line.push_back(static_cast<char>(c));
    }
    return line.empty() ? ScriptLineRead::end : ScriptLineRead::line;
}

} // namespace app
