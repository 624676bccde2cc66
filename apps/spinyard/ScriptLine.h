#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One line of a script split into words: blanks separate, "double quotes" hold a value with
// blanks (the quotes themselves are dropped), "#" outside quotes starts a comment.
// Nothing when a quote is left open.
std::optional<std::vector<std::string>> splitScriptLine(std::string_view line);

} // namespace app
