/*
 * Assembles the girl's rig: bones first, then the pictures with their slots and attachments, then
 * the face, and the animations last. The part boxes are in title-picture units with y down, and
 * placed() converts them to the skeleton units with y up that bones and attachments use. addMoves
 * refers to bones, slots and face regions by the names girlRig and addFaceSlots gave them, so
 * those strings have to change together.
 */
#include "tools/assetgen/art/GirlParts.h"
#include "tools/assetgen/skeletons/FaceParts.h"
#include "tools/assetgen/skeletons/PetSkeletons.h"
#include "tools/assetgen/skeletons/RigBuilder.h"

#include <utility>

namespace assetgen {

namespace {

// The girl stands about 650 units tall (her title picture's 540, times kUnits); the scenes show
// her at 0.65 to 0.7. Her parts are the title picture's, so she is the same girl on both screens.
constexpr double kPixelsPerUnit = 0.75;
constexpr double kUnits = 1.2; // skeleton units per title-picture unit
// Joints in title-picture units, y down: feet at 540, hip at 440, neck at 190, shoulders at 214.
constexpr double kHipHeight = (540 - 440) * kUnits;
// Measured from the hip, the joint the torso bone sits on, not from the ground: 250 title units
// become 300 here.
constexpr double kNeckHeight = (440 - 190) * kUnits;
constexpr double kShoulderHeight = (440 - 214) * kUnits;
constexpr double kShoulderX = 52 * kUnits;
constexpr double kLegX = 34 * kUnits;

// Size of a part's region and where its centre lies from its bone, y up, in skeleton units.
struct Placement {
    double width, height, x, y;
};
constexpr Placement placed(const Box& extent)
{
    // The sign of y flips: a box centred 50 title units below its joint gets y -60.
    return {extent.w * kUnits, extent.h * kUnits, extent.cx() * kUnits, -extent.cy() * kUnits};
}

void addMoves(RigBuilder& b)
{
    // Idle: she breathes, tilts her head and waves as in her title picture.
    b.scale("idle", "torso", {{0, 1, 1}, {1, 1.015, 1.025}, {2, 1, 1}});
    b.rotate("idle", "head", {{0, 0}, {0.5, 4}, {1.2, -2}, {2, 0}});
    b.rotate("idle", "armL", {{0, 0}, {1, 3}, {2, 0}});
    // Positive angles turn counterclockwise, so they swing the hanging right arm out and up; the
    // left arm needs negative ones for the same move.
    b.rotate("idle", "armR", {{0, 0}, {0.25, 135}, {0.5, 115}, {0.75, 135}, {1.0, 115}, {1.25, 135}, {1.7, 0}});
    b.show("idle", "eyes", {{0, "eyes_open"}});
    b.show("idle", "mouth", {{0, "mouth_smile"}});
    // The blinking idle: a slow blink while she sways, arms swinging out a little.
    b.rotate("idle_Eb", "torso", {{0, 0}, {0.5, 2}, {1.5, -2}, {2, 0}});
    b.rotate("idle_Eb", "head", {{0, 0}, {0.3, -6}, {1.2, -6}, {2, 0}});
    b.rotate("idle_Eb", "armL", {{0, 0}, {0.3, -16}, {0.7, -8}, {1.1, -16}, {2, 0}});
    b.rotate("idle_Eb", "armR", {{0, 0}, {0.3, 16}, {0.7, 8}, {1.1, 16}, {2, 0}});
    b.show("idle_Eb", "eyes", {{0, "eyes_open"}, {0.15, "eyes_closed"}, {0.45, "eyes_open"}, {1.4, "eyes_closed"},
                               {1.55, "eyes_open"}});
    b.show("idle_Eb", "mouth", {{0, "mouth_smile"}});

    // The hip carries both the torso and the legs, so the whole girl jumps; moving the torso would
    // leave her legs standing.
    b.translate("Happy", "hip", {{0, 0, 0}, {0.3, 0, 36}, {0.6, 0, 0}, {0.9, 0, 36}, {1.2, 0, 0}});
    b.rotate("Happy", "armL", {{0, 0}, {0.25, -150}, {0.6, -130}, {0.95, -150}, {1.2, 0}});
    b.rotate("Happy", "armR", {{0, 0}, {0.25, 150}, {0.6, 130}, {0.95, 150}, {1.2, 0}});
    b.rotate("Happy", "head", {{0, 0}, {0.3, 5}, {0.6, -5}, {0.9, 5}, {1.2, 0}});
    b.show("Happy", "eyes", {{0, "eyes_happy"}});
    b.show("Happy", "mouth", {{0, "mouth_open"}});

    addLookAround(b, "head", 9, 8);
    // Looking up she wonders "ooh", hands lifted a little.
    b.rotate("Up", "armL", {{0, 0}, {0.3, -30}, {0.8, -30}, {1.0, 0}});
    b.rotate("Up", "armR", {{0, 0}, {0.3, 30}, {0.8, 30}, {1.0, 0}});
    // Given after addLookAround, which has its own mouth key for this animation, a plain smile.
    b.show("Up", "mouth", {{0, "mouth_chew"}, {1.0, "mouth_smile"}});

    // The pose is reached by 0.6 and stays drooped to the end, where Happy goes back to zero.
    b.rotate("Sad", "head", {{0, 0}, {0.6, -8}, {2, -6}});
    b.translate("Sad", "head", {{0, 0, 0}, {0.6, 0, -10}, {2, 0, -10}});
    b.rotate("Sad", "armL", {{0, 0}, {0.6, 10}, {2, 10}});
    b.rotate("Sad", "armR", {{0, 0}, {0.6, -10}, {2, -10}});
    b.show("Sad", "eyes", {{0, "eyes_sad"}});
    b.show("Sad", "mouth", {{0, "mouth_sad"}});
    // Copied once Sad has all its keys, so that the variant needs only new eye keys, for a blink
    // from 1.0 to 1.2.
    b.copyAnimation("Sad", "Sad_Eb");
    b.show("Sad_Eb", "eyes", {{0, "eyes_sad"}, {1.0, "eyes_closed"}, {1.2, "eyes_sad"}});

    b.rotate("Eating", "armR", {{0, 0}, {0.3, -108}, {1.4, -108}, {1.7, 0}});
    // Head and mouth keep the same beat: at 0.4, 0.8 and 1.2 the head is at 4 and the mouth chews,
    // at 0.6 and 1.0 the head is at -2 and the mouth is open. Keep the two sets of times equal
    // when changing either.
    b.rotate("Eating", "head", {{0, 0}, {0.4, 4}, {0.6, -2}, {0.8, 4}, {1.0, -2}, {1.2, 4}, {1.7, 0}});
    b.show("Eating", "eyes", {{0, "eyes_happy"}, {1.7, "eyes_open"}});
    b.show("Eating", "mouth", {{0, "mouth_open"}, {0.4, "mouth_chew"}, {0.6, "mouth_open"}, {0.8, "mouth_chew"},
                               {1.0, "mouth_open"}, {1.2, "mouth_chew"}, {1.7, "mouth_smile"}});

    b.rotate("Ignore_Food", "head", {{0, 0}, {0.3, 16}, {1.0, 16}, {1.3, 0}});
    b.translate("Ignore_Food", "head", {{0, 0, 0}, {0.3, -10, -4}, {1.0, -10, -4}, {1.3, 0, 0}});
    // The dip to 80 at 0.5 makes the raised arm wave once while the head stays turned away.
    b.rotate("Ignore_Food", "armR", {{0, 0}, {0.3, 100}, {0.5, 80}, {0.7, 100}, {1.0, 100}, {1.3, 0}});
    b.show("Ignore_Food", "eyes", {{0, "eyes_closed"}, {1.3, "eyes_open"}});
    b.show("Ignore_Food", "mouth", {{0, "mouth_yuck"}, {1.3, "mouth_smile"}});

    // Clapping in three steps: hands up, three claps, hands down.
    b.rotate("Clapping_Step_1", "armL", {{0, 0}, {0.4, 12}});
    b.rotate("Clapping_Step_1", "armR", {{0, 0}, {0.4, -12}});
    b.show("Clapping_Step_1", "eyes", {{0, "eyes_happy"}});
    b.show("Clapping_Step_1", "mouth", {{0, "mouth_open"}});
    // Starts and ends at 12, with -12 for the other arm, which is where step 1 stops and step 3
    // begins. The steps therefore join without a jump, and this one can be repeated; a new angle
    // has to go into all three.
    b.rotate("Clapping_Step_2", "armL", {{0, 12}, {0.2, 36}, {0.4, 12}, {0.6, 36}, {0.8, 12}, {1.0, 36}, {1.2, 12}});
    b.rotate("Clapping_Step_2", "armR", {{0, -12}, {0.2, -36}, {0.4, -12}, {0.6, -36}, {0.8, -12}, {1.0, -36}, {1.2, -12}});
    b.translate("Clapping_Step_2", "hip", {{0, 0, 0}, {0.3, 0, 10}, {0.6, 0, 0}, {0.9, 0, 10}, {1.2, 0, 0}});
    b.show("Clapping_Step_2", "eyes", {{0, "eyes_happy"}});
    b.show("Clapping_Step_2", "mouth", {{0, "mouth_open"}});
    b.rotate("Clapping_Step_3", "armL", {{0, 12}, {0.4, 0}});
    b.rotate("Clapping_Step_3", "armR", {{0, -12}, {0.4, 0}});
    b.show("Clapping_Step_3", "eyes", {{0, "eyes_happy"}, {0.4, "eyes_open"}});
    b.show("Clapping_Step_3", "mouth", {{0, "mouth_open"}, {0.4, "mouth_smile"}});
}

} // namespace

Rig girlRig()
{
    RigBuilder b(kPixelsPerUnit);
    b.bone("root", "", 0, 0);
    b.bone("hip", "root", 0, kHipHeight);
    b.bone("legL", "hip", -kLegX, 0);
    b.bone("legR", "hip", kLegX, 0);
    // At the same point as the hip, but a bone of its own, so that breathing and swaying leave the
    // legs alone.
    b.bone("torso", "hip", 0, 0);
    b.bone("head", "torso", 0, kNeckHeight);
    b.bone("armL", "torso", -kShoulderX, kShoulderHeight);
    b.bone("armR", "torso", kShoulderX, kShoulderHeight);

    // The head parts hang from the neck: the head's centre is 78 title units above it.
    const double headUp = 78 * kUnits;
    const Placement hair = placed(girl::kHairBox);
    b.region("hair_back", hair.width, hair.height, girl::drawHairBack);
    b.slot("hair_back", "head", "hair_back");
    // The hair and head boxes are measured from the head's centre while the bone is at the neck,
    // so headUp is added to both.
    b.attach("hair_back", "hair_back", hair.x, headUp + hair.y);
    const Placement leg = placed(girl::kLegBox);
    b.region("leg", leg.width, leg.height, girl::drawLeg);
    for (const double side : {-1.0, 1.0}) {
        const char* name = side < 0 ? "legL" : "legR";
        b.slot(name, name, "leg");
        // One drawing serves both legs. For side -1 it is used as drawn with offset leg.x; for
        // side 1 the last argument is -1, which mirrors it, and the offset changes sign to match.
        b.attach(name, "leg", -side * leg.x, leg.y, 0, -side);
    }
    const Placement body = placed(girl::kBodyBox);
    b.region("body", body.width, body.height, girl::drawBody);
    b.slot("body", "torso", "body");
    // The body box is measured from the neck, but the torso bone sits at the hip, so the neck
    // height is added.
    b.attach("body", "body", body.x, kNeckHeight + body.y);
    const Placement arm = placed(girl::kArmBox);
    b.region("arm", arm.width, arm.height, girl::drawArm);
    for (const double side : {-1.0, 1.0}) {
        const char* name = side < 0 ? "armL" : "armR";
        b.slot(name, name, "arm");
        b.attach(name, "arm", side * arm.x, arm.y, 0, -side);
    }
    const Placement head = placed(girl::kHeadBox);
    b.region("head", head.width, head.height, girl::drawHead);
    b.slot("head", "head", "head");
    b.attach("head", "head", head.x, headUp + head.y);
    // Same size and centre as the head attachment above, so the eyes and mouth line up with the
    // head picture.
    addFaceSlots(b, "head", {head.width, head.height, girl::kEyesPart, girl::kMouthPart, head.x, headUp + head.y},
                 girl::drawEyes, girl::drawMouth);
    addMoves(b);
    return b.rig();
}

} // namespace assetgen
