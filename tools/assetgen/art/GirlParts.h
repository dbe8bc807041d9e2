// GirlParts: the girl of the story, part by part, so that the title picture and her skeleton are
// one character: the same hair with its two bunches and heart bows, the same round face, big eyes
// and rosy cheeks, the lilac nightdress with stars and a ruffled hem, rounded arms with hands, and
// bunny slippers. Each part is drawn into its box; the box keeps the aspect of the part's `k...Box`
// (its extent in the title picture's units), so the same geometry serves any size.
#pragma once

#include "tools/assetgen/art/Box.h"
#include "tools/assetgen/art/PetArt.h"

#include <cairo.h>

namespace assetgen::girl {

// Extents in the title picture's units. Head parts are about the head's centre; the body about
// the middle of the neck line, y down; an arm about its shoulder; a leg about its hip joint.
constexpr Box kHeadBox{-80, -74, 160, 156};  // face and fringe
constexpr Box kHairBox{-131, -92, 262, 182}; // the hair behind the face, bunches and bows
constexpr Box kBodyBox{-127, -22, 254, 306}; // neck, nightdress, collar and hem
constexpr Box kArmBox{-28, -20, 56, 168};    // puffed sleeve, arm and hand, hanging down
constexpr Box kLegBox{-48, -4, 80, 106};     // leg and bunny slipper, toes to the left

// Where the eyes and the mouth sit in the head box (fractions), for cutting them out as parts.
constexpr Box kEyesPart{0.1875, 0.3718, 0.625, 0.359};
constexpr Box kMouthPart{0.3375, 0.7308, 0.325, 0.2436};

void drawHead(cairo_t* cr, const Box& head); // face, cheeks and fringe, without eyes or mouth
void drawEyes(cairo_t* cr, const Box& head, Eyes eyes);
void drawMouth(cairo_t* cr, const Box& head, Mouth mouth);
void drawHairBack(cairo_t* cr, const Box& box);
void drawBody(cairo_t* cr, const Box& box);
void drawArm(cairo_t* cr, const Box& box); // the left arm; its thumb on the body's side (right)
void drawLeg(cairo_t* cr, const Box& box); // the left leg

} // namespace assetgen::girl
