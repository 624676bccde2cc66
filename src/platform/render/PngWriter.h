#pragma once
#include <filesystem>
#include <string>

#include "platform/render/Image.h"

namespace render {

// Writes an 8-bit RGBA PNG. False (with the reason in `error`) when the image is malformed
// or the file cannot be written.
bool writePng(const std::filesystem::path& file, const Image& image, std::string* error = nullptr);

} // namespace render
