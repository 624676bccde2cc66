#include "platform/render/PictureCache.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/KeptFile.h"
#include "platform/core/Log.h"

namespace render {
namespace {

constexpr engine::KeptFile::Magic kMagic{'S', 'P', 'Y', 'P', 'I', 'C', 'T', '1'};

// The payload: the padded image's width and height, the picture's own, then its pixels.
struct Sizes {
    int32_t imageWidth = 0, imageHeight = 0, width = 0, height = 0;
};

} // namespace

PictureCache::PictureCache(std::filesystem::path folder, uint64_t key) : folder_(std::move(folder)), key_(key) {}

uint64_t PictureCache::programKey() { return engine::KeptFile::programKey(); }

std::filesystem::path PictureCache::fileFor(const std::string& name, float scale, int pad) const {
    return folder_ / (name + "@" + std::to_string(std::lround(scale * 10000)) + "+" + std::to_string(pad) + ".picture");
}

PaddedPicture PictureCache::paint(const SpriteCatalogue& sprites, int id, float scale, int pad) const {
    const SpriteInfo& info = sprites.at(id);
    if (key_ == 0 || info.width * scale * info.height * scale < kLeastPixels) return PaddedPicture::paint(sprites, id, scale, pad);
    const std::filesystem::path file = fileFor(info.name, scale, pad);
    std::vector<unsigned char> payload;
    const auto read = engine::KeptFile::read(file, kMagic, key_, payload);
    if (read == engine::KeptFile::Read::ok && payload.size() >= sizeof(Sizes)) {
        Sizes sizes;
        std::memcpy(&sizes, payload.data(), sizeof sizes);
        const std::size_t pixels = static_cast<std::size_t>(sizes.imageWidth) * static_cast<std::size_t>(sizes.imageHeight);
        if (sizes.imageWidth > 0 && sizes.imageHeight > 0 && payload.size() == sizeof sizes + pixels * 4) {
            PaddedPicture kept{Image(sizes.imageWidth, sizes.imageHeight), sizes.width, sizes.height};
            std::memcpy(kept.image.rgba.data(), payload.data() + sizeof sizes, pixels * 4);
            return kept;
        }
    }
    if (read != engine::KeptFile::Read::absent)
        engine::Log::line("render: the kept picture \"" + info.name + "\" is damaged; it is painted again");
    PaddedPicture painted = PaddedPicture::paint(sprites, id, scale, pad);
    const Sizes sizes{painted.image.width, painted.image.height, painted.width, painted.height};
    payload.resize(sizeof sizes + painted.image.rgba.size());
    std::memcpy(payload.data(), &sizes, sizeof sizes);
    std::memcpy(payload.data() + sizeof sizes, painted.image.rgba.data(), painted.image.rgba.size());
    if (!engine::KeptFile::write(file, kMagic, key_, payload.data(), payload.size()))
        engine::Log::line("render: cannot keep the picture \"" + info.name + "\" in " + folder_.string());
    return painted;
}

} // namespace render
