#include "platform/render/PngWriter.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <vector>

#include <zlib.h>

#include "platform/render/PngChunks.h"

namespace render {
namespace {

bool failWith(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

void appendChunk(std::vector<unsigned char>& out, const char (&type)[5], const unsigned char* data, std::size_t size) {
    unsigned char header[8];
    png::putU32(header, static_cast<uint32_t>(size));
    std::copy(type, type + 4, header + 4);
    out.insert(out.end(), header, header + 8);
    out.insert(out.end(), data, data + size);
    uLong crc = crc32(0, header + 4, 4);
    if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));  // a null buffer would reset it
    unsigned char tail[4];
    png::putU32(tail, static_cast<uint32_t>(crc));
    out.insert(out.end(), tail, tail + 4);
}

} // namespace

bool writePng(const std::filesystem::path& file, const Image& image, std::string* error) {
    const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != rowBytes * static_cast<std::size_t>(image.height))
        return failWith(error, "the image has no pixels or the wrong number of them");
    // Each row starts with its filter type; 0 keeps the bytes as they are.
    const std::size_t rawSize = (rowBytes + 1) * static_cast<std::size_t>(image.height);
    if (rawSize > std::numeric_limits<uLong>::max() / 2 || rawSize > std::numeric_limits<uint32_t>::max() / 2)
        return failWith(error, "the image is too large for one PNG");
    std::vector<unsigned char> raw(rawSize, 0);
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.pixel(0, y), rowBytes, raw.begin() + static_cast<std::ptrdiff_t>(y * (rowBytes + 1) + 1));
    uLongf packedSize = compressBound(static_cast<uLong>(rawSize));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(rawSize), 6) != Z_OK)
        return failWith(error, "zlib could not compress the pixels");

    unsigned char header[13] = {};
    png::putU32(header, static_cast<uint32_t>(image.width));
    png::putU32(header + 4, static_cast<uint32_t>(image.height));
    header[8] = 8;  // bits per channel
    header[9] = 6;  // RGBA
    std::vector<unsigned char> bytes(std::begin(png::kSignature), std::end(png::kSignature));
    appendChunk(bytes, "IHDR", header, sizeof header);
    appendChunk(bytes, "IDAT", packed.data(), packedSize);
    appendChunk(bytes, "IEND", nullptr, 0);

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) return failWith(error, "cannot write \"" + file.string() + "\"");
    return true;
}

} // namespace render
