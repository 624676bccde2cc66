/*
 * Finds the folder that holds the game's assets by trying candidates in a fixed order and stopping
 * at the first that fits. The path from runningProgram is what find starts from, and the list of
 * folders it tried feeds notFoundLine when none fits.
 */
#include "ContentFolder.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/core/UserFolders.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// True when `path` lies inside `folder` (both made absolute and normal first).
bool inside(const fs::path& path, const fs::path& folder) {
    std::error_code ignored;
    const fs::path p = fs::weakly_canonical(path, ignored), f = fs::weakly_canonical(folder, ignored);
    // Compares whole path components, not characters: with folder /a/build, /a/build/bin/x is
    // inside, while /a/build2/x and /a/build itself are not.
    const auto [end, rest] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
    return end == f.end() && rest != p.end();
}

} // namespace

bool ContentFolder::holdsContent(const fs::path& folder) {
    std::error_code ignored;
    return fs::is_directory(folder / "assets", ignored);
}

ContentFolder::Search ContentFolder::find(const fs::path& program) {
    Search search;
    auto tryFolder = [&search](const fs::path& folder) {
        search.looked.push_back(folder);
        if (holdsContent(folder)) search.found = folder;
        return search.found.has_value();
    };
    // An empty variable counts as unset. A set one ends the search even when its folder has no
    // assets, so a mistyped path is reported instead of being hidden by another copy.
    if (const char* chosen = std::getenv("SPINYARD_CONTENT_DIR"); chosen && *chosen) {
        tryFolder(chosen);
        return search;
    }
    // A developer's build plays its own tree's content, even when the game is also installed.
    if (inside(program, SPINYARD_BUILD_DIR) && tryFolder(SPINYARD_SOURCE_CONTENT_DIR)) return search;
    // For /opt/game/bin/spinyard this tries /opt/game/share/spinyard.
    if (tryFolder(program.parent_path().parent_path() / "share" / "spinyard")) return search;
    for (const fs::path& dir : engine::UserFolders::dataDirs())
        if (tryFolder(dir / "spinyard")) return search;
    return search;
}

fs::path ContentFolder::runningProgram(const char* fallback) {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) program = fs::absolute(fallback ? fallback : "spinyard", error);
    return program;
}

std::string ContentFolder::notFoundLine(const Search& search) {
    std::string line = "spinyard: no game content found; looked in ";
    for (std::size_t i = 0; i < search.looked.size(); ++i) line += (i ? ", " : "") + search.looked[i].string();
    return line;
}

} // namespace app
