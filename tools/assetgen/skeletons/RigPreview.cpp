/*
 * Renders a contact sheet of a rig, one cell for each requested pose. For each cell the bone keys
 * are sampled into local poses, chained into world matrices, and used to place the region drawers
 * slot by slot. Skeleton maths stays y up and is flipped only when handed to cairo. Dress-up pets
 * also get a body picture behind the slots and a face picture in front.
 */
#include "tools/assetgen/skeletons/RigPreview.h"

#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/art/PetRig.h"
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/art/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace assetgen {

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
constexpr int kCell = 360;

struct Pose {
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// Maps a point (px, py) to (a*px + b*py + x, c*px + d*py + y), so a and c hold the image of the x
// axis, b and d that of the y axis.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;
};

// Smoothstep: 0, 0.5 and 1 stay put and 0.25 becomes 0.15625. The exported Bezier has slightly
// different handles, so in-between poses differ a little from it.
double ease(double t)
{
    return t * t * (3 - 2 * t);
}

// Needs keys in ascending time. The value holds at the first key before it and at the last key
// after it. With keys 0 at time 0 and 10 at time 1, time 0.25 gives 1.5625.
template <typename Key, typename Get>
double sample(const std::vector<Key>& keys, double time, double fallback, Get get)
{
    if (keys.empty()) {
        return fallback;
    }
    if (time <= keys.front().time) {
        return get(keys.front());
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // The strict comparison means the previous key is at or before the time and this one after
        // it, so the divisor is above zero even when two keys share a time.
        if (time < keys[i].time) {
            const double t = (time - keys[i - 1].time) / (keys[i].time - keys[i - 1].time);
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * ease(t);
        }
    }
    return get(keys.back());
}

// Also fills `local` with each bone's own pose, which drawRig needs for the face. Bones must come
// parents first: a parent not yet computed would read as the identity.
std::map<std::string, Affine> worldPose(const Rig& rig, const RigAnimation* animation, double time,
                                        std::map<std::string, Pose>& local)
{
    std::map<std::string, Affine> world;
    for (const auto& bone : rig.bones) {
        Pose pose{bone.x, bone.y, bone.rotation, 1, 1};
        if (animation != nullptr) {
            const auto found = animation->bones.find(bone.name);
            if (found != animation->bones.end()) {
                const BoneTimelines& t = found->second;
                pose.rotation += sample(t.rotate, time, 0.0, [](const RotateKey& k) { return k.angle; });
                pose.x += sample(t.translate, time, 0.0, [](const VectorKey& k) { return k.x; });
                pose.y += sample(t.translate, time, 0.0, [](const VectorKey& k) { return k.y; });
                pose.scaleX = sample(t.scale, time, 1.0, [](const VectorKey& k) { return k.x; });
                pose.scaleY = sample(t.scale, time, 1.0, [](const VectorKey& k) { return k.y; });
            }
        }
        local[bone.name] = pose;
        const double r = pose.rotation * kRadiansPerDegree;
        const Affine l{std::cos(r) * pose.scaleX, -std::sin(r) * pose.scaleY, std::sin(r) * pose.scaleX,
                       std::cos(r) * pose.scaleY, pose.x, pose.y};
        const Affine p = bone.parent.empty() ? Affine{} : world[bone.parent];
        // Parent times local: the child's offset is turned and scaled by the parent before the
        // parent's position is added.
        world[bone.name] = {p.a * l.a + p.b * l.c, p.a * l.b + p.b * l.d, p.c * l.a + p.d * l.c,
                            p.c * l.b + p.d * l.d, p.a * l.x + p.b * l.y + p.x, p.c * l.x + p.d * l.y + p.y};
    }
    return world;
}

std::string shownAttachment(const RigSlot& slot, const RigAnimation* animation, double time)
{
    std::string shown = slot.attachment;
    if (animation == nullptr) {
        return shown;
    }
    const auto found = animation->slots.find(slot.name);
    if (found == animation->slots.end()) {
        return shown;
    }
    // Attachments switch without blending: the last listed key at or before the time wins, and
    // before the first key the setup attachment stays. An empty key name then matches no named
    // region, which hides the slot.
    for (const auto& key : found->second) {
        if (key.time <= time) {
            shown = key.name;
        }
    }
    return shown;
}

// cairo is y down: flip the skeleton's y axis around the cell's ground line.
void applySkeletonSpace(cairo_t* cr, const Affine& m)
{
    cairo_matrix_t matrix;
    // Negating only b, c and y flips the axis on both sides of the matrix, so positions and turns
    // follow y up while the part itself is still drawn upright in y down.
    cairo_matrix_init(&matrix, m.a, -m.c, -m.b, m.d, m.x, -m.y);
    cairo_transform(cr, &matrix);
}

// Draws at the picture's own pixel size on a separate canvas, then paints it with its top left
// corner at the current origin, so the caller's transform places and scales it.
void drawPicture(cairo_t* cr, int width, int height, void (*draw)(cairo_t*, int), int pet)
{
    Canvas picture(width, height);
    draw(picture.cr(), pet);
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    cairo_paint(cr);
}

// The dress-up scene's placement of the body picture, in skeleton units from the skeleton's root.
struct BodyPlacement {
    double x, y, scale;
};
// Indexed by pet number minus one. The third row, for example, works out to x = -120, y = about
// 443 and scale = about 1.43.
constexpr std::array<BodyPlacement, 4> kDressUpBodies = {{
    {(577 - 582) / 1.0, (155 - 37) / 1.0, 1.2},
    {(635 - 569) / 1.0, (152 - 39) / 1.0, 1.2},
    {(579 - 663) / 0.7, (355 - 45) / 0.7, 1 / 0.7},
    {(646 - 671) / 0.7, (169 - 9) / 0.7, 1 / 0.7},
}};

void drawRig(cairo_t* cr, const Rig& rig, const RigAnimation* animation, double time, int dressUpPet)
{
    std::map<std::string, Pose> local;
    const auto world = worldPose(rig, animation, time, local);
    std::map<std::string, const RigRegion*> regions;
    for (const auto& region : rig.regions) {
        regions[region.name] = &region;
    }
    if (dressUpPet > 0) {
        const BodyPlacement& body = kDressUpBodies[static_cast<std::size_t>(dressUpPet - 1)];
        const int w = bodyPictureWidth(dressUpPet);
        const int h = bodyPictureHeight(dressUpPet);
        cairo_save(cr);
        cairo_translate(cr, body.x, -body.y);
        cairo_scale(cr, body.scale, body.scale);
        // Applied to the picture first, this puts its centre on the origin, so the scale works
        // around the centre and the placement names the centre.
        cairo_translate(cr, -w / 2.0, -h / 2.0);
        drawPicture(cr, w, h, drawDressUpBodyPicture, dressUpPet);
        cairo_restore(cr);
    }
    for (const auto& slot : rig.slots) {
        const std::string shown = shownAttachment(slot, animation, time);
        for (const auto& attachment : rig.attachments) {
            if (attachment.slot != slot.name || attachment.region != shown) {
                continue;
            }
            // Each attachment must name a region of the rig, since the pointer is used unchecked.
            const RigRegion* region = regions[attachment.region];
            cairo_save(cr);
            applySkeletonSpace(cr, world.at(slot.bone));
            // The canvas is already y down here, so the attachment's y and angle are negated. The
            // mirroring comes last and so flips the part about its own centre, before it is
            // turned.
            cairo_translate(cr, attachment.x, -attachment.y);
            cairo_rotate(cr, -attachment.rotation * kRadiansPerDegree);
            cairo_scale(cr, attachment.scaleX, 1);
            region->draw(cr, Box::centred(0, 0, region->width, region->height));
            cairo_restore(cr);
        }
    }
    if (dressUpPet > 0) {
        // The face picture follows the face bone as the game's bone-attached sprite does.
        const PetRig& pet = petRig(dressUpPet);
        const Affine& bone = world.at(pet.faceBone);
        // The length of each matrix column is the bone's world scale along that axis, whatever its
        // rotation; the sign of a mirrored axis is lost.
        const double scaleX = std::hypot(bone.a, bone.c);
        const double scaleY = std::hypot(bone.b, bone.d);
        cairo_save(cr);
        cairo_translate(cr, bone.x, -bone.y);
        // Only the bone's own rotation turns the picture; a turning parent moves it without
        // tilting it.
        cairo_rotate(cr, -local.at(pet.faceBone).rotation * kRadiansPerDegree);
        cairo_scale(cr, scaleX, scaleY);
        // The anchor counts from the bottom, so its y is turned over: 0.25 on a picture 100 high
        // puts the pivot 75 below the top.
        cairo_translate(cr, -pet.faceAnchor.x * pet.facePictureWidth, -(1 - pet.faceAnchor.y) * pet.facePictureHeight);
        drawPicture(cr, pet.facePictureWidth, pet.facePictureHeight, drawDressUpFacePicture, dressUpPet);
        cairo_restore(cr);
    }
}

} // namespace

bool writeRigPreview(const Rig& rig, const std::vector<std::pair<std::string, double>>& poses, int dressUpPet,
                     const std::string& pngPath)
{
    constexpr int kColumns = 5;
    // Rounds up, so 6 poses take 2 rows; no poses give 0, which is raised to one blank row below.
    const int rows = static_cast<int>((poses.size() + kColumns - 1) / kColumns);
    Canvas canvas(kColumns * kCell, std::max(1, rows) * kCell);
    cairo_t* cr = canvas.cr();
    verticalGradient(cr, {0, 0, double(canvas.width()), double(canvas.height())}, palette::nightBlue, palette::dusk);
    // Fit the tallest pose of the rig into a cell.
    double height = 0;
    for (const auto& bone : rig.bones) {
        height = std::max(height, std::abs(bone.y));
    }
    // The height is the largest single bone offset from its parent, not a summed world height.
    // With 200 the divisor is 680 and the scale about 0.47; small rigs stop at 320 / 500 = 0.64.
    const double fit = (kCell - 40) / std::max(500.0, height * 1.9 + 300);
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const std::size_t column = i % kColumns;
        const std::size_t row = i / kColumns;
        const double left = static_cast<double>(column * kCell);
        const double cx = left + kCell / 2.0;
        // Pose 7 lands in column 2, row 1: centre x 900, ground y 690. The 30 pixels under the
        // ground hold the label.
        const double ground = static_cast<double>(row * kCell) + kCell - 30.0;
        const auto found = rig.animations.find(poses[i].first);
        // An unknown animation name also falls back to the setup pose, though its label still
        // shows the name.
        const RigAnimation* animation = found != rig.animations.end() ? &found->second : nullptr;
        cairo_save(cr);
        cairo_translate(cr, cx, ground);
        cairo_scale(cr, fit, fit);
        drawRig(cr, rig, animation, poses[i].second, dressUpPet);
        cairo_restore(cr);
        const std::string label = (poses[i].first.empty() ? std::string("setup") : poses[i].first) + " @ " +
                                  std::to_string(poses[i].second).substr(0, 4);
        drawLabel(cr, label, left + 8, ground + 22, 14, palette::white, kCell - 16);
    }
    return canvas.savePng(pngPath);
}

} // namespace assetgen
