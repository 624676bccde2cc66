#pragma once
#include <string>
#include <string_view>

#include "platform/widgets/Widget.h"

namespace widgets {

// A bar that fills from the left with its value, always kept within 0..1. The track and the
// fill are pictures when named, plain quads otherwise (the fill in the widget's colour).
class Slider : public Widget {
public:
    float value() const { return value_; }
    // Out-of-range values are held at the ends; NaN counts as 0.
    void setValue(float value);

    void setTrackSprite(std::string_view name);
    void setFillSprite(std::string_view name);
    render::Color trackColor{0.1f, 0.1f, 0.1f, 0.6f};

    void draw(render::DrawList& list, const WidgetFrame& frame) const override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    float value_ = 0;
    int trackSprite_ = -1;
    int fillSprite_ = -1;
};

} // namespace widgets
