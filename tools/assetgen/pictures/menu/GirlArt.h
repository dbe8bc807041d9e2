// GirlArt: the girl of the title screen, standing, in her lilac nightdress and bunny slippers,
// waving with one hand while her other arm reaches across to hug the pet in front of her; and that
// hugging hand on its own, which the title screen lays over the pet.
#pragma once

#include <cairo.h>

namespace assetgen::menu {

// Size of the girl's picture, and where her hugging hand belongs in it (the hand picture's centre).
constexpr double kGirlWidth = 280;
constexpr double kGirlHeight = 540;
constexpr double kGirlHandX = 137;
constexpr double kGirlHandY = 266;

// Draws the girl in a kGirlWidth x kGirlHeight area at the origin.
void drawGirl(cairo_t* cr);

// Size of the hugging hand's picture; drawn at the origin, its cuff to the upper left.
constexpr double kHandWidth = 110;
constexpr double kHandHeight = 90;
void drawGirlHand(cairo_t* cr);

} // namespace assetgen::menu
