/*
 * Gives each picture a fresh canvas with round line joins and caps, hands it to the painter and
 * returns the result of saving. Backdrops take the same path, with a transform set first for the
 * phone so that one painter serves both sizes.
 */
#include "tools/assetgen/pictures/menu/MenuCanvas.h"

#include "tools/assetgen/art/Canvas.h"

#include <cctype>

namespace assetgen::menu {

namespace {

constexpr int kPhoneWidth = 568;
constexpr int kPhoneHeight = 320;
constexpr double kPhoneDesignWidth = 480;
constexpr double kPhoneMargin = 44;

} // namespace

bool paintPicture(int width, int height, const std::string& pngPath, const Painter& paint) {
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    paint(cr, Box{0, 0, double(width), double(height)});
    return canvas.savePng(pngPath);
}

bool paintBackdrop(const std::string& pngPath, BackdropPainter paint, bool phone) {
    const int width = phone ? kPhoneWidth : int(kDesignWidth);
    const int height = phone ? kPhoneHeight : int(kDesignHeight);
    return paintPicture(width, height, pngPath, [&](cairo_t* cr, const Box& /*bounds*/) {
        // The shift comes before the scale, so 44 counts in picture pixels. Design x 0 lands at 44
        // and 1024 at 524, which leaves about 94 design units visible beyond each side.
        if (phone) {
            cairo_translate(cr, kPhoneMargin, 0);
            cairo_scale(cr, kPhoneDesignWidth / kDesignWidth, kPhoneHeight / kDesignHeight);
        }
        paint(cr);
    });
}

int pictureNumber(const std::string& name, int fallback) {
    std::size_t end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1])) == 0) {
        --end;
    }
    std::size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(name[begin - 1])) != 0) {
        --begin;
    }
    // The limit of six digits keeps std::stoi from overflowing; longer runs give the fallback.
    if (begin == end || end - begin > 6) {
        return fallback;
    }
    return std::stoi(name.substr(begin, end - begin));
}

} // namespace assetgen::menu
