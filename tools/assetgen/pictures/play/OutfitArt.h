// OutfitArt: the dress-up items (three dresses, three caps, three pairs of goggles), each drawn
// upright to fill a box, shared by the thumbnails on the panel and the pictures the pets wear,
// so a thumbnail shows exactly the item that lands on the pet.
//   dresses: 1 pink party dress with dots and a bow, 2 mint tutu with stars, 3 purple gown with hearts;
//   caps:    1 striped party cone, 2 golden crown, 3 bobble beanie;
//   goggles: 1 pink heart glasses, 2 yellow star glasses, 3 blue swim goggles.
#pragma once

#include "tools/assetgen/art/Box.h"

#include <cairo.h>

namespace assetgen {

// A dress whose shoulders are at the top of `box` and hem at the bottom.
void drawDress(cairo_t* cr, int item, const Box& box);
// A cap whose brim or band sits at 70 % of the box's height; the crown of the head goes under it.
void drawCap(cairo_t* cr, int item, const Box& box);
// Goggles whose lenses sit over two eyes at 29 % and 71 % of the box's width.
void drawGoggles(cairo_t* cr, int item, const Box& box);

} // namespace assetgen
