#pragma once
#include <cstdint>
#include <filesystem>

#include "platform/render/PaddedPicture.h"

namespace render {

// Large sprite pictures (a scene's background) kept on disk between runs at the scale they were
// painted at, so a window's first frame reads them back instead of painting them again. Keyed by
// the program that painted them (any rebuild paints anew); a file that does not check is one log
// line and the picture is painted again.
class PictureCache {
public:
    // Pictures with fewer pixels than this paint faster than a file opens.
    static constexpr int kLeastPixels = 256 * 256;

    explicit PictureCache(std::filesystem::path folder, uint64_t key = programKey());

    // The picture of sprite `id` at `scale`, read back or painted (and kept when large).
    PaddedPicture paint(const SpriteCatalogue& sprites, int id, float scale, int pad) const;

    static uint64_t programKey();

private:
    std::filesystem::path fileFor(const std::string& name, float scale, int pad) const;

    std::filesystem::path folder_;
    uint64_t key_;
};

} // namespace render
