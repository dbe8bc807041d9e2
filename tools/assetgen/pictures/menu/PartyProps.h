// PartyProps: little party things drawn in several pictures (the hub's phase tiles, the cards and
// the stickers): a balloon, a cupcake, a glass of milk, a cookie, an envelope, a dress on a hanger,
// a cap and goggles. Each fills the box it is given.
#pragma once

#include "tools/assetgen/art/Box.h"
#include "tools/assetgen/art/Palette.h"

#include <cairo.h>

namespace assetgen::menu {

void balloon(cairo_t* cr, const Box& box, Rgb colour);
void cupcake(cairo_t* cr, const Box& box, Rgb frosting);
void milkGlass(cairo_t* cr, const Box& box);
void cookie(cairo_t* cr, const Box& box);
void envelope(cairo_t* cr, const Box& box, Rgb colour);
void dressOnHanger(cairo_t* cr, const Box& box, Rgb colour);
void cap(cairo_t* cr, const Box& box, Rgb colour);
void goggles(cairo_t* cr, const Box& box, Rgb colour);
void feather(cairo_t* cr, double cx, double cy, double length, double angle);

} // namespace assetgen::menu
