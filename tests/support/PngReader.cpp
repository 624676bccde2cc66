#include "support/PngReader.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <zlib.h>

#include "platform/render/PngChunks.h"

namespace render {
namespace {

// Larger pictures are refused rather than allocated from a damaged header.
constexpr uint32_t kMaxSide = 16384;

std::optional<Image> failWith(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return std::nullopt;
}

unsigned char paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<unsigned char>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Undoes the per-row filters in place; false on an unknown filter type.
bool unfilter(std::vector<unsigned char>& raw, std::size_t rowBytes, std::size_t rows, Image& image) {
    for (std::size_t y = 0; y < rows; ++y) {
        const unsigned char type = raw[y * (rowBytes + 1)];
        unsigned char* row = raw.data() + y * (rowBytes + 1) + 1;
        const unsigned char* up = y > 0 ? row - (rowBytes + 1) : nullptr;
        for (std::size_t i = 0; i < rowBytes; ++i) {
            const int a = i >= 4 ? row[i - 4] : 0, b = up ? up[i] : 0, c = up && i >= 4 ? up[i - 4] : 0;
            switch (type) {
            case 0: break;
            case 1: row[i] = static_cast<unsigned char>(row[i] + a); break;
            case 2: row[i] = static_cast<unsigned char>(row[i] + b); break;
            case 3: row[i] = static_cast<unsigned char>(row[i] + (a + b) / 2); break;
            case 4: row[i] = static_cast<unsigned char>(row[i] + paeth(a, b, c)); break;
            default: return false;
            }
        }
        std::memcpy(image.pixel(0, static_cast<int>(y)), row, rowBytes);
    }
    return true;
}

} // namespace

std::optional<Image> readPng(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return failWith(error, "cannot open \"" + file.string() + "\"");
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 8 || std::memcmp(bytes.data(), png::kSignature, 8) != 0)
        return failWith(error, "not a PNG file");

    uint32_t width = 0, height = 0;
    std::vector<unsigned char> packed;
    bool ended = false;
    for (std::size_t at = 8; !ended;) {
        if (bytes.size() - at < 12) return failWith(error, "the PNG file is cut short");
        const uint32_t length = png::getU32(&bytes[at]);
        if (length > bytes.size() - at - 12) return failWith(error, "the PNG file is cut short");
        const unsigned char* type = &bytes[at + 4];
        const unsigned char* data = type + 4;
        const uLong crc = crc32(crc32(0, type, 4), data, length);
        if (crc != png::getU32(data + length)) return failWith(error, "a PNG chunk is damaged");
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (length != 13) return failWith(error, "the PNG header is damaged");
            width = png::getU32(data);
            height = png::getU32(data + 4);
            if (data[8] != 8 || data[9] != 6 || data[10] != 0 || data[11] != 0 || data[12] != 0)
                return failWith(error, "only 8-bit RGBA PNGs without interlacing are read");
            if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
                return failWith(error, "the PNG has an unsupported size");
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            packed.insert(packed.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        }
        at += 12 + static_cast<std::size_t>(length);
    }
    if (width == 0) return failWith(error, "the PNG has no header");

    const std::size_t rowBytes = std::size_t{width} * 4;
    uLongf rawSize = static_cast<uLongf>((rowBytes + 1) * height);
    std::vector<unsigned char> raw(rawSize);
    const uLongf expected = rawSize;
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK || rawSize != expected)
        return failWith(error, "the PNG pixels do not decompress");
    Image image(static_cast<int>(width), static_cast<int>(height));
    if (!unfilter(raw, rowBytes, height, image)) return failWith(error, "the PNG uses an unknown row filter");
    return image;
}

} // namespace render
