// Rig: an in-memory skeleton to be written as Spine JSON (3.8 layout) with its atlas and page:
// bones, slots, region attachments (each drawn by a function into its own atlas region), and
// animations made of bone keys and slot attachment keys. Units are skeleton units, y up.
#pragma once

#include "tools/assetgen/art/Box.h"

#include <cairo.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct RigBone {
    std::string name;
    std::string parent; // empty for the root
    double x = 0;
    double y = 0;
    double rotation = 0;
    double length = 0;
};

// Draws a part filling `box` (cairo units, y down) on a canvas scaled to the region's pixels.
using PartDrawer = std::function<void(cairo_t* cr, const Box& box)>;

struct RigRegion {
    std::string name;   // atlas region and skin key
    double width = 0;   // skeleton units
    double height = 0;
    PartDrawer draw;
};

struct RigAttachment {
    std::string slot;
    std::string region; // a RigRegion name
    double x = 0;       // centre in the slot bone's space
    double y = 0;
    double rotation = 0;
    double scaleX = 1;  // -1 mirrors a part drawn for the other side
};

struct RigSlot {
    std::string name;
    std::string bone;
    std::string attachment; // setup attachment; empty for none
};

// Bone keys are offsets from the setup pose (rotation, translation) or multipliers (scale),
// as the format defines. Every key eases in and out.
struct RotateKey {
    double time;
    double angle;
};
struct VectorKey {
    double time;
    double x;
    double y;
};
struct AttachmentKey {
    double time;
    std::string name; // empty hides the slot
};

struct BoneTimelines {
    std::vector<RotateKey> rotate;
    std::vector<VectorKey> translate;
    std::vector<VectorKey> scale;
};

struct RigAnimation {
    std::map<std::string, BoneTimelines> bones;
    std::map<std::string, std::vector<AttachmentKey>> slots;
};

struct Rig {
    std::vector<RigBone> bones;           // parents first
    std::vector<RigSlot> slots;           // draw order, back to front
    std::vector<RigRegion> regions;
    std::vector<RigAttachment> attachments;
    std::map<std::string, RigAnimation> animations;
    double pixelsPerUnit = 1;             // atlas resolution
};

} // namespace assetgen
