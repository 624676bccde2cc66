#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/render/Image.h"

namespace app {

// The icon files a desktop installs, painted by the game's own art: PNGs of the sizes desktops
// and web pages ask for, and a scalable SVG that carries the largest picture (our painter
// draws pixels, not vectors).
class IconSet {
public:
    static constexpr std::array<int, 6> kSizes{48, 64, 128, 192, 256, 512};
    // FOLDER/hicolor/<N>x<N>/apps/<appId>.png for each size and
    // FOLDER/hicolor/scalable/apps/<appId>.svg; false with the reason in `error`.
    static bool write(const std::filesystem::path& folder, std::string_view appId, std::string* error);
    // An SVG document of `pngBytes` (a PNG file's bytes) drawn `pixels` square.
    static std::string svgWrapping(std::string_view pngBytes, int pixels);
};

} // namespace app
