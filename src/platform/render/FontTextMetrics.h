#pragma once
#include <functional>
#include <string_view>

#include "platform/core/TextMetrics.h"

namespace render {

class FontLibrary;

// Text widths from the fonts the renderers draw with. The fonts come from `fonts` at the
// first measurement (a headless run that never measures never opens them); without any, the
// characters' estimate answers.
class FontTextMetrics : public TextMetrics {
public:
    explicit FontTextMetrics(std::function<FontLibrary*()> fonts) : fonts_(std::move(fonts)) {}

    float width(std::string_view text, float fontSize, bool bold) const override;

private:
    std::function<FontLibrary*()> fonts_;
};

} // namespace render
