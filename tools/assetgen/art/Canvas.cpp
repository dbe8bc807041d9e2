/*
 * Owns a cairo image surface and its context, and turns the finished picture into PNG bytes in
 * memory. savePng passes those bytes to writeFileIfChanged, so encoding comes before the file is
 * touched. An empty byte vector is the signal for a failed encode.
 */
#include "tools/assetgen/art/Canvas.h"

#include "tools/assetgen/FileWriter.h"

#include <algorithm>
#include <iostream>

namespace assetgen {

namespace {

// Cairo may call this several times for one image, so it appends; the closure must point to the
// byte vector.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

// Sizes below 1 are raised to 1. The surface is declared before the context, so it is created
// first and released last.
Canvas::Canvas(int width, int height)
    : width_(std::max(1, width))
    , height_(std::max(1, height))
    , surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_))
    , context_(cairo_create(surface_.get()))
{
    cairo_set_line_join(cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr(), CAIRO_LINE_CAP_ROUND);
}

std::vector<uint8_t> Canvas::pngBytes() const
{
    cairo_surface_flush(surface_.get());
    std::vector<uint8_t> bytes;
    if (cairo_surface_write_to_png_stream(surface_.get(), appendBytes, &bytes) != CAIRO_STATUS_SUCCESS) {
        // Drops a half-written image, so callers can rely on empty meaning failure.
        bytes.clear();
    }
    return bytes;
}

bool Canvas::savePng(const std::string& path) const
{
    const auto bytes = pngBytes();
    if (bytes.empty()) {
        std::cerr << "assetgen: cannot encode " << path << "\n";
        return false;
    }
    return writeFileIfChanged(path, bytes);
}

} // namespace assetgen
