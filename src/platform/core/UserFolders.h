#pragma once
#include <filesystem>
#include <vector>

namespace engine {

// The user's base folders by the XDG base-directory rules: an unset, empty or relative
// variable falls back to its default under the home folder. Each is the base; the game's
// own folder ("spinyard") goes below it.
class UserFolders {
public:
    static std::filesystem::path dataHome();    // $XDG_DATA_HOME, else ~/.local/share
    static std::filesystem::path cacheHome();   // $XDG_CACHE_HOME, else ~/.cache
    static std::filesystem::path stateHome();   // $XDG_STATE_HOME, else ~/.local/state
    // $XDG_DATA_DIRS in order, else /usr/local/share and /usr/share.
    static std::vector<std::filesystem::path> dataDirs();

private:
    static std::filesystem::path home();
};

} // namespace engine
