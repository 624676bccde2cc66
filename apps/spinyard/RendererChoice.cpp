#include "RendererChoice.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace app {
namespace {

bool hasGpuRenderNode() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
}

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value && std::string_view(value) != "0";
}

} // namespace

RendererChoice RendererChoice::forThisMachine() {
    if (const char* driver = std::getenv("SDL_RENDER_DRIVER"); driver && *driver) {
        const bool software = std::string_view(driver) == "software";
        return {software ? Kind::software : Kind::accelerated, std::string("SDL_RENDER_DRIVER=") + driver};
    }
    if (isSet("LIBGL_ALWAYS_SOFTWARE")) return {Kind::software, "LIBGL_ALWAYS_SOFTWARE is set"};
    if (!hasGpuRenderNode()) return {Kind::software, "no GPU render node in /dev/dri"};
    return {Kind::accelerated, "a GPU render node is present"};
}

void RendererChoice::apply() const {
    if (kind_ != Kind::software) return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Otherwise SDL would present the software frame through an OpenGL texture after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

} // namespace app
