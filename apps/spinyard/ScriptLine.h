#pragma once
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One line of a script split into words: blanks separate, "double quotes" hold a value with
// blanks (the quotes themselves are dropped), "#" outside quotes starts a comment. Inside
// quotes \" stands for a quote, \\ for a backslash and \n for a new line, so any stored text
// can be written on one line. Nothing when a quote is left open.
std::optional<std::vector<std::string>> splitScriptLine(std::string_view line);
// The word in quotes, escaped so that splitScriptLine gives it back exactly.
std::string quoteScriptWord(std::string_view word);

// No command needs more: a longer line is a wrong file (a binary, /dev/zero), not a script.
inline constexpr std::size_t kLongestScriptLine = 64 * 1024;
enum class ScriptLineRead { line, tooLong, end };
// Reads one line (without its newline) into `line`, holding at most kLongestScriptLine bytes:
// tooLong once a line runs past that, with the rest of it left unread.
ScriptLineRead readScriptLine(std::istream& in, std::string& line);

// Whether any line of the script is a `sound` command: only then is the game's sound mixed
// for real (a headless hour otherwise spends most of its time mixing what nobody reads).
// Reads `in` to its end, or to a line too long to be a script's.
bool scriptAsksForSound(std::istream& in);

} // namespace app
