// PetRig: where each pet's parts sit, in skeleton units (y up, origin at the skeleton's root).
// The plain and the dress-up skeletons are built from it, and so are the dress-up body and face
// pictures, so that a face picture riding on the face bone lands on the skeleton's neck and the
// game's cap and goggles positions (in the face picture's own frame) land on the head.
//
// The face picture is drawn turned: the game rotates it by minus the face bone's rotation, so the
// head inside it is drawn rotated by that angle and stands upright on screen.
#pragma once

#include "tools/assetgen/art/Box.h"

#include <cairo.h>

namespace assetgen {

struct RigPoint {
    double x = 0;
    double y = 0;
};

struct PetRig {
    const char* faceBone;      // "Face", "Blt" or "fcae"
    RigPoint headCentre;       // skeleton units
    double headWidth;
    double headHeight;
    RigPoint bodyCentre;       // torso and legs
    double bodyWidth;
    double bodyHeight;
    double bodyUnitsPerPixel;  // the dress-up scenes draw the body picture at this many units per pixel
    double earWidth;
    double earHeight;
    RigPoint earRoot;          // right ear's root relative to the head centre (left one mirrored)
    double earTilt;            // degrees, outward, of the right ear (left one mirrored)
    bool earsHang;             // the puppy's ears hang down from their root
    // The dress-up face picture (pixels = skeleton units), in its own frame: origin bottom-left, y up.
    int facePictureWidth;
    int facePictureHeight;
    RigPoint faceHeadCentre;   // where the head's centre is drawn in the face picture
    double faceBoneRotation;   // local rotation of the face bone, degrees counter-clockwise
    RigPoint faceAnchor;       // the anchor point the game gives the face picture (fractions)
    // The dress-up skeleton's body and face bones stand this many units right of the plain rig's, and
    // the torso this many pixels right of the body picture's centre, where the dress-up scenes' body
    // and dress points and the flights of the cap and goggles put the pet.
    double dressUpShiftX;
    double torsoShiftX;
};

// Pets 1 to 4; other numbers give pet 1.
[[nodiscard]] const PetRig& petRig(int pet);

// The face bone's position in skeleton space: where the face picture's anchor must sit so the
// head it carries lands on headCentre.
[[nodiscard]] RigPoint faceBonePosition(int pet);

// Size in pixels of the dress-up body picture, and where its torso is drawn (y down).
[[nodiscard]] int bodyPictureWidth(int pet);
[[nodiscard]] int bodyPictureHeight(int pet);
[[nodiscard]] Box torsoBox(int pet);

// Draw the dress-up pictures on canvases of the sizes above.
void drawDressUpFacePicture(cairo_t* cr, int pet);
void drawDressUpBodyPicture(cairo_t* cr, int pet);

} // namespace assetgen
