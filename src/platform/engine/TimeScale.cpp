#include "platform/engine/TimeScale.h"

#include <algorithm>

namespace engine {

void TimeScale::setBase(float scale) {
    // `!(x > 0)` also catches NaN, which would otherwise poison every game clock.
    base_ = scale > 0 ? scale : 0.0f;
}

void TimeScale::hold(std::string_view holder) {
    if (!isHeld(holder)) holders_.emplace_back(holder);
}

void TimeScale::release(std::string_view holder) {
    std::erase_if(holders_, [holder](const std::string& h) { return h == holder; });
}

bool TimeScale::isHeld(std::string_view holder) const {
    return std::find(holders_.begin(), holders_.end(), holder) != holders_.end();
}

} // namespace engine
