// MenuCanvas: the small plumbing every menu picture shares: paint a picture of a given size and
// save it, paint a full-screen backdrop for the tablet (1024 x 768) or the phone (568 x 320), and
// read the number out of a numbered picture name ("card_sticker_12.png" is 12).
#pragma once

#include "tools/assetgen/art/Box.h"

#include <cairo.h>

#include <functional>
#include <string>

namespace assetgen::menu {

// Design size of the tablet layout, which every backdrop is drawn in.
constexpr double kDesignWidth = 1024;
constexpr double kDesignHeight = 768;
// A backdrop paints a little past the design width on both sides (kBackdropBleed design units),
// so the phone picture, which is wider than the scaled design, has wall and floor at its edges.
constexpr double kBackdropBleed = 100;

using Painter = std::function<void(cairo_t* cr, const Box& bounds)>;
// Paints the design space: x from -kBackdropBleed to kDesignWidth + kBackdropBleed, y 0 (top) to
// kDesignHeight, top-left origin like cairo.
using BackdropPainter = void (*)(cairo_t* cr);

// Paints a width x height picture through `paint` (bounds = the whole canvas) and saves it.
[[nodiscard]] bool paintPicture(int width, int height, const std::string& pngPath, const Painter& paint);

// The tablet backdrop at 1024 x 768, or the phone one at 568 x 320: the design scaled to the
// 480 x 320 phone design size and shifted by the 44-point phone margin, as the scenes show it.
[[nodiscard]] bool paintBackdrop(const std::string& pngPath, BackdropPainter paint, bool phone);

// The last run of digits in `name`, or `fallback` when it has none.
[[nodiscard]] int pictureNumber(const std::string& name, int fallback = 1);

// Converts a y measured upward from the bottom of the design (the scenes' convention) to the
// top-down y of a backdrop.
[[nodiscard]] constexpr double fromBottom(double designY) {
    return kDesignHeight - designY;
}

} // namespace assetgen::menu
