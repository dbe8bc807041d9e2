#include "tools/assetgen/art/PetArt.h"
#include "tools/assetgen/skeletons/FaceParts.h"
#include "tools/assetgen/skeletons/PetSkeletons.h"
#include "tools/assetgen/skeletons/RigBuilder.h"

#include <utility>

namespace assetgen {

namespace {

// The girl stands about 640 units tall; the scenes show her at 0.65 to 0.7.
constexpr double kPixelsPerUnit = 0.75;
constexpr double kHeadWidth = 230;
constexpr double kHeadHeight = 220;
constexpr double kBodyWidth = 230;
constexpr double kBodyHeight = 250;
constexpr double kArmWidth = 56;
constexpr double kArmLength = 190;
constexpr double kLegWidth = 70;
constexpr double kLegLength = 200;
constexpr double kHeadUp = kHeadHeight * 0.45;

constexpr Box kEyesPart{0.14, 0.4, 0.72, 0.34};
constexpr Box kMouthPart{0.32, 0.64, 0.36, 0.26};

void addMoves(RigBuilder& b)
{
    b.scale("idle", "torso", {{0, 1, 1}, {1, 1.015, 1.025}, {2, 1, 1}});
    b.rotate("idle", "head", {{0, 0}, {1, 3}, {2, 0}});
    b.rotate("idle", "armL", {{0, 0}, {1, 4}, {2, 0}});
    b.rotate("idle", "armR", {{0, 0}, {1, -4}, {2, 0}});
    b.show("idle", "eyes", {{0, "eyes_open"}});
    b.show("idle", "mouth", {{0, "mouth_smile"}});
    b.copyAnimation("idle", "idle_Eb");
    b.show("idle_Eb", "eyes", {{0, "eyes_open"}, {0.8, "eyes_closed"}, {0.95, "eyes_open"}, {1.6, "eyes_closed"},
                               {1.72, "eyes_open"}});

    b.translate("Happy", "hip", {{0, 0, 0}, {0.3, 0, 36}, {0.6, 0, 0}, {0.9, 0, 36}, {1.2, 0, 0}});
    b.rotate("Happy", "armL", {{0, 0}, {0.25, -150}, {0.6, -130}, {0.95, -150}, {1.2, 0}});
    b.rotate("Happy", "armR", {{0, 0}, {0.25, 150}, {0.6, 130}, {0.95, 150}, {1.2, 0}});
    b.rotate("Happy", "head", {{0, 0}, {0.3, 5}, {0.6, -5}, {0.9, 5}, {1.2, 0}});
    b.show("Happy", "eyes", {{0, "eyes_happy"}});
    b.show("Happy", "mouth", {{0, "mouth_open"}});

    addLookAround(b, "head", 9, 8);

    b.rotate("Sad", "head", {{0, 0}, {0.6, -8}, {2, -6}});
    b.translate("Sad", "head", {{0, 0, 0}, {0.6, 0, -10}, {2, 0, -10}});
    b.rotate("Sad", "armL", {{0, 0}, {0.6, 10}, {2, 10}});
    b.rotate("Sad", "armR", {{0, 0}, {0.6, -10}, {2, -10}});
    b.show("Sad", "eyes", {{0, "eyes_sad"}});
    b.show("Sad", "mouth", {{0, "mouth_sad"}});
    b.copyAnimation("Sad", "Sad_Eb");
    b.show("Sad_Eb", "eyes", {{0, "eyes_sad"}, {1.0, "eyes_closed"}, {1.2, "eyes_sad"}});

    b.rotate("Eating", "armR", {{0, 0}, {0.3, -108}, {1.4, -108}, {1.7, 0}});
    b.rotate("Eating", "head", {{0, 0}, {0.4, 4}, {0.6, -2}, {0.8, 4}, {1.0, -2}, {1.2, 4}, {1.7, 0}});
    b.show("Eating", "eyes", {{0, "eyes_happy"}, {1.7, "eyes_open"}});
    b.show("Eating", "mouth", {{0, "mouth_open"}, {0.4, "mouth_chew"}, {0.6, "mouth_open"}, {0.8, "mouth_chew"},
                               {1.0, "mouth_open"}, {1.2, "mouth_chew"}, {1.7, "mouth_smile"}});

    b.rotate("Ignore_Food", "head", {{0, 0}, {0.3, 16}, {1.0, 16}, {1.3, 0}});
    b.translate("Ignore_Food", "head", {{0, 0, 0}, {0.3, -10, -4}, {1.0, -10, -4}, {1.3, 0, 0}});
    b.rotate("Ignore_Food", "armR", {{0, 0}, {0.3, 100}, {0.5, 80}, {0.7, 100}, {1.0, 100}, {1.3, 0}});
    b.show("Ignore_Food", "eyes", {{0, "eyes_closed"}, {1.3, "eyes_open"}});
    b.show("Ignore_Food", "mouth", {{0, "mouth_yuck"}, {1.3, "mouth_smile"}});

    // Clapping in three steps: hands up, three claps, hands down.
    b.rotate("Clapping_Step_1", "armL", {{0, 0}, {0.4, 12}});
    b.rotate("Clapping_Step_1", "armR", {{0, 0}, {0.4, -12}});
    b.show("Clapping_Step_1", "eyes", {{0, "eyes_happy"}});
    b.show("Clapping_Step_1", "mouth", {{0, "mouth_open"}});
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
    b.bone("hip", "root", 0, kLegLength);
    b.bone("legL", "hip", -45, 0);
    b.bone("legR", "hip", 45, 0);
    b.bone("torso", "hip", 0, 0);
    b.bone("head", "torso", 0, kBodyHeight - 15);
    b.bone("armL", "torso", -88, kBodyHeight - 30);
    b.bone("armR", "torso", 88, kBodyHeight - 30);

    b.region("hair_back", kHeadWidth * 1.1, kHeadHeight * 1.05, drawGirlHairBack);
    b.slot("hair_back", "head", "hair_back");
    b.attach("hair_back", "hair_back", 0, kHeadUp - kHeadHeight * 0.1);
    b.region("leg", kLegWidth, kLegLength + 20, drawGirlLeg);
    for (const char* leg : {"legL", "legR"}) {
        b.slot(leg, leg, "leg");
        b.attach(leg, "leg", 0, -kLegLength * 0.5 + 5);
    }
    b.region("body", kBodyWidth, kBodyHeight, drawGirlBody);
    b.slot("body", "torso", "body");
    b.attach("body", "body", 0, kBodyHeight * 0.5);
    b.region("head", kHeadWidth, kHeadHeight, drawGirlHead);
    b.slot("head", "head", "head");
    b.attach("head", "head", 0, kHeadUp);
    addFaceSlots(b, "head", {kHeadWidth, kHeadHeight, kEyesPart, kMouthPart, 0, kHeadUp}, drawGirlEyes,
                 [](cairo_t* cr, const Box& head, Mouth mouth) { drawGirlMouth(cr, head, mouth); });
    b.region("arm", kArmWidth, kArmLength, drawGirlArm);
    for (const double side : {-1.0, 1.0}) {
        const char* arm = side < 0 ? "armL" : "armR";
        b.slot(arm, arm, "arm");
        b.attach(arm, "arm", 0, -kArmLength * 0.42, 0, side < 0 ? 1 : -1);
    }
    addMoves(b);
    return b.rig();
}

} // namespace assetgen
