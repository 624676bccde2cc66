#include "platform/core/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Relative paths are invalid by the base-directory rules and are ignored.
const char* absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? value : nullptr;
}

} // namespace

fs::path UserFolders::home() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    return home && *home ? fs::path(home) : fs::current_path();
}

fs::path UserFolders::dataHome() {
    const char* xdg = absoluteVariable("XDG_DATA_HOME");
    return xdg ? fs::path(xdg) : home() / ".local" / "share";
}

fs::path UserFolders::cacheHome() {
    const char* xdg = absoluteVariable("XDG_CACHE_HOME");
    return xdg ? fs::path(xdg) : home() / ".cache";
}

fs::path UserFolders::stateHome() {
    const char* xdg = absoluteVariable("XDG_STATE_HOME");
    return xdg ? fs::path(xdg) : home() / ".local" / "state";
}

std::vector<fs::path> UserFolders::dataDirs() {
    const char* value = std::getenv("XDG_DATA_DIRS");
    const std::string_view list = value && *value ? value : "/usr/local/share:/usr/share";
    std::vector<fs::path> dirs;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        const std::string_view entry = list.substr(start, end - start);
        if (!entry.empty() && entry.front() == '/') dirs.emplace_back(entry);
        start = end + 1;
    }
    return dirs;
}

} // namespace engine
