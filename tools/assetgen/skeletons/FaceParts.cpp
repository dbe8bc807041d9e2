/*
 * Builds the eyes and mouth slots and the four look animations on the caller's RigBuilder.
 * addFaceSlots runs one template for both tables, so each state becomes a region and an attachment
 * of the same name. The animations pick those attachments by plain strings, so a name changed in a
 * table has to be changed there too.
 */
#include "tools/assetgen/skeletons/FaceParts.h"

#include <array>
#include <utility>

namespace assetgen {

namespace {

// The first entry is the one the slot starts with, so the order matters here and in the mouth
// table.
const std::array<std::pair<const char*, Eyes>, 9> kEyeStates = {{
    {"eyes_open", Eyes::Open},
    {"eyes_closed", Eyes::Closed},
    {"eyes_happy", Eyes::Happy},
    {"eyes_sad", Eyes::Sad},
    {"eyes_dazed", Eyes::Dazed},
    {"eyes_left", Eyes::LookLeft},
    {"eyes_right", Eyes::LookRight},
    {"eyes_up", Eyes::LookUp},
    {"eyes_down", Eyes::LookDown},
}};
const std::array<std::pair<const char*, Mouth>, 6> kMouthStates = {{
    {"mouth_smile", Mouth::Smile},
    {"mouth_open", Mouth::Open},
    {"mouth_chew", Mouth::Chew},
    {"mouth_sad", Mouth::Sad},
    {"mouth_flat", Mouth::Flat},
    {"mouth_yuck", Mouth::Yuck},
}};

// The head box as seen from a region cut out of it at `part`.
Box headFromPart(const Box& region, const Box& part)
{
    // The region covers only a part of the head, so dividing by the part's fractions gives the
    // full head size. For a region 100 wide at x 0 and a part at 0.25 with width 0.5, the head is
    // 200 wide and starts at -50.
    const double w = region.w / part.w;
    const double h = region.h / part.h;
    return {region.x - part.x * w, region.y - part.y * h, w, h};
}

// Adds one slot with a region per state, each centred where its part sits on the head.
template <typename State, std::size_t N, typename Draw>
void addStates(RigBuilder& b, const std::string& slot, const std::string& bone, const FaceLayout& layout,
               const Box& part, const std::array<std::pair<const char*, State>, N>& states, const Draw& draw)
{
    b.slot(slot, bone, states[0].first);
    const double x = layout.centreX + (part.cx() - 0.5) * layout.headWidth;
    // Fractions count downwards and bone space upwards, hence the swapped subtraction: a part
    // centred at 0.75 lies a quarter of the head height below the centre.
    const double y = layout.centreY + (0.5 - part.cy()) * layout.headHeight;
    for (const auto& [name, state] : states) {
        // A plain copy, since lambdas before C++20 cannot capture a structured binding.
        const State shown = state;
        b.region(name, layout.headWidth * part.w, layout.headHeight * part.h,
                 [draw, part, shown](cairo_t* cr, const Box& box) { draw(cr, headFromPart(box, part), shown); });
        b.attach(slot, name, x, y);
    }
}

} // namespace

void addFaceSlots(RigBuilder& builder, const std::string& bone, const FaceLayout& layout, const EyesDrawer& drawEyes,
                  const MouthDrawer& drawMouth)
{
    addStates(builder, "eyes", bone, layout, layout.eyesPart, kEyeStates, drawEyes);
    addStates(builder, "mouth", bone, layout, layout.mouthPart, kMouthStates, drawMouth);
}

void addLookAround(RigBuilder& builder, const std::string& headBone, double tilt, double shift)
{
    struct Look {
        const char* name;
        double tilt, dx, dy;
        const char* eyes;
    };
    const std::array<Look, 4> looks = {{
        {"Left", tilt, -shift, 0, "eyes_left"},
        {"Right", -tilt, shift, 0, "eyes_right"},
        {"Up", 0, 0, shift * 1.4, "eyes_up"},
        {"Down", 0, 0, -shift * 1.4, "eyes_down"},
    }};
    for (const auto& look : looks) {
        builder.rotate(look.name, headBone, {{0, 0}, {0.3, look.tilt}, {0.8, look.tilt}, {1.0, 0}});
        builder.translate(look.name, headBone,
                          {{0, 0, 0}, {0.3, look.dx, look.dy}, {0.8, look.dx, look.dy}, {1.0, 0, 0}});
        builder.show(look.name, "eyes", {{0, look.eyes}, {1.0, "eyes_open"}});
        builder.show(look.name, "mouth", {{0, "mouth_smile"}});
    }
}

} // namespace assetgen
