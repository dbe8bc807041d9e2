/*
 * Exports a rig as three files sharing a base name: a PNG page, its atlas text and the skeleton
 * JSON. Region sizes are first rounded to whole pixels and packed; then each region is drawn into
 * its rectangle while its atlas entry is added. The JSON is built from the same rounded sizes, so
 * attachments match the page. Bones, slots and keys are written in the rig's own order, and names
 * tie the parts together.
 */
#include "tools/assetgen/skeletons/RigWriter.h"

#include "tools/assetgen/FileWriter.h"
#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/skeletons/AtlasPacker.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <map>

namespace assetgen {

namespace {

// The atlas asks for linear filtering, which blends neighbouring texels, so regions need space
// between them on the page.
constexpr int kRegionGap = 2;
constexpr int kMaxPageSide = 2048;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// Rounds to three decimals: 1.23456 becomes 1.235, and -0.0004 becomes plain 0.
double tidy(double value)
{
    const double rounded = std::round(value * 1000) / 1000;
    return rounded == 0 ? 0.0 : rounded; // no "-0"
}

void number(Writer& writer, const char* key, double value)
{
    writer.Key(key);
    const double v = tidy(value);
    // Whole values are written without a decimal part, 12 rather than 12.0. The limit keeps the
    // cast inside the range of int.
    if (v == std::floor(v) && std::fabs(v) < 1e9) {
        writer.Int(static_cast<int>(v));
    } else {
        writer.Double(v);
    }
}

void text(Writer& writer, const char* key, const std::string& value)
{
    writer.Key(key);
    writer.String(value.c_str());
}

// Ease in and out on the segment that starts at this key.
void easeCurve(Writer& writer)
{
    // In the 3.8 layout "curve" is the first handle's x and "c3" the second's. The omitted c2 and
    // c4 default to 0 and 1, giving handles (0.25, 0) and (0.75, 1).
    number(writer, "curve", 0.25);
    number(writer, "c3", 0.75);
}

struct PixelSize {
    int width;
    int height;
};

// Rounds up and gives at least one pixel: 10.2 units at 1.5 pixels per unit is 15.3, so 16. Both
// the packing and the skin sizes come from here and must keep doing so, or attachments would no
// longer match their page rectangles.
PixelSize regionPixels(const RigRegion& region, double pixelsPerUnit)
{
    return {std::max(1, static_cast<int>(std::ceil(region.width * pixelsPerUnit))),
            std::max(1, static_cast<int>(std::ceil(region.height * pixelsPerUnit)))};
}

// Has no scale because a RigBone carries none; scale exists only in animation keys.
struct WorldBone {
    double x = 0;
    double y = 0;
    double rotation = 0;
};

// Setup-pose bounds of every attachment (bones only translate and rotate in setup).
void setupBounds(const Rig& rig, double& minX, double& minY, double& maxX, double& maxY)
{
    std::map<std::string, WorldBone> world;
    for (const auto& bone : rig.bones) {
        const WorldBone parent = bone.parent.empty() ? WorldBone{} : world[bone.parent];
        const double r = parent.rotation * kRadiansPerDegree;
        // The offset is turned by the parent's rotation, then added to its position: a bone at
        // (10, 0) under a parent at (0, 100) turned 90 degrees ends at (0, 110). This relies on
        // parents being listed first.
        world[bone.name] = {parent.x + bone.x * std::cos(r) - bone.y * std::sin(r),
                            parent.y + bone.x * std::sin(r) + bone.y * std::cos(r), parent.rotation + bone.rotation};
    }
    std::map<std::string, std::string> slotBone;
    for (const auto& slot : rig.slots) {
        slotBone[slot.name] = slot.bone;
    }
    std::map<std::string, const RigRegion*> regions;
    for (const auto& region : rig.regions) {
        regions[region.name] = &region;
    }
    // Starts inside out, so the first attachment sets all four sides.
    minX = minY = std::numeric_limits<double>::max();
    maxX = maxY = std::numeric_limits<double>::lowest();
    // Counts every attachment, including those hidden in the setup pose, so the bounds leave room
    // for parts that animations show later.
    for (const auto& attachment : rig.attachments) {
        const WorldBone& bone = world[slotBone[attachment.slot]];
        const double r = bone.rotation * kRadiansPerDegree;
        const double cx = bone.x + attachment.x * std::cos(r) - attachment.y * std::sin(r);
        const double cy = bone.y + attachment.x * std::sin(r) + attachment.y * std::cos(r);
        const RigRegion* region = regions[attachment.region];
        // Uses half the longer side in every direction instead of turning the corners, so the
        // bounds are approximate: a 40 by 10 part reaches 20 each way. An unknown region counts as
        // a point.
        const double half = region != nullptr ? std::max(region->width, region->height) / 2 : 0;
        minX = std::min(minX, cx - half);
        minY = std::min(minY, cy - half);
        maxX = std::max(maxX, cx + half);
        maxY = std::max(maxY, cy + half);
    }
    // Still inside out means there were no attachments; zeros replace the huge limits.
    if (minX > maxX) {
        minX = minY = maxX = maxY = 0;
    }
}

void writeBones(Writer& writer, const Rig& rig)
{
    writer.Key("bones");
    writer.StartArray();
    for (const auto& bone : rig.bones) {
        writer.StartObject();
        text(writer, "name", bone.name);
        // A missing parent marks the root. The numbers below are left out when zero, which is what
        // the format assumes for an absent field.
        if (!bone.parent.empty()) {
            text(writer, "parent", bone.parent);
        }
        if (bone.length != 0) {
            number(writer, "length", bone.length);
        }
        if (bone.x != 0) {
            number(writer, "x", bone.x);
        }
        if (bone.y != 0) {
            number(writer, "y", bone.y);
        }
        if (bone.rotation != 0) {
            number(writer, "rotation", bone.rotation);
        }
        writer.EndObject();
    }
    writer.EndArray();
}

void writeSlots(Writer& writer, const Rig& rig)
{
    writer.Key("slots");
    writer.StartArray();
    // The array order is the draw order, so it must stay as the recipe gave it.
    for (const auto& slot : rig.slots) {
        writer.StartObject();
        text(writer, "name", slot.name);
        text(writer, "bone", slot.bone);
        // Without this field the slot starts empty and shows nothing until an animation key names
        // an attachment.
        if (!slot.attachment.empty()) {
            text(writer, "attachment", slot.attachment);
        }
        writer.EndObject();
    }
    writer.EndArray();
}

// Nests the single default skin as slot, then attachment, then placement. The attachment key is
// the region's name, so it also serves as the atlas lookup and needs no separate path.
void writeSkins(Writer& writer, const Rig& rig)
{
    std::map<std::string, PixelSize> pixels;
    for (const auto& region : rig.regions) {
        pixels[region.name] = regionPixels(region, rig.pixelsPerUnit);
    }
    writer.Key("skins");
    writer.StartArray();
    writer.StartObject();
    text(writer, "name", "default");
    writer.Key("attachments");
    writer.StartObject();
    for (const auto& slot : rig.slots) {
        writer.Key(slot.name.c_str());
        writer.StartObject();
        // The attachments are one flat list in the rig, so it is scanned once per slot to group
        // them.
        for (const auto& attachment : rig.attachments) {
            if (attachment.slot != slot.name) {
                continue;
            }
            const PixelSize size = pixels[attachment.region];
            writer.Key(attachment.region.c_str());
            writer.StartObject();
            number(writer, "x", attachment.x);
            number(writer, "y", attachment.y);
            if (attachment.rotation != 0) {
                number(writer, "rotation", attachment.rotation);
            }
            if (attachment.scaleX != 1) {
                number(writer, "scaleX", attachment.scaleX);
            }
            // Turns the rounded pixels back into units rather than using the recipe's width: 10.2
            // units became 16 pixels, so 10.667 is written at 1.5 pixels per unit. The drawing was
            // stretched to those 16 pixels, and this keeps the resolution even.
            number(writer, "width", size.width / rig.pixelsPerUnit);
            number(writer, "height", size.height / rig.pixelsPerUnit);
            writer.EndObject();
        }
        writer.EndObject();
    }
    writer.EndObject();
    writer.EndObject();
    writer.EndArray();
}

void writeBoneTimelines(Writer& writer, const BoneTimelines& timelines)
{
    writer.StartObject();
    if (!timelines.rotate.empty()) {
        writer.Key("rotate");
        writer.StartArray();
        for (const auto& key : timelines.rotate) {
            writer.StartObject();
            number(writer, "time", key.time);
            number(writer, "angle", key.angle);
            easeCurve(writer);
            writer.EndObject();
        }
        writer.EndArray();
    }
    // Translate and scale share one key layout, so one loop writes both; the pointers avoid
    // copying the key lists. Empty timelines are skipped.
    for (const auto& [name, keys] : {std::pair<const char*, const std::vector<VectorKey>*>{"translate", &timelines.translate},
                                     {"scale", &timelines.scale}}) {
        if (keys->empty()) {
            continue;
        }
        writer.Key(name);
        writer.StartArray();
        for (const auto& key : *keys) {
            writer.StartObject();
            number(writer, "time", key.time);
            number(writer, "x", key.x);
            number(writer, "y", key.y);
            easeCurve(writer);
            writer.EndObject();
        }
        writer.EndArray();
    }
    writer.EndObject();
}

void writeAnimations(Writer& writer, const Rig& rig)
{
    writer.Key("animations");
    writer.StartObject();
    // The map yields animations sorted by name, so the output does not depend on the order of the
    // recipe's calls.
    for (const auto& [name, animation] : rig.animations) {
        writer.Key(name.c_str());
        writer.StartObject();
        if (!animation.slots.empty()) {
            writer.Key("slots");
            writer.StartObject();
            for (const auto& [slot, keys] : animation.slots) {
                writer.Key(slot.c_str());
                writer.StartObject();
                writer.Key("attachment");
                writer.StartArray();
                for (const auto& key : keys) {
                    writer.StartObject();
                    number(writer, "time", key.time);
                    writer.Key("name");
                    if (key.name.empty()) {
                        // A null name is how the format clears a slot; the rig marks the same
                        // thing with an empty string.
                        writer.Null();
                    } else {
                        writer.String(key.name.c_str());
                    }
                    writer.EndObject();
                }
                writer.EndArray();
                writer.EndObject();
            }
            writer.EndObject();
        }
        if (!animation.bones.empty()) {
            writer.Key("bones");
            writer.StartObject();
            for (const auto& [bone, timelines] : animation.bones) {
                writer.Key(bone.c_str());
                writeBoneTimelines(writer, timelines);
            }
            writer.EndObject();
        }
        writer.EndObject();
    }
    writer.EndObject();
}

std::string rigJson(const Rig& rig, const std::string& base)
{
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.SetIndent(' ', 1);
    writer.SetFormatOptions(rapidjson::kFormatSingleLineArray);
    // The values were already rounded to three decimals by tidy, so this limit cuts nothing off.
    writer.SetMaxDecimalPlaces(3);
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    // Needed before any writing, because the header with the bounds comes first in the document.
    setupBounds(rig, minX, minY, maxX, maxY);
    writer.StartObject();
    writer.Key("skeleton");
    writer.StartObject();
    // This is the base name, not a digest of the content, so it stays the same when the recipe
    // changes.
    text(writer, "hash", base);
    text(writer, "spine", "3.8.99");
    number(writer, "x", minX);
    number(writer, "y", minY);
    number(writer, "width", maxX - minX);
    number(writer, "height", maxY - minY);
    text(writer, "images", "./");
    writer.EndObject();
    writeBones(writer, rig);
    writeSlots(writer, rig);
    writeSkins(writer, rig);
    writeAnimations(writer, rig);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

} // namespace

// Returns false when the parts do not fit, before any file is written, or when a file cannot be
// saved.
bool writeRig(const Rig& rig, const std::string& directory, const std::string& base)
{
    std::vector<PackedRect> rects;
    for (const auto& region : rig.regions) {
        const PixelSize size = regionPixels(region, rig.pixelsPerUnit);
        // The position is left at zero for the packer to fill in. Entry i must keep belonging to
        // region i, as the drawing loop pairs them by index.
        rects.push_back({size.width, size.height, 0, 0});
    }
    PackedPage page;
    if (!packRects(rects, kRegionGap, kMaxPageSide, page)) {
        std::cerr << "assetgen: the parts of " << base << " do not fit on one atlas page\n";
        return false;
    }
    Canvas canvas(page.width, page.height);
    // The page is named without its directory, so the atlas expects the PNG beside it.
    std::string atlas = base + ".png\nsize: " + std::to_string(page.width) + "," + std::to_string(page.height) +
                        "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (std::size_t i = 0; i < rig.regions.size(); ++i) {
        const RigRegion& region = rig.regions[i];
        const PackedRect& rect = rects[i];
        cairo_t* cr = canvas.cr();
        cairo_save(cr);
        cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
        // Keeps strokes that run past the part's box from spilling into neighbouring regions. The
        // save and restore around it are needed because a clip can otherwise only shrink.
        cairo_clip(cr);
        cairo_translate(cr, rect.x, rect.y);
        // Lets the drawer work in skeleton units while filling the whole rounded rectangle: 10.2
        // units are stretched over 16 pixels. Neither side of a region may be zero, as both divide
        // here.
        cairo_scale(cr, rect.width / region.width, rect.height / region.height);
        region.draw(cr, {0, 0, region.width, region.height});
        cairo_restore(cr);
        const std::string w = std::to_string(rect.width);
        const std::string h = std::to_string(rect.height);
        atlas += region.name;
        atlas += "\n  rotate: false\n  xy: " + std::to_string(rect.x) + ", " + std::to_string(rect.y);
        atlas += "\n  size: " + w + ", " + h;
        // The original size equals the packed size and the offset is zero because no empty border
        // is trimmed.
        atlas += "\n  orig: " + w + ", " + h;
        atlas += "\n  offset: 0, 0\n  index: -1\n";
    }
    const std::string prefix = directory + "/" + base;
    // Each file is tried only if the one before it succeeded, so a failed PNG leaves the atlas and
    // JSON as they were.
    return canvas.savePng(prefix + ".png") && writeFileIfChanged(prefix + ".atlas", atlas) &&
           writeFileIfChanged(prefix + ".json", rigJson(rig, base));
}

} // namespace assetgen
