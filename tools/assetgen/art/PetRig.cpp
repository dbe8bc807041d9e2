#include "tools/assetgen/art/PetRig.h"

#include "tools/assetgen/art/PetArt.h"

#include <array>
#include <cmath>

namespace assetgen {

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// Numbers chosen so that the cap and goggles offsets the game hangs on each face picture fall on
// the brow and the eyes, and the dress-up scenes' body and skeleton placements line up.
constexpr std::array<PetRig, 4> kRigs = {{
    // Puppy: a round head on a sturdy body, long floppy ears.
    {"Face", {25, 313}, 220, 200, {0, 116}, 200, 233, 1.19, 70, 150, {96, 60}, 12, true,
     250, 300, {130, 158}, 90, {0.05, 0.55}, 0, 0},
    // Kitten: a wide head on a small body, pointed ears; in the dress-up scenes a little left of her
    // body picture's centre, under her head.
    {"Face", {10, 291}, 230, 210, {58, 118}, 170, 177, 1.1, 80, 85, {70, 78}, 14, false,
     300, 320, {173.4, 184.4}, 70, {0.18, 0.6}, -30, -32},
    // Bunny: tall and slim, with long ears.
    {"Blt", {-70, 752}, 240, 230, {-111, 450}, 260, 420, 1.34, 70, 210, {45, 95}, 8, false,
     265, 265, {130, 130}, -100, {0.1, 0.4}, 0, 0},
    // Panda: a big round head on a chubby body, small round ears. In the dress-up scenes she stands
    // left of her body picture's centre, under the points where her cap and goggles fly.
    {"fcae", {-70, 490}, 316, 316, {-30, 228}, 260, 272, 1.38, 90, 90, {112, 118}, 0, false,
     350, 345, {178, 172}, 80, {0.1, 0.54}, -97, -64},
}};

} // namespace

const PetRig& petRig(int pet)
{
    return (pet >= 1 && pet <= 4) ? kRigs[static_cast<std::size_t>(pet - 1)] : kRigs[0];
}

RigPoint faceBonePosition(int pet)
{
    const PetRig& rig = petRig(pet);
    // The anchor relative to the head centre, in the picture's frame, turned by the bone's angle.
    const double ax = rig.faceAnchor.x * rig.facePictureWidth - rig.faceHeadCentre.x;
    const double ay = rig.faceAnchor.y * rig.facePictureHeight - rig.faceHeadCentre.y;
    const double r = rig.faceBoneRotation * kRadiansPerDegree;
    return {rig.headCentre.x + ax * std::cos(r) - ay * std::sin(r), rig.headCentre.y + ax * std::sin(r) + ay * std::cos(r)};
}

namespace {

int torsoPixelsWide(const PetRig& rig)
{
    return static_cast<int>(std::ceil(rig.bodyWidth / rig.bodyUnitsPerPixel));
}

} // namespace

int bodyPictureWidth(int pet)
{
    const PetRig& rig = petRig(pet);
    return torsoPixelsWide(rig) + 2 * static_cast<int>(std::ceil(std::abs(rig.torsoShiftX)));
}

int bodyPictureHeight(int pet)
{
    const PetRig& rig = petRig(pet);
    return static_cast<int>(std::ceil(rig.bodyHeight / rig.bodyUnitsPerPixel));
}

void drawDressUpFacePicture(cairo_t* cr, int pet)
{
    const PetRig& rig = petRig(pet);
    cairo_save(cr);
    // Picture frame is y up; cairo's is y down.
    cairo_translate(cr, rig.faceHeadCentre.x, rig.facePictureHeight - rig.faceHeadCentre.y);
    cairo_rotate(cr, rig.faceBoneRotation * kRadiansPerDegree);
    drawPetHead(cr, pet, {-rig.headWidth / 2, -rig.headHeight / 2, rig.headWidth, rig.headHeight});
    cairo_restore(cr);
}

Box torsoBox(int pet)
{
    const PetRig& rig = petRig(pet);
    const double width = torsoPixelsWide(rig);
    return {(bodyPictureWidth(pet) - width) / 2 + rig.torsoShiftX, 0, width, double(bodyPictureHeight(pet))};
}

void drawDressUpBodyPicture(cairo_t* cr, int pet)
{
    drawPetBody(cr, pet, torsoBox(pet));
}

} // namespace assetgen
