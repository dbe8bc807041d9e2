/*
 * Builds two kinds of pet rig from the measurements in PetRig: a plain one with body pictures and
 * a face of swappable parts, and a dress-up one that has pictures only for ears and arms, around a
 * bare face bone. Both use addEars, addArms and addLimbMoves, then add keys for their own bones.
 * Order matters: a parent bone is made before the limbs that hang on it, and a copied animation
 * carries the keys its source has by then. The drawing lambdas capture the pet number by value, so
 * they do not depend on the locals of the function that made them.
 */
#include "tools/assetgen/skeletons/PetSkeletons.h"

#include "tools/assetgen/art/PetArt.h"
#include "tools/assetgen/art/PetRig.h"
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/skeletons/FaceParts.h"
#include "tools/assetgen/skeletons/RigBuilder.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
// The plain pets are shown at most at 0.6 of their size, the dress-up ones at full size.
constexpr double kPlainPixelsPerUnit = 0.6;
constexpr double kDressUpPixelsPerUnit = 1.0;

// Where the eyes and mouth regions sit in the head picture (fractions of the head box).
constexpr Box kEyesPart{0.08, 0.26, 0.84, 0.5};
constexpr Box kMouthPart{0.24, 0.58, 0.52, 0.34};

struct Limbs {
    double armWidth, armLength, shoulderX, shoulderY;
};

Limbs limbsOf(const PetRig& rig)
{
    // The values follow the member order of Limbs. A body of 200 by 200 gives arms of 48 by 100,
    // with shoulders 72 to the side and 52 above the body's centre.
    return {rig.bodyWidth * 0.24, rig.bodyHeight * 0.5, rig.bodyWidth * 0.36, rig.bodyHeight * 0.26};
}

// Ear parts, shared by both skeletons: `earParent` carries the ears; (ox, oy) is the head
// centre in that bone's space and `turn` that bone's world rotation.
void addEars(RigBuilder& b, int pet, const PetRig& rig, const std::string& earParent, double ox, double oy, double turn)
{
    b.region("ear", rig.earWidth, rig.earHeight, [pet](cairo_t* cr, const Box& box) { drawPetEar(cr, pet, box); });
    // The ear root is given in world directions, so it is turned back by the parent's rotation.
    // With turn 90, a root 10 above the head centre becomes (10, 0) in the parent's space, which
    // the parent's own turn brings back to 10 above. (ox, oy) is in that space already and is only
    // added.
    const double r = -turn * kRadiansPerDegree;
    for (const double side : {-1.0, 1.0}) {
        const std::string name = side < 0 ? "earL" : "earR";
        const double wx = side * rig.earRoot.x;
        const double wy = rig.earRoot.y;
        // A positive earTilt leans both kinds of ear outwards. The sign differs because a hanging
        // ear's tip points down, so the same turn moves it the other way.
        const double tilt = rig.earsHang ? side * rig.earTilt : -side * rig.earTilt;
        // Subtracting turn from the angle cancels the parent's rotation, leaving the ear at
        // exactly tilt in the world.
        b.bone(name, earParent, ox + wx * std::cos(r) - wy * std::sin(r), oy + wx * std::sin(r) + wy * std::cos(r),
               tilt - turn);
        b.slot(name, name, "ear");
        // The joint lies a tenth of the height inside the picture's root end: an upright ear 100
        // tall has its centre 40 above the joint and reaches from -10 to 90.
        const double along = rig.earsHang ? -rig.earHeight * 0.4 : rig.earHeight * 0.4;
        // Both ears use one region, mirrored for the right side by the -1.
        b.attach(name, "ear", 0, along, 0, side < 0 ? 1 : -1);
    }
}

void addArms(RigBuilder& b, int pet, const PetRig& rig)
{
    const Limbs limbs = limbsOf(rig);
    b.region("arm", limbs.armWidth, limbs.armLength, [pet](cairo_t* cr, const Box& box) { drawPetArm(cr, pet, box); });
    for (const double side : {-1.0, 1.0}) {
        const std::string name = side < 0 ? "armL" : "armR";
        b.bone(name, "body", side * limbs.shoulderX, limbs.shoulderY);
        b.slot(name, name, "arm");
        // The arm hangs from near its top end: with length 100 the picture reaches from 8 above
        // the shoulder to 92 below it, so it turns about the shoulder.
        b.attach(name, "arm", 0, -limbs.armLength * 0.42, 0, side < 0 ? 1 : -1);
    }
}

// Moves shared by both skeletons, on the arms and ears.
void addLimbMoves(RigBuilder& b)
{
    // Left and right keys are mirror images, so their signs are opposite; keep them paired when
    // tuning. The exception is the arms in Happy_Eb, where only the left one waves.
    b.rotate("Idle", "armL", {{0, 0}, {1, -5}, {2, 0}});
    b.rotate("Idle", "armR", {{0, 0}, {1, 5}, {2, 0}});
    b.rotate("Idle", "earL", {{0, 0}, {1, 4}, {2, 0}});
    b.rotate("Idle", "earR", {{0, 0}, {1, -4}, {2, 0}});
    b.rotate("Happy", "armL", {{0, 0}, {0.2, -150}, {0.4, -115}, {0.6, -150}, {0.8, -115}, {1.0, -150}, {1.2, 0}});
    b.rotate("Happy", "armR", {{0, 0}, {0.2, 150}, {0.4, 115}, {0.6, 150}, {0.8, 115}, {1.0, 150}, {1.2, 0}});
    b.rotate("Happy", "earL", {{0, 0}, {0.3, 14}, {0.6, -6}, {0.9, 14}, {1.2, 0}});
    b.rotate("Happy", "earR", {{0, 0}, {0.3, -14}, {0.6, 6}, {0.9, -14}, {1.2, 0}});
    b.rotate("Happy_Eb", "armL", {{0, 0}, {0.3, -140}, {0.6, -100}, {0.9, -140}, {1.2, 0}});
    b.rotate("Happy_Eb", "armR", {{0, 0}, {0.6, 20}, {1.2, 0}});
    b.rotate("Happy_Eb", "earL", {{0, 0}, {0.4, 10}, {0.8, -4}, {1.2, 0}});
    b.rotate("Happy_Eb", "earR", {{0, 0}, {0.4, -10}, {0.8, 4}, {1.2, 0}});
    // At this point Idle has only arm and ear keys, so that is all the copy carries. Keys a rig
    // gives Idle later do not reach Idle_Eb by themselves.
    b.copyAnimation("Idle", "Idle_Eb");
    b.rotate("Idle_Eb", "earL", {{0, 0}, {0.5, 10}, {0.6, 0}, {0.7, 10}, {0.8, 0}, {2, 0}});
}

void drawDazeStars(cairo_t* cr, const Box& box)
{
    const double r = box.h * 0.4;
    const std::array<Rgb, 3> colours = {palette::lampYellow, palette::candyPink, palette::candySky};
    for (int i = 0; i < 3; ++i) {
        // The stars sit at 0.17, 0.5 and 0.83 of the width. y grows downwards here, so the
        // negative offset lifts the middle one above its neighbours.
        star(cr, box.x + box.w * (0.17 + 0.33 * i), box.cy() + (i == 1 ? -r * 0.3 : r * 0.2), r,
             soft(colours[static_cast<std::size_t>(i)], std::max(2.0, r * 0.15), true));
    }
}

// Expressions of a plain pet; the face changes through the eyes and mouth slots.
void addPlainExpressions(RigBuilder& b)
{
    addLimbMoves(b);
    // Idle: breathing, a slow head sway, a wagging tail.
    b.scale("Idle", "body", {{0, 1, 1}, {1, 1.02, 1.03}, {2, 1, 1}});
    b.rotate("Idle", "head", {{0, 0}, {1, 3}, {2, 0}});
    b.rotate("Idle", "tail", {{0, 0}, {0.5, 12}, {1, 0}, {1.5, 12}, {2, 0}});
    b.show("Idle", "eyes", {{0, "eyes_open"}});
    b.show("Idle", "mouth", {{0, "mouth_smile"}});
    // Both copies have to wait until here, when Idle has its body, head, tail and face keys too.
    b.copyAnimation("Idle", "idle");
    // Repeats the copy from addLimbMoves, which was made before those keys existed; the ear twitch
    // is then given again on top of it.
    b.copyAnimation("Idle", "Idle_Eb");
    b.rotate("Idle_Eb", "earL", {{0, 0}, {0.5, 10}, {0.6, 0}, {0.7, 10}, {0.8, 0}, {2, 0}});
    b.show("Idle_Eb", "eyes", {{0, "eyes_open"}, {0.9, "eyes_closed"}, {1.05, "eyes_open"}, {1.7, "eyes_closed"},
                               {1.82, "eyes_open"}});

    // Happy: bouncing with both arms waving, beaming.
    b.translate("Happy", "body", {{0, 0, 0}, {0.3, 0, 28}, {0.6, 0, 0}, {0.9, 0, 28}, {1.2, 0, 0}});
    // Width and height change in opposite directions: stretched at 0.15 and 0.75 on the way up,
    // squashed at 0.6 when the body is back down between the two hops. These times belong to the
    // translate keys above.
    b.scale("Happy", "body", {{0, 1, 1}, {0.15, 0.96, 1.05}, {0.6, 1.06, 0.94}, {0.75, 0.96, 1.05}, {1.2, 1, 1}});
    b.rotate("Happy", "head", {{0, 0}, {0.3, 6}, {0.6, -6}, {0.9, 6}, {1.2, 0}});
    b.rotate("Happy", "tail", {{0, 0}, {0.15, 25}, {0.3, -10}, {0.45, 25}, {0.6, -10}, {0.75, 25}, {1.2, 0}});
    b.show("Happy", "eyes", {{0, "eyes_happy"}});
    b.show("Happy", "mouth", {{0, "mouth_open"}});
    // Happy_Eb / Happy_EB: a smaller hop and a wave, eyes open with a blink.
    b.translate("Happy_Eb", "body", {{0, 0, 0}, {0.3, 0, 16}, {0.6, 0, 0}, {1.2, 0, 0}});
    b.rotate("Happy_Eb", "head", {{0, 0}, {0.4, -8}, {0.8, 4}, {1.2, 0}});
    b.rotate("Happy_Eb", "tail", {{0, 0}, {0.2, 20}, {0.4, -10}, {0.6, 20}, {0.8, -10}, {1.2, 0}});
    b.show("Happy_Eb", "eyes", {{0, "eyes_open"}, {0.5, "eyes_closed"}, {0.65, "eyes_happy"}, {1.0, "eyes_open"}});
    b.show("Happy_Eb", "mouth", {{0, "mouth_smile"}, {0.3, "mouth_open"}, {0.9, "mouth_smile"}});
    // Made after all the keys of Happy_Eb, so that both spellings play the same moves.
    b.copyAnimation("Happy_Eb", "Happy_EB");

    addLookAround(b, "head", 10, 10);

    // Sad: the head droops, the ears fall, a tear.
    b.rotate("Sad_Idle", "head", {{0, 0}, {0.6, -7}, {1.4, -5}, {2, -7}});
    // The droop is held from 0.6 to the end, and so are the ears, arms, tail and body; nothing
    // returns to zero as it does in Happy.
    b.translate("Sad_Idle", "head", {{0, 0, 0}, {0.6, 0, -12}, {2, 0, -12}});
    b.rotate("Sad_Idle", "earL", {{0, 0}, {0.6, 22}, {2, 22}});
    b.rotate("Sad_Idle", "earR", {{0, 0}, {0.6, -22}, {2, -22}});
    b.rotate("Sad_Idle", "armL", {{0, 0}, {0.6, 12}, {2, 12}});
    b.rotate("Sad_Idle", "armR", {{0, 0}, {0.6, -12}, {2, -12}});
    b.rotate("Sad_Idle", "tail", {{0, 0}, {0.6, -20}, {2, -20}});
    b.scale("Sad_Idle", "body", {{0, 1, 1}, {0.6, 1.02, 0.96}, {2, 1.02, 0.96}});
    b.show("Sad_Idle", "eyes", {{0, "eyes_sad"}});
    b.show("Sad_Idle", "mouth", {{0, "mouth_sad"}});
    // Takes over the whole sad pose; only the eyes differ, with a blink from 1.0 to 1.2.
    b.copyAnimation("Sad_Idle", "Sad_Idle_Eb");
    b.show("Sad_Idle_Eb", "eyes", {{0, "eyes_sad"}, {1.0, "eyes_closed"}, {1.2, "eyes_sad"}});

    // Eat: a paw to the mouth, chewing.
    b.rotate("Eat", "armR", {{0, 0}, {0.25, -125}, {1.3, -125}, {1.6, 0}});
    b.rotate("Eat", "head", {{0, 0}, {0.3, 4}, {0.5, -2}, {0.7, 4}, {0.9, -2}, {1.1, 4}, {1.6, 0}});
    // Shares its times with the head turn and the mouth: the head is down at 0.3, 0.7 and 1.1,
    // when the mouth chews, and up at 0.5 and 0.9, when it opens.
    b.translate("Eat", "head", {{0, 0, 0}, {0.3, 0, -5}, {0.5, 0, 2}, {0.7, 0, -5}, {0.9, 0, 2}, {1.1, 0, -5}, {1.6, 0, 0}});
    b.show("Eat", "eyes", {{0, "eyes_happy"}, {1.6, "eyes_open"}});
    b.show("Eat", "mouth", {{0, "mouth_open"}, {0.3, "mouth_chew"}, {0.5, "mouth_open"}, {0.7, "mouth_chew"},
                            {0.9, "mouth_open"}, {1.1, "mouth_chew"}, {1.6, "mouth_smile"}});

    // Pillow fight: knocked dizzy, stars circling.
    b.rotate("Pillow_Fight", "head", {{0, 0}, {0.1, 16}, {0.3, -14}, {0.5, 12}, {0.7, -10}, {0.9, 7}, {1.1, -4}, {1.5, 0}});
    // The body has recovered by 0.5, while the head goes on swinging by less and less until 1.5,
    // when the face goes back to normal.
    b.scale("Pillow_Fight", "body", {{0, 1, 1}, {0.1, 1.12, 0.86}, {0.3, 0.95, 1.05}, {0.5, 1, 1}});
    b.rotate("Pillow_Fight", "armL", {{0, 0}, {0.1, -60}, {0.5, -30}, {1.5, 0}});
    b.rotate("Pillow_Fight", "armR", {{0, 0}, {0.1, 60}, {0.5, 30}, {1.5, 0}});
    b.rotate("Pillow_Fight", "stars", {{0, 0}, {0.4, 20}, {0.8, -20}, {1.2, 20}, {1.5, 0}});
    b.translate("Pillow_Fight", "stars", {{0, 0, 0}, {0.4, 12, 4}, {0.8, -12, 4}, {1.2, 12, 4}, {1.5, 0, 0}});
    b.show("Pillow_Fight", "eyes", {{0, "eyes_dazed"}, {1.5, "eyes_open"}});
    b.show("Pillow_Fight", "mouth", {{0, "mouth_yuck"}, {1.5, "mouth_smile"}});
    b.show("Pillow_Fight", "stars", {{0, "stars"}, {1.5, ""}});
}

} // namespace

Rig plainPetRig(int pet)
{
    const PetRig& rig = petRig(pet);
    RigBuilder b(kPlainPixelsPerUnit);
    // The head turns about a joint near its lower edge, not its middle. The head picture reaches
    // 0.5 of its height below its centre, so the joint lies 0.08 of the height inside it. Adding
    // headUp gives the head centre again, so both lines need the same 0.42.
    const double neckY = rig.headCentre.y - rig.headHeight * 0.42;
    const double headUp = rig.headHeight * 0.42; // head centre above the neck

    b.bone("root", "", 0, 0);
    b.bone("body", "root", rig.bodyCentre.x, rig.bodyCentre.y);
    b.bone("tail", "body", rig.bodyWidth * 0.28, -rig.bodyHeight * 0.28);
    // Bones are placed relative to their parent, so the body centre is subtracted from the world
    // position.
    b.bone("head", "body", rig.headCentre.x - rig.bodyCentre.x, neckY - rig.bodyCentre.y);
    // The head's top edge is half its height above its centre, so the stars' centre is 0.05 of the
    // height above that edge.
    b.bone("stars", "head", 0, headUp + rig.headHeight * 0.55);

    const double tailSide = rig.bodyWidth * 0.5;
    b.region("tail", tailSide, tailSide, [pet](cairo_t* cr, const Box& box) { drawPetTail(cr, pet, box); });
    b.slot("tail", "tail", "tail");
    // Puts the joint a tenth of the side in from the picture's lower left corner, so the tail wags
    // about its root.
    b.attach("tail", "tail", tailSide * 0.4, tailSide * 0.4);

    // A pet whose body sits a little above its root (kitten, panda) stands on separate legs that
    // reach down to it. The bunny's root lies far below: her legs would be stilts, so she keeps her
    // feet and the scenes' placement lifts her (she peeks over the sofa, stands behind the table).
    const double legTop = -rig.bodyHeight * 0.35;
    // The height of the leg tops above the root, so the feet end at y 0. With the body 100 tall
    // and centred at 70, legTop is -35 and the legs are 35 long; they start 15 above the body's
    // lower edge, which hides no gap when they meet.
    const double legLength = rig.bodyCentre.y + legTop;
    const double lift = rig.bodyCentre.y - rig.bodyHeight / 2;
    // lift is the gap between the root and the body's lower edge. For a body 100 tall, a centre at
    // 70 gives 20 and separate legs; a centre at 55 gives 5 and one at 150 gives 100, and neither
    // gets them.
    const bool longLegs = lift > rig.bodyHeight * 0.15 && lift < rig.bodyHeight * 0.5;
    if (longLegs) {
        const double legWidth = rig.bodyWidth * 0.42;
        b.region("leg", legWidth, legLength, [pet](cairo_t* cr, const Box& box) { drawPetLeg(cr, pet, box); });
        for (const double side : {-1.0, 1.0}) {
            const std::string name = side < 0 ? "legL" : "legR";
            b.bone(name, "body", side * rig.bodyWidth * 0.22, legTop);
            b.slot(name, name, "leg");
            b.attach(name, "leg", 0, -legLength / 2, 0, side < 0 ? 1 : -1);
        }
    }
    // The flag is the opposite of longLegs, so the body picture and the separate leg parts always
    // agree.
    b.region("body", rig.bodyWidth, rig.bodyHeight,
             [pet, longLegs](cairo_t* cr, const Box& box) { drawPetBody(cr, pet, box, !longLegs); });
    b.slot("body", "body", "body");
    b.attach("body", "body", 0, 0);

    // The head bone is not rotated at rest, so turn is 0 and the ear roots are used unchanged.
    addEars(b, pet, rig, "head", 0, headUp, 0);

    b.region("head", rig.headWidth, rig.headHeight, [pet](cairo_t* cr, const Box& box) { drawPetHeadBase(cr, pet, box); });
    b.slot("head", "head", "head");
    b.attach("head", "head", 0, headUp);
    // Size and centre match the head attachment above, which keeps the face parts lined up with
    // the head picture.
    addFaceSlots(b, "head", {rig.headWidth, rig.headHeight, kEyesPart, kMouthPart, 0, headUp},
                 [pet](cairo_t* cr, const Box& head, Eyes eyes) { drawPetEyes(cr, pet, head, eyes); },
                 [pet](cairo_t* cr, const Box& head, Mouth mouth) { drawPetMouth(cr, pet, head, mouth); });

    addArms(b, pet, rig);

    b.region("stars", rig.headWidth * 0.8, rig.headHeight * 0.3, drawDazeStars);
    b.slot("stars", "stars", "");
    b.attach("stars", "stars", 0, 0);

    addPlainExpressions(b);
    return b.rig();
}

Rig dressUpPetRig(int pet)
{
    const PetRig& rig = petRig(pet);
    RigBuilder b(kDressUpPixelsPerUnit);
    const RigPoint face = faceBonePosition(pet);
    const std::string faceBone = rig.faceBone;

    b.bone("root", "", 0, 0);
    // The shift goes into the body bone only. The face below is placed from the unshifted body
    // centre, so face, ears and arms all move along with it: with a shift of 10, a face 5 right of
    // the body centre ends up 15 right of it.
    b.bone("body", "root", rig.bodyCentre.x + rig.dressUpShiftX, rig.bodyCentre.y);
    b.bone(faceBone, "body", face.x - rig.bodyCentre.x, face.y - rig.bodyCentre.y, rig.faceBoneRotation);
    // The head centre seen from the face bone.
    const double r = -rig.faceBoneRotation * kRadiansPerDegree;
    const double dx = rig.headCentre.x - face.x;
    const double dy = rig.headCentre.y - face.y;
    // The offset from face bone to head centre is turned into the face bone's space, as addEars
    // does for the ear roots. With a rotation of 90, a head centre 20 above the face bone becomes
    // (20, 0).
    addEars(b, pet, rig, faceBone, dx * std::cos(r) - dy * std::sin(r), dx * std::sin(r) + dy * std::cos(r),
            rig.faceBoneRotation);
    addArms(b, pet, rig);

    addLimbMoves(b);
    // The face bone carries the face picture: it nods, tilts and bounces with each expression.
    b.translate("Happy", faceBone, {{0, 0, 0}, {0.3, 0, 14}, {0.6, 0, 0}, {0.9, 0, 14}, {1.2, 0, 0}});
    b.rotate("Happy", faceBone, {{0, 0}, {0.3, 7}, {0.6, -7}, {0.9, 7}, {1.2, 0}});
    b.scale("Happy", faceBone, {{0, 1, 1}, {0.3, 1.06, 1.06}, {0.6, 1, 1}, {0.9, 1.06, 1.06}, {1.2, 1, 1}});
    b.translate("Happy_Eb", faceBone, {{0, 0, 0}, {0.4, 0, 10}, {0.8, 0, 0}, {1.2, 0, 0}});
    b.rotate("Happy_Eb", faceBone, {{0, 0}, {0.4, -9}, {0.8, 5}, {1.2, 0}});
    b.scale("Happy_Eb", faceBone, {{0, 1, 1}, {0.4, 1.08, 1.08}, {1.2, 1, 1}});
    b.translate("Idle", faceBone, {{0, 0, 0}, {1, 0, 5}, {2, 0, 0}});
    b.rotate("Idle", faceBone, {{0, 0}, {1, 4}, {2, 0}});
    // Idle_Eb was copied in addLimbMoves before Idle had any face keys, so it gets its own here.
    b.translate("Idle_Eb", faceBone, {{0, 0, 0}, {1, 0, 4}, {2, 0, 0}});
    b.rotate("Idle_Eb", faceBone, {{0, 0}, {0.6, -5}, {1.4, 3}, {2, 0}});
    Rig result = b.rig();
    if (pet == 1) {
        // Pet 1's variant is spelled "Happy_EB".
        result.animations["Happy_EB"] = result.animations["Happy_Eb"];
        // Leaves this rig with only one of the two spellings, while a plain pet's rig has both.
        result.animations.erase("Happy_Eb");
    }
    return result;
}

} // namespace assetgen
