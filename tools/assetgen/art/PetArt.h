// PetArt: the parts of the four pets (1 golden puppy, 2 grey-blue kitten, 3 pink bunny,
// 4 cream-and-brown panda) and of the girl, drawn upright into a box on a cairo context. The
// skeletons' atlases and the dress-up pictures (bodies, faces) are all drawn with these, so the
// pets look the same everywhere. Boxes are in cairo units (y down); every part fills its box.
#pragma once

#include "tools/assetgen/art/Box.h"

#include <cairo.h>

namespace assetgen {

enum class Eyes { Open, Closed, Happy, Sad, Dazed, LookLeft, LookRight, LookUp, LookDown };
enum class Mouth { Smile, Open, Chew, Sad, Flat, Yuck };

// Head shape with the pet's markings, muzzle, nose and cheeks, but no eyes or mouth.
void drawPetHeadBase(cairo_t* cr, int pet, const Box& head);
// Both eyes, placed where drawPetHeadBase leaves room for them in a head drawn in the same box.
void drawPetEyes(cairo_t* cr, int pet, const Box& head, Eyes eyes);
// The mouth, under the nose of a head drawn in the same box.
void drawPetMouth(cairo_t* cr, int pet, const Box& head, Mouth mouth);
// A whole friendly face: base, open eyes, smile.
void drawPetHead(cairo_t* cr, int pet, const Box& head);

// One ear standing on the bottom edge of the box (left ear; mirror for the right one).
void drawPetEar(cairo_t* cr, int pet, const Box& box);
// Torso with belly and, unless the legs are separate parts, both feet; the neck is at the top
// centre of the box.
void drawPetBody(cairo_t* cr, int pet, const Box& box, bool withFeet = true);
// One long leg hanging from the top centre of the box, its foot on the bottom edge.
void drawPetLeg(cairo_t* cr, int pet, const Box& box);
// One arm hanging from the top centre of the box, paw at the bottom.
void drawPetArm(cairo_t* cr, int pet, const Box& box);
// The tail, growing from the bottom-left corner of the box.
void drawPetTail(cairo_t* cr, int pet, const Box& box);

} // namespace assetgen
