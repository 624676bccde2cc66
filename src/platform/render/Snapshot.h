#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/DrawList.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Image.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/Viewport.h"

namespace render {

// Draws draw lists with SDL's software renderer into memory: shots of a headless run, with
// no display. The drawing code is the window's, so the pixels are the window's.
class Snapshot {
public:
    // The output defaults to the design size; other sizes are letterboxed as a window would be.
    explicit Snapshot(FontLibrary& fonts, const SpriteCatalogue& sprites,
                      int width = static_cast<int>(kDesignWidth), int height = static_cast<int>(kDesignHeight));
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    // False when SDL could not make the surface or renderer (logged once at construction).
    bool ready() const { return renderer_ != nullptr; }

    // The list drawn on a fresh output; nothing when SDL fails (logged once).
    std::optional<Image> render(const DrawList& list);
    // render() written as a PNG; false with the reason in `error`.
    bool writePng(const DrawList& list, const std::filesystem::path& file, std::string* error = nullptr);

    SdlRenderer* renderer() { return renderer_.get(); }

private:
    SurfacePtr surface_;
    RendererPtr software_;
    std::unique_ptr<SdlRenderer> renderer_;
    bool reportedRead_ = false;
};

} // namespace render
