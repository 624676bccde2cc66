#pragma once
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Image.h"

// A picture of an X display as a player sees it: xwd's dump of the root window, read into
// RGBA. Only the layouts X servers use today are read: 24 bits of colour in 3 or 4 bytes a
// pixel, whose masks give the channels (the colour map of a virtual server is the identity).
inline std::optional<render::Image> captureDisplay(const std::string& display) {
    const std::string command = "xwd -root -silent -display " + display + " 2>/dev/null";
    std::vector<uint8_t> bytes;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        uint8_t buffer[1 << 16];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) bytes.insert(bytes.end(), buffer, buffer + n);
        ::pclose(pipe);
    }
    const auto field = [&](std::size_t index) -> uint32_t {
        const std::size_t at = index * 4;
        return at + 4 > bytes.size() ? 0
                                     : static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
                                           static_cast<uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
    };
    // The header's fields, in xwd's order (all big-endian 32-bit words).
    const uint32_t headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7), depth = field(3),
                   bitsPerPixel = field(11), bytesPerLine = field(12), redMask = field(14), greenMask = field(15), blueMask = field(16), colours = field(19);
    const std::size_t pixels = headerSize + static_cast<std::size_t>(colours) * 12;
    const uint32_t bytesPerPixel = bitsPerPixel / 8;
    if (depth != 24 || (bitsPerPixel != 24 && bitsPerPixel != 32) || bytesPerLine < width * bytesPerPixel ||
        bytes.size() < pixels + static_cast<std::size_t>(bytesPerLine) * height)
        return std::nullopt;
    const auto channel = [](uint32_t value, uint32_t mask) {
        int shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        return static_cast<uint8_t>((value >> shift) & 0xff);
    };
    render::Image image(static_cast<int>(width), static_cast<int>(height));
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const uint8_t* p = &bytes[pixels + static_cast<std::size_t>(y) * bytesPerLine + x * bytesPerPixel];
            uint32_t value = 0;
            for (uint32_t i = 0; i < bytesPerPixel; ++i)
                value |= static_cast<uint32_t>(p[i]) << (8 * (byteOrder == 0 ? i : bytesPerPixel - 1 - i));
            uint8_t* out = image.pixel(static_cast<int>(x), static_cast<int>(y));
            out[0] = channel(value, redMask);
            out[1] = channel(value, greenMask);
            out[2] = channel(value, blueMask);
            out[3] = 255;
        }
    return image;
}
