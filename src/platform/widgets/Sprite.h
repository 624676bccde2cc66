#pragma once
#include <string>
#include <string_view>

#include "platform/widgets/Widget.h"

namespace widgets {

// A picture from the SpriteCatalogue, stretched to the widget's size and tinted with its
// colour. Disabling the component hides the picture; its object stays.
class Sprite : public Widget {
public:
    const std::string& spriteName() const { return spriteName_; }
    // An unknown name logs one line and draws nothing until a known one is set.
    void setSpriteName(std::string_view name);
    int spriteId() const { return spriteId_; }
    // Sizes the widget to the picture's own size in design units.
    void makePixelPerfect();

    void draw(render::DrawList& list, const WidgetFrame& frame) const override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    std::string spriteName_;
    int spriteId_ = -1;
};

} // namespace widgets
