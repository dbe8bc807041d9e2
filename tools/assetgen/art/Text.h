// Text: big friendly lettering for title pictures and for labels on the contact sheet, using a
// rounded font from the installed Debian font packages (through fontconfig).
#pragma once

#include "tools/assetgen/art/Box.h"
#include "tools/assetgen/art/Palette.h"

#include <cairo.h>

#include <string>

namespace assetgen {

// The rounded display family used for titles.
constexpr const char* kTitleFamily = "Comfortaa";

// Draws `text` centred in `box`, as large as fits, filled with a vertical gradient and a thick
// outline of `outline` pixels.
void drawTitle(cairo_t* cr, const std::string& text, const Box& box, Rgb top, Rgb bottom, double outline);

// Plain small text whose baseline starts at (x, y), cut to `maxWidth`.
void drawLabel(cairo_t* cr, const std::string& text, double x, double y, double size, Rgb colour, double maxWidth);

} // namespace assetgen
