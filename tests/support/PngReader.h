#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/Image.h"

namespace render {

// Reads back the PNGs writePng makes: 8-bit RGBA, not interlaced. Anything else, or a
// damaged file, gives nothing and the reason in `error`.
std::optional<Image> readPng(const std::filesystem::path& file, std::string* error = nullptr);

} // namespace render
