#include "platform/widgets/Widget.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/widgets/WidgetLayer.h"

namespace widgets {

void Widget::setSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

void Widget::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["width"] = width_;
    fields["height"] = height_;
    fields["depth"] = depth_;
    fields["color"] = {color_.r, color_.g, color_.b, color_.a};
}

void Widget::draw(render::DrawList&, const WidgetFrame&) const {}

void Widget::onEnable() { WidgetLayer::acquire(engine()).addWidget(*this); }

void Widget::onDisable() {
    if (WidgetLayer* layer = WidgetLayer::find(engine())) layer->removeWidget(*this);
    WidgetLayer::release(engine());
}

} // namespace widgets
