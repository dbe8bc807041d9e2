#include "tools/assetgen/pictures/menu/PetPortrait.h"

#include "tools/assetgen/art/PetArt.h"
#include "tools/assetgen/art/PetRig.h"

#include <algorithm>

namespace assetgen::menu {

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// The ear's centre above (or, for hanging ears, below) its root, in rig units, y up; the
// skeletons attach their ear pictures the same way.
double earAlong(const PetRig& rig) {
    return rig.earsHang ? -rig.earHeight * 0.4 : rig.earHeight * 0.4;
}

} // namespace

void drawPetPortrait(cairo_t* cr, int pet, const Box& box) {
    const PetRig& rig = petRig(pet);
    const double along = earAlong(rig);
    // Extents of head plus ears around the head centre (y up), ignoring the small ear tilt.
    const double halfWidth = std::max(rig.headWidth / 2, rig.earRoot.x + rig.earWidth / 2);
    const double top = std::max(rig.headHeight / 2, rig.earRoot.y + along + rig.earHeight / 2);
    const double bottom = std::max(rig.headHeight / 2, -(rig.earRoot.y + along - rig.earHeight / 2));
    const double scale = std::min(box.w / (2 * halfWidth), box.h / (top + bottom));
    cairo_save(cr);
    cairo_translate(cr, box.cx(), box.cy() + (top - bottom) / 2 * scale);
    cairo_scale(cr, scale, scale);
    for (double side : {-1.0, 1.0}) {
        const double tilt = rig.earsHang ? side * rig.earTilt : -side * rig.earTilt;
        cairo_save(cr);
        cairo_translate(cr, side * rig.earRoot.x, -rig.earRoot.y);
        cairo_rotate(cr, -tilt * kRadiansPerDegree);
        cairo_scale(cr, side < 0 ? 1 : -1, 1);
        drawPetEar(cr, pet, Box::centred(0, -along, rig.earWidth, rig.earHeight));
        cairo_restore(cr);
    }
    drawPetHead(cr, pet, Box::centred(0, 0, rig.headWidth, rig.headHeight));
    cairo_restore(cr);
}

} // namespace assetgen::menu
