#include "content/art/AppIconArt.h"

#include "content/art/ArtKit.h"
#include "content/art/SpinnerArt.h"

namespace content::art {
namespace {

// Design units of the icon's square; the painter scales them to the pixels asked for.
constexpr float kIconUnits = 128;
// A level far enough up the ladder to show gems and gloss.
constexpr int kIconSpinnerLevel = 9;

} // namespace

render::Image paintAppIcon(int pixels) {
    render::Image image(pixels, pixels);
    Painter p(image, static_cast<float>(pixels) / kIconUnits);
    // The tile leaves a margin for its shadow, as desktop icon sets do.
    const float inset = 6, side = kIconUnits - 2 * inset;
    Path tile;
    tile.addRoundedRect(inset, inset, side, side, 26);
    p.shadow(tile, Color::hex(0x0b1a3a, 0.45f), 4, {0, 2});
    p.fill(tile, vertical(inset, inset + side, Color::hex(0x5cc8ff), Color::hex(0x2456c8)));
    p.strokeRoundedRect(inset + 1.5f, inset + 1.5f, side - 3, side - 3, 24.5f, 2, Color::hex(0xffffff, 0.35f));
    p.highlight(tile, {kIconUnits / 2, inset + side * 0.2f}, side * 0.48f, side * 0.26f, 0.35f);
    p.save();
    const float spinner = side * 0.86f;
    p.translate((kIconUnits - spinner) / 2, (kIconUnits - spinner) / 2 + 1);
    p.scale(spinner / kSpinnerSize);
    drawSpinner(p, kIconSpinnerLevel);
    p.restore();
    return image;
}

} // namespace content::art
