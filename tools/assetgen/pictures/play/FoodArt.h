// FoodArt: the five party foods of the refreshments scene, each drawn to fill a box, shared by
// the pieces on the table and the pictures in the wish bubbles so a wish looks like its food.
#pragma once

#include "tools/assetgen/art/Box.h"

#include <cairo.h>

namespace assetgen {

// The kinds as the scene numbers them.
enum class Food { Cake = 1, Chocolate = 2, Cupcake = 3, Sandwich = 4, Candy = 5 };

// Draws the food upright inside `box`. A candy is a lollipop: a swirl on a stick as long as the
// box is tall.
void drawFood(cairo_t* cr, Food food, const Box& box);

} // namespace assetgen
