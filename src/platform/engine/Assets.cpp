#include "platform/engine/Assets.h"

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace engine {

std::optional<std::string> Assets::text(std::string_view name) const {
    // Names are ours (content), but never let one reach outside the folder.
    if (name.empty() || name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
        name.find("..") != std::string_view::npos) {
        Log::line("asset name refused: \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    for (const char* extension : {".json", ".txt"}) {
        const auto path = folder_ / (std::string(name) + extension);
        std::ifstream file(path, std::ios::binary);
        if (!file) continue;
        std::ostringstream content;
        content << file.rdbuf();
        return content.str();
    }
    Log::line("asset missing: \"" + std::string(name) + "\" in " + folder_.string());
    return std::nullopt;
}

} // namespace engine
