#include "platform/render/DrawFingerprint.h"

#include <cstring>
#include <functional>
#include <string_view>

namespace render {

void DrawFingerprint::add(float f) {
    uint32_t bits = 0;   // memcpy, not bit_cast: the web build's library lacks it
    std::memcpy(&bits, &f, sizeof bits);
    add(static_cast<uint64_t>(bits));
}

uint64_t DrawFingerprint::of(const DrawList& list, const DrawCommand& c) {
    DrawFingerprint print;
    print.add(static_cast<uint64_t>(c.kind) | static_cast<uint64_t>(static_cast<uint32_t>(c.spriteId)) << 8);
    for (float f : {c.box.x, c.box.y, c.box.width, c.box.height, c.rotation, c.color.r, c.color.g, c.color.b,
                    c.color.a, c.fill, c.fontSize})
        print.add(f);
    print.add(static_cast<uint64_t>(c.bold) | static_cast<uint64_t>(c.wrap) << 1 | static_cast<uint64_t>(c.outline) << 2 |
              static_cast<uint64_t>(c.align) << 3 | static_cast<uint64_t>(c.valign) << 5);
    if (c.textLength > 0) print.add(static_cast<uint64_t>(std::hash<std::string_view>{}(list.text(c))));
    return print.value();
}

} // namespace render
