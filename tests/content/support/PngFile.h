#pragma once
#include <string>

#include "platform/render/Image.h"

namespace testing_support {

// Writes `image` as an 8-bit RGBA PNG, so a failing or doubtful picture can be looked at.
bool savePng(const render::Image& image, const std::string& path);

} // namespace testing_support
