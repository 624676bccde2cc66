#pragma once
#include "platform/render/Image.h"

namespace content::art {

// The game's own icon (menus, the window, the page): a glossy spinner on a rounded blue tile,
// painted at `pixels` x `pixels`.
render::Image paintAppIcon(int pixels);

} // namespace content::art
