#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Where the game's content (its "assets" folder) is found at run time, so that an installed
// or copied program never depends on the tree it was built in:
//   $SPINYARD_CONTENT_DIR when set (then nothing else);
//   a program inside its build folder: the source tree's content (a developer's build);
//   otherwise <prefix>/share/spinyard beside the program (<prefix>/bin or <prefix>/games),
//   then spinyard/ in each of $XDG_DATA_DIRS.
class ContentFolder {
public:
    struct Search {
        std::optional<std::filesystem::path> found;
        std::vector<std::filesystem::path> looked;   // in order, the found one last
    };

    // `program` is the running executable's path.
    static Search find(const std::filesystem::path& program);
    // The running executable, from /proc/self/exe; `fallback` (argv[0]) when that cannot be read.
    static std::filesystem::path runningProgram(const char* fallback);
    // The one line a user reads when nothing was found.
    static std::string notFoundLine(const Search& search);
    // A folder holds content when it has the assets folder.
    static bool holdsContent(const std::filesystem::path& folder);
};

} // namespace app
