#include "platform/render/Snapshot.h"

#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/PngWriter.h"

namespace render {

Snapshot::Snapshot(FontLibrary& fonts, const SpriteCatalogue& sprites, int width, int height) {
    // A software renderer on a surface needs no video driver, so shots work with no display.
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface_) software_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!software_) {
        engine::Log::line(std::string("render: cannot make a software renderer for shots: ") + SDL_GetError());
        return;
    }
    renderer_ = std::make_unique<SdlRenderer>(software_.get(), fonts, sprites);
    renderer_->setOutputFormat(surface_->format->format);
}

Snapshot::~Snapshot() = default;

std::optional<Image> Snapshot::render(const DrawList& list) {
    if (!renderer_ || !renderer_->draw(list)) return std::nullopt;
    SDL_RenderFlush(software_.get());
    if (SDL_MUSTLOCK(surface_.get()) && SDL_LockSurface(surface_.get()) != 0) {
        if (!reportedRead_) engine::Log::line(std::string("render: cannot read the shot: ") + SDL_GetError());
        reportedRead_ = true;
        return std::nullopt;
    }
    Image image(surface_->w, surface_->h);
    const auto rowBytes = static_cast<std::size_t>(surface_->w) * 4;
    const auto* pixels = static_cast<const unsigned char*>(surface_->pixels);
    for (int y = 0; y < surface_->h; ++y)
        std::memcpy(image.pixel(0, y), pixels + static_cast<std::size_t>(y) * surface_->pitch, rowBytes);
    if (SDL_MUSTLOCK(surface_.get())) SDL_UnlockSurface(surface_.get());
    return image;
}

bool Snapshot::writePng(const DrawList& list, const std::filesystem::path& file, std::string* error) {
    const std::optional<Image> image = render(list);
    if (!image) {
        if (error) *error = "the shot could not be drawn";
        return false;
    }
    return render::writePng(file, *image, error);
}

} // namespace render
