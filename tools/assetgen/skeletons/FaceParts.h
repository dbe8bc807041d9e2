// FaceParts: the face of a skeleton as swappable parts, shared by the pets and the girl: one eyes
// slot and one mouth slot on the head bone, with a region for every eye and mouth state, cut out
// of the head picture at fixed places; and the four looking-around animations.
#pragma once

#include "tools/assetgen/art/Box.h"
#include "tools/assetgen/art/PetArt.h"
#include "tools/assetgen/skeletons/RigBuilder.h"

#include <functional>
#include <string>

namespace assetgen {

struct FaceLayout {
    double headWidth;  // skeleton units
    double headHeight;
    Box eyesPart;      // where the eyes region sits in the head box (fractions)
    Box mouthPart;
    double centreX;    // the head centre in the head bone's space
    double centreY;
};

// Draw eyes / a mouth for a head drawn in the given box.
using EyesDrawer = std::function<void(cairo_t*, const Box& head, Eyes)>;
using MouthDrawer = std::function<void(cairo_t*, const Box& head, Mouth)>;

// Adds the "eyes" (setup "eyes_open") and "mouth" (setup "mouth_smile") slots on `bone`, with
// regions "eyes_<state>" and "mouth_<state>" for every state.
void addFaceSlots(RigBuilder& builder, const std::string& bone, const FaceLayout& layout, const EyesDrawer& drawEyes,
                  const MouthDrawer& drawMouth);

// "Left", "Right", "Up", "Down": the head tilts or shifts that way and the eyes follow, then back.
void addLookAround(RigBuilder& builder, const std::string& headBone, double tilt, double shift);

} // namespace assetgen
