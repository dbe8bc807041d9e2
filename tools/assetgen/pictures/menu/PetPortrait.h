// PetPortrait: a pet's head with its ears, as the skeletons wear them, fitted into a box; for the
// pictures that show a pet's face on its own (a card design, stickers).
#pragma once

#include "tools/assetgen/art/Box.h"

#include <cairo.h>

namespace assetgen::menu {

// Draws pet 1 to 4's head and ears as large as fits, centred in `box`.
void drawPetPortrait(cairo_t* cr, int pet, const Box& box);

} // namespace assetgen::menu
