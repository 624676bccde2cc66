#pragma once

#include "platform/core/DesignSize.h"
#include "platform/core/DrawList.h"

namespace render {

struct Point {
    float x = 0, y = 0;
};

// Output pixels: origin at the top left, y down.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// Output pixels at the output's edges that the screen keeps for itself (a phone's notch, its
// rounded corners, the home bar): the design area stays clear of them.
struct Insets {
    float top = 0, right = 0, bottom = 0, left = 0;
};

// Letterboxes the design space into an output of any size, keeping its aspect: the design
// area is as large as fits inside the insets and centred there; the rest are bars (which a
// scene's backdrop covers). Renderers draw with it and input
// maps pointer positions back with it, so both agree on every pixel.
struct Viewport {
    int outputWidth = 0, outputHeight = 0;
    float scale = 0;              // output pixels per design unit
    float offsetX = 0, offsetY = 0;  // top-left pixel of the design area (whole pixels)

    static Viewport fit(int outputWidth, int outputHeight, Insets insets = {});

    Point toPixel(Point design) const;
    Point toDesign(Point pixel) const;
    // Mouse positions come in window coordinates, which HiDPI screens count in points, fewer
    // than the output's pixels; this maps them through the window's size.
    Point windowToDesign(Point window, int windowWidth, int windowHeight) const;
    PixelRect toPixels(const Box& box) const;
    // The design area in output pixels (everything outside it is a bar).
    PixelRect designArea() const;
    bool insideDesign(Point design) const;
};

} // namespace render
