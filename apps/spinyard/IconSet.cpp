/*
 * Paints the app icon at each listed size into a hicolor folder tree of PNG files, then reads the
 * last one back and wraps it in an SVG for the scalable folder. The sizes must stay in ascending
 * order, since the last one written is the one wrapped. The first failure ends the run and leaves
 * the files already written in place.
 */
#include "IconSet.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "content/art/AppIconArt.h"
#include "platform/render/PngWriter.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::string base64(std::string_view bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        // Missing bytes count as zero. The cast stops a byte of 0x80 or more from being
        // sign-extended over the rest of the group where char is signed.
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < n ? static_cast<uint8_t>(bytes[i + k]) : 0u);
        // n bytes fill n + 1 digits and the rest is padding: the single byte "M" (77) gives the
        // values 19 and 16, so "TQ==".
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

bool fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

} // namespace

std::string IconSet::svgWrapping(std::string_view pngBytes, int pixels) {
    const std::string side = std::to_string(pixels);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" + side + "\" viewBox=\"0 0 " +
           side + " " + side + "\">\n  <image width=\"" + side + "\" height=\"" + side +
           "\" href=\"data:image/png;base64," + base64(pngBytes) + "\"/>\n</svg>\n";
}

bool IconSet::write(const fs::path& folder, std::string_view appId, std::string* error) {
    const std::string fileName(appId);
    fs::path largest;
    for (const int size : kSizes) {
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        const fs::path dir = folder / "hicolor" / square / "apps";
        std::error_code made;
        fs::create_directories(dir, made);
        if (made) return fail(error, "cannot make " + dir.string() + ": " + made.message());
        largest = dir / (fileName + ".png");
        if (!render::writePng(largest, content::art::paintAppIcon(size), error)) return false;
    }
    // A file that cannot be opened yields no bytes, so the one emptiness check covers that case
    // too.
    std::ifstream png(largest, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(png), std::istreambuf_iterator<char>()};
    if (bytes.empty()) return fail(error, "cannot read back " + largest.string());
    const fs::path scalable = folder / "hicolor" / "scalable" / "apps";
    std::error_code made;
    // A failure here is not tested on its own: the stream below then cannot open, and the check
    // after the flush reports it.
    fs::create_directories(scalable, made);
    std::ofstream svg(scalable / (fileName + ".svg"), std::ios::binary | std::ios::trunc);
    svg << svgWrapping(bytes, kSizes.back());
    // Flushing pushes out the buffered text, so a failed write shows before success is returned.
    if (!svg.flush()) return fail(error, "cannot write " + (scalable / (fileName + ".svg")).string());
    return true;
}

} // namespace app
