#include "ScriptLine.h"

#include <istream>

namespace app {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Appends the quoted part that opens at `at` to `word` and moves `at` past its closing quote.
// Inside quotes \" is a quote, \\ a backslash and \n a new line; any other backslash is itself.
bool readQuoted(std::string_view line, std::size_t& at, std::string& word) {
    for (std::size_t i = at + 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            at = i + 1;
            return true;
        }
        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        if (c == '\\' && (next == '"' || next == '\\' || next == 'n')) {
            word.push_back(next == 'n' ? '\n' : next);
            ++i;
        } else {
            word.push_back(c);
        }
    }
    return false;
}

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
                if (!readQuoted(line, i, word)) return std::nullopt;
            } else {
                word.push_back(line[i++]);
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::string quoteScriptWord(std::string_view word) {
    std::string quoted = "\"";
    for (const char c : word) {
        if (c == '"' || c == '\\') quoted.push_back('\\');
        if (c == '\n')
            quoted += "\\n";
        else
            quoted.push_back(c);
    }
    return quoted + '"';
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

bool scriptAsksForSound(std::istream& in) {
    std::string line;
    for (ScriptLineRead read; (read = readScriptLine(in, line)) == ScriptLineRead::line;) {
        const auto words = splitScriptLine(line);
        if (words && !words->empty() && words->front() == "sound") return true;
    }
    return false;
}

} // namespace app
