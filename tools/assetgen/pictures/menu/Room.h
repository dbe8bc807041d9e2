// Room: the pieces of the warm night-time bedroom that the menu pictures share (wall, floor, rug,
// window on a starry sky, curtains, a string of party flags), so that the title screen, the hub,
// the story room and the card table look like one house. Drawing only; no files.
#pragma once

#include "tools/assetgen/art/Box.h"
#include "tools/assetgen/art/Palette.h"

#include <cairo.h>

#include <cstdint>

namespace assetgen::menu {

// The wall of a backdrop, from its top down to `floorY` (top-down design y), with a soft lamp-lit
// gradient, a faint pattern of little stars and dots, and a skirting board at the bottom.
void nightWall(cairo_t* cr, double floorY, uint64_t seed);
// Wooden floor planks from `floorY` to the bottom of the design.
void woodFloor(cairo_t* cr, double floorY);
// An oval rug with a scalloped border.
void rug(cairo_t* cr, const Box& box, Rgb colour);

// A crescent moon: a disc of radius r at (cx, cy) with a bite taken out of its upper right.
void crescentMoon(cairo_t* cr, double cx, double cy, double r, Rgb colour);
// A night sky with twinkling stars and, unless `withMoon` is false, a crescent moon, filling
// `box` (no frame).
void starrySky(cairo_t* cr, const Box& box, uint64_t seed, bool withMoon = true);
// A window: wooden frame, cross bars and sill around a starry sky.
void nightWindow(cairo_t* cr, const Box& box, uint64_t seed);
// A curtain hanging from the top of `box`, tied back toward its outer side (the left for the
// left curtain), in soft folds.
void curtain(cairo_t* cr, const Box& box, bool left, Rgb colour);
// A string of little flags sagging between two points (top-down coordinates).
void bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double flagSize);
// A fluffy round pillow with a stitched border.
void pillow(cairo_t* cr, const Box& box, Rgb colour);

} // namespace assetgen::menu
