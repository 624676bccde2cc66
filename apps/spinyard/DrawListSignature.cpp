#include "DrawListSignature.h"

#include <bit>
#include <string_view>

#include "platform/render/DrawList.h"

namespace app {
namespace {

// FNV-1a over the fields one by one, so padding bytes never count.
struct Fingerprint {
    uint64_t value = 1469598103934665603ull;
    void add(uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            value ^= (word >> (8 * i)) & 0xffu;
            value *= 1099511628211ull;
        }
    }
    void add(float f) { add(static_cast<uint64_t>(std::bit_cast<uint32_t>(f))); }
};

} // namespace

uint64_t drawListSignature(const render::DrawList& list) {
    Fingerprint print;
    for (const render::DrawCommand& c : list.commands()) {
        print.add(static_cast<uint64_t>(c.kind) | static_cast<uint64_t>(static_cast<uint32_t>(c.spriteId)) << 8);
        for (float f : {c.box.x, c.box.y, c.box.width, c.box.height, c.rotation, c.color.r, c.color.g, c.color.b,
                        c.color.a, c.fill, c.fontSize})
            print.add(f);
        print.add(static_cast<uint64_t>(c.bold) | static_cast<uint64_t>(c.wrap) << 1 |
                  static_cast<uint64_t>(c.outline) << 2 | static_cast<uint64_t>(c.align) << 3);
        for (char ch : list.text(c)) print.add(static_cast<uint64_t>(static_cast<unsigned char>(ch)));
    }
    return print.value;
}

} // namespace app
