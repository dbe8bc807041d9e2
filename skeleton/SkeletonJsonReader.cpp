/*
 * Builds a SkeletonData from JSON text, turning names into indices as it goes, so each stage
 * depends on earlier ones: bones, slots, constraints, events, skins, then animations. A faulty
 * bone or slot makes read() return null, because later data indexes into those lists. Constraints
 * and attachments that cannot be used are left out and loading goes on. Linked meshes wait until
 * the skins have been read. The parsed document and the JsonFormat are locals of read() that the
 * helpers use by reference or pointer, so no helper may outlive that call.
 */
#include "skeleton/SkeletonJsonReader.h"

#include "engine/base/Log.h"
#include "skeleton/AnimationJsonReader.h"
#include "skeleton/AttachmentJsonReader.h"
#include "skeleton/JsonFormat.h"
#include "skeleton/JsonValues.h"
#include "skeleton/ConstraintJsonValues.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <cstdio>

namespace skeleton {

namespace {
using json::Value;

// An unknown name falls back to Normal without a log line, as blendFrom() does for blend modes.
Inherit inheritFrom(const std::string& name) {
    if (name == "onlyTranslation") return Inherit::OnlyTranslation;
    if (name == "noRotationOrReflection") return Inherit::NoRotationOrReflection;
    if (name == "noScale") return Inherit::NoScale;
    if (name == "noScaleOrReflection") return Inherit::NoScaleOrReflection;
    return Inherit::Normal;
}

BlendMode blendFrom(const std::string& name) {
    if (name == "additive") return BlendMode::Additive;
    if (name == "multiply") return BlendMode::Multiply;
    if (name == "screen") return BlendMode::Screen;
    return BlendMode::Normal;
}

// Combines the loader's scale and log name with the file's version. Without a usable version the
// defaults of JsonFormat remain.
JsonFormat formatOf(const Value& root, float scale, const std::string& nameForLog) {
    JsonFormat format;
    format.scale = scale;
    format.nameForLog = nameForLog;
    const Value* info = json::member(root, "skeleton");
    const std::string version = info != nullptr ? json::string(*info, "spine") : std::string();
    int major = 0, minor = 0;
    // Both numbers must be present: "3.8.99" gives 3 and 8 with the rest ignored, while "4"
    // matches one number and leaves the defaults in place.
    if (std::sscanf(version.c_str(), "%d.%d", &major, &minor) == 2 && major > 0) {
        format.major = major;
        format.minor = minor;
    }
    return format;
}

// Reads skins, resolving linked meshes once every skin is known.
class SkinsReader {
public:
    // Dereferences the atlas and passes on the current number of bones, so the atlas must be set
    // and the bones read before this object is made.
    SkinsReader(SkeletonData& data, const JsonFormat& format)
        : data_(data), format_(format), attachments_(*data.atlas, format, static_cast<int>(data.bones.size())) {}

    // Accepts two layouts: an array of skin objects with name, attachments and bones, or an object
    // whose keys are skin names and whose values are the attachments themselves. The second has no
    // place for skin bones or constraints.
    void read(const Value& skins) {
        if (skins.IsArray()) {
            for (const Value& skin : skins.GetArray()) {
                const Value* attachments = json::member(skin, "attachments");
                readSkin(json::string(skin, "name", "default"), attachments, json::member(skin, "bones"));
                // readSkin() adds its skin before it can return early, so back() is the skin just
                // read even when it has no attachments.
                readSkinConstraints(skin, data_.skins.back());
            }
        } else if (skins.IsObject()) {
            for (const auto& skin : skins.GetObject()) {
                readSkin(skin.name.GetString(), &skin.value, nullptr);
            }
        }
        // Deferred because a mesh may name a parent in a skin that comes later in the file. They
        // are resolved in reading order, so a parent that is itself a linked mesh must have been
        // read earlier.
        for (const Linked& linked : linked_) {
            resolve(linked);
        }
    }

private:
    // A linked mesh put aside by readAttachment(). The skin is stored as an index because
    // data_.skins may reallocate while more skins are added; `object` points into the parsed
    // document, which must stay alive and unchanged until resolve().
    struct Linked {
        std::size_t skin;
        int slot;
        std::string key;
        const Value* object;
    };

    // Stores the names of the skin's constraints from the four lists without looking them up, so a
    // name that matches no constraint goes unnoticed here. Entries that are not strings are
    // skipped.
    static void readSkinConstraints(const Value& object, Skin& skin) {
        for (const char* kind : {"ik", "transform", "path", "physics"}) {
            const Value* names = json::member(object, kind);
            if (names == nullptr || !names->IsArray()) {
                continue;
            }
            for (const Value& name : names->GetArray()) {
                if (name.IsString()) {
                    skin.addConstraint(name.GetString());
                }
            }
        }
    }

    void readSkin(const std::string& name, const Value* attachments, const Value* bones) {
        // The skin is created with the slot count, which is why slots have to be read before
        // skins.
        data_.skins.emplace_back(name, data_.slots.size());
        Skin& skin = data_.skins.back();
        if (bones != nullptr && bones->IsArray()) {
            for (const Value& bone : bones->GetArray()) {
                // A bone name that is not found is dropped silently, unlike a missing slot, which
                // is logged below.
                const int index = bone.IsString() ? data_.findBone(bone.GetString()) : -1;
                if (index >= 0) {
                    skin.addBone(index);
                }
            }
        }
        if (attachments == nullptr || !attachments->IsObject()) {
            return;
        }
        for (const auto& slotEntry : attachments->GetObject()) {
            const int slot = data_.findSlot(slotEntry.name.GetString());
            if (slot < 0 || !slotEntry.value.IsObject()) {
                engine::log("skeleton %s: skin '%s' names missing slot '%s'; its attachments are skipped",
                            format_.nameForLog.c_str(), name.c_str(), slotEntry.name.GetString());
                continue;
            }
            for (const auto& entry : slotEntry.value.GetObject()) {
                // The skin is passed as an index, the form in which a linked mesh has to remember
                // it.
                readAttachment(data_.skins.size() - 1, slot, entry.name.GetString(), entry.value);
            }
        }
    }

    // Picks the reader for the attachment's type and stores the result under slot and key. An
    // attachment without a type is a region.
    void readAttachment(std::size_t skin, int slot, const std::string& key, const Value& object) {
        const std::string type = json::string(object, "type", "region");
        std::optional<Attachment> attachment;
        if (type == "region") {
            attachment = attachments_.readRegion(object, key);
        } else if (type == "mesh") {
            attachment = attachments_.readMesh(object, key);
        } else if (type == "linkedmesh") {
            linked_.push_back({skin, slot, key, &object});
            return;
        } else if (type == "clipping") {
            // A missing or unknown end slot is passed on as -1.
            attachment = attachments_.readClipping(object, key, data_.findSlot(json::string(object, "end")));
        } else if (type == "path") {
            attachment = attachments_.readPath(object, key);
        } else if (type == "boundingbox" || type == "point") {
            return; // never drawn
        } else {
            engine::log("skeleton %s: attachment '%s' has unknown type '%s'; it is skipped",
                        format_.nameForLog.c_str(), key.c_str(), type.c_str());
            return;
        }
        // Empty when the reader could not make an attachment; the key is then left out of the
        // skin.
        if (attachment) {
            data_.skins[skin].add(slot, key, std::move(*attachment));
        }
    }

    // Looks for the parent in the named skin, or in "default" when none is named, and always in
    // the slot of the linked mesh itself.
    void resolve(const Linked& linked) {
        const std::string parentKey = json::string(*linked.object, "parent");
        const Skin* parentSkin = data_.findSkin(json::string(*linked.object, "skin", "default"));
        const Attachment* parent = parentSkin != nullptr ? parentSkin->find(linked.slot, parentKey) : nullptr;
        if (parent == nullptr) {
            engine::log("skeleton %s: linked mesh '%s' has no parent mesh '%s'; it is not drawn",
                        format_.nameForLog.c_str(), linked.key.c_str(), parentKey.c_str());
            return;
        }
        if (auto mesh = attachments_.link(*linked.object, linked.key, *parent)) {
            // The result goes into the linked mesh's own skin, which may differ from the parent's.
            data_.skins[linked.skin].add(linked.slot, linked.key, std::move(*mesh));
        }
    }

    SkeletonData& data_;
    const JsonFormat& format_;
    AttachmentJsonReader attachments_;
    std::vector<Linked> linked_;
};

// Fills data.bones and returns false on the first bad bone, which makes the whole load fail. An
// empty or absent list fails too.
bool readBones(const Value& root, SkeletonData& data, const JsonFormat& format) {
    const Value* bones = json::member(root, "bones");
    if (bones == nullptr || !bones->IsArray() || bones->Empty()) {
        engine::log("skeleton %s: no bones", format.nameForLog.c_str());
        return false;
    }
    const float s = format.scale;
    for (const Value& object : bones->GetArray()) {
        BoneData bone;
        bone.name = json::string(object, "name");
        if (bone.name.empty()) {
            engine::log("skeleton %s: a bone has no name", format.nameForLog.c_str());
            return false;
        }
        const std::string parent = json::string(object, "parent");
        if (!parent.empty()) {
            // The search covers just the bones read so far. A parent listed later, or a bone
            // naming itself, is therefore not found, and this keeps parents before children in
            // data.bones.
            bone.parent = data.findBone(parent);
            if (bone.parent < 0) {
                engine::log("skeleton %s: bone '%s' has missing parent '%s'", format.nameForLog.c_str(),
                            bone.name.c_str(), parent.c_str());
                return false;
            }
        } else if (!data.bones.empty()) {
            // The first bone is the single root; a second one without a parent is an error.
            engine::log("skeleton %s: bone '%s' has no parent but is not the first bone", format.nameForLog.c_str(),
                        bone.name.c_str());
            return false;
        }
        // Lengths and positions take the loader's scale, angles and scale factors do not: x = 20
        // at scale 0.5 is stored as 10.
        bone.length = json::number(object, "length", 0) * s;
        bone.x = json::number(object, "x", 0) * s;
        bone.y = json::number(object, "y", 0) * s;
        bone.rotation = json::number(object, "rotation", 0);
        bone.scaleX = json::number(object, "scaleX", 1);
        bone.scaleY = json::number(object, "scaleY", 1);
        bone.shearX = json::number(object, "shearX", 0);
        bone.shearY = json::number(object, "shearY", 0);
        // "inherit" is looked up first, then "transform", and a bone with neither is normal.
        bone.inherit = inheritFrom(json::string(object, "inherit", json::string(object, "transform", "normal")));
        bone.skinRequired = json::boolean(object, "skin", false);
        data.bones.push_back(std::move(bone));
    }
    return true;
}

// A skeleton without slots is valid. A slot on a missing bone is not, because the drawer indexes
// the bone list with slot.bone unchecked.
bool readSlots(const Value& root, SkeletonData& data, const JsonFormat& format) {
    const Value* slots = json::member(root, "slots");
    if (slots == nullptr || !slots->IsArray()) {
        return true;
    }
    for (const Value& object : slots->GetArray()) {
        SlotData slot;
        slot.name = json::string(object, "name");
        const std::string bone = json::string(object, "bone");
        slot.bone = data.findBone(bone);
        if (slot.bone < 0) {
            engine::log("skeleton %s: slot '%s' is on missing bone '%s'", format.nameForLog.c_str(),
                        slot.name.c_str(), bone.c_str());
            return false;
        }
        slot.color = json::color(object, "color", {});
        slot.hasDarkColor = json::member(object, "dark") != nullptr;
        slot.darkColor = json::color(object, "dark", {0, 0, 0, 1});
        // The alpha of the dark colour is fixed at 1, whatever the file holds.
        slot.darkColor.a = 1;
        slot.attachmentName = json::string(object, "attachment");
        slot.blend = blendFrom(json::string(object, "blend", "normal"));
        data.slots.push_back(std::move(slot));
    }
    // Counted after the loop so that the log gets one line per skeleton and not one per slot.
    const auto tinted = std::count_if(data.slots.begin(), data.slots.end(), [](const SlotData& s) { return s.hasDarkColor; });
    if (tinted > 0) {
        // The engine's vertex (laid out as SDL's) carries one colour, and both renderers tint with it alone.
        engine::log("skeleton %s: %zu slots have a dark (tint-black) colour, which is not drawn: the engine's "
                    "vertices carry one colour",
                    format.nameForLog.c_str(), static_cast<std::size_t>(tinted));
    }
    return true;
}

// The clamp comes before the cast because converting a float outside the range of int is
// undefined. An order of 5e9 becomes 1000000.
int orderOf(const Value& object) { return static_cast<int>(std::clamp(json::number(object, "order", 0), -1e6f, 1e6f)); }

// Bone indices by name; false (and a log line) when any is missing or the list is empty.
bool readBoneList(const Value& object, const SkeletonData& data, std::vector<int>& out) {
    const Value* bones = json::member(object, "bones");
    if (bones == nullptr || !bones->IsArray()) {
        return false;
    }
    for (const Value& bone : bones->GetArray()) {
        // A missing bone is entered as -1, so the list keeps its length and the check at the end
        // rejects it as a whole.
        out.push_back(bone.IsString() ? data.findBone(bone.GetString()) : -1);
    }
    return !out.empty() && std::all_of(out.begin(), out.end(), [](int b) { return b >= 0; });
}

// Reads constraints on one bone or on a parent and its direct child. One that does not fit is
// logged and skipped, and the others still load.
void readIkConstraints(const Value& list, SkeletonData& data, const JsonFormat& format) {
    for (const Value& object : list.GetArray()) {
        IkConstraintData ik;
        ik.name = json::string(object, "name");
        ik.order = orderOf(object);
        ik.skinRequired = json::boolean(object, "skin", false);
        ik.target = data.findBone(json::string(object, "target"));
        const bool bonesFound = readBoneList(object, data, ik.bones);
        // bonesFound must be tested before the parent lookup, since ik.bones may contain -1. The
        // bones 4 and 5 pass if the parent of 5 is 4; a bone and its grandchild do not.
        const bool chain = ik.bones.size() == 1 ||
                           (ik.bones.size() == 2 && bonesFound && data.bones[ik.bones[1]].parent == ik.bones[0]);
        if (ik.target < 0 || !bonesFound || !chain) {
            engine::log("skeleton %s: IK constraint '%s' needs a target and one bone or a parent and its child; "
                        "it is not applied", format.nameForLog.c_str(), ik.name.c_str());
            continue;
        }
        ik.setup.mix = json::number(object, "mix", 1);
        // Softness is a distance and takes the loader's scale; the mix is a proportion and does
        // not.
        ik.setup.softness = json::number(object, "softness", 0) * format.scale;
        // Stored as a sign, 1 or -1, with positive as the default.
        ik.setup.bendDirection = json::boolean(object, "bendPositive", true) ? 1 : -1;
        ik.setup.compress = json::boolean(object, "compress", false);
        ik.setup.stretch = json::boolean(object, "stretch", false);
        ik.uniform = json::boolean(object, "uniform", false);
        data.ikConstraints.push_back(std::move(ik));
    }
}

// Reads constraints that tie a list of bones to a target bone. Target and bones must exist, or the
// constraint is logged and skipped.
void readTransformConstraints(const Value& list, SkeletonData& data, const JsonFormat& format) {
    for (const Value& object : list.GetArray()) {
        TransformConstraintData t;
        t.name = json::string(object, "name");
        t.order = orderOf(object);
        t.skinRequired = json::boolean(object, "skin", false);
        t.target = data.findBone(json::string(object, "target"));
        // The bone list is not read when the target is missing, as the first test already decides.
        if (t.target < 0 || !readBoneList(object, data, t.bones)) {
            engine::log("skeleton %s: transform constraint '%s' needs a target and bones; it is not applied",
                        format.nameForLog.c_str(), t.name.c_str());
            continue;
        }
        t.local = json::boolean(object, "local", false);
        t.relative = json::boolean(object, "relative", false);
        t.offsetRotation = json::number(object, "rotation", 0);
        // Of the offsets, x and y alone are distances and are scaled. The scale offsets default to
        // 0, not to 1 as a bone's scale does.
        t.offsetX = json::number(object, "x", 0) * format.scale;
        t.offsetY = json::number(object, "y", 0) * format.scale;
        t.offsetScaleX = json::number(object, "scaleX", 0);
        t.offsetScaleY = json::number(object, "scaleY", 0);
        t.offsetShearY = json::number(object, "shearY", 0);
        t.setup = readTransformMixes(object, format.isLegacy());
        data.transformConstraints.push_back(std::move(t));
    }
}

void readPathConstraints(const Value& list, SkeletonData& data, const JsonFormat& format) {
    for (const Value& object : list.GetArray()) {
        PathConstraintData p;
        p.name = json::string(object, "name");
        p.order = orderOf(object);
        p.skinRequired = json::boolean(object, "skin", false);
        // The target is a slot here, not a bone as in the IK and transform constraints.
        p.target = data.findSlot(json::string(object, "target"));
        if (p.target < 0 || !readBoneList(object, data, p.bones)) {
            engine::log("skeleton %s: path constraint '%s' needs a target slot and bones; it is not applied",
                        format.nameForLog.c_str(), p.name.c_str());
            continue;
        }
        const std::string position = json::string(object, "positionMode", "percent");
        const std::string spacing = json::string(object, "spacingMode", "length");
        const std::string rotate = json::string(object, "rotateMode", "tangent");
        // An unknown mode is treated like an absent one: percent for position, length for spacing
        // and tangent for rotation.
        p.positionMode = position == "fixed" ? PathPositionMode::Fixed : PathPositionMode::Percent;
        p.spacingMode = spacing == "fixed"          ? PathSpacingMode::Fixed
                        : spacing == "percent"      ? PathSpacingMode::Percent
                        : spacing == "proportional" ? PathSpacingMode::Proportional
                                                    : PathSpacingMode::Length;
        p.rotateMode = rotate == "chain"        ? PathRotateMode::Chain
                       : rotate == "chainScale" ? PathRotateMode::ChainScale
                                                : PathRotateMode::Tangent;
        p.offsetRotation = json::number(object, "rotation", 0);
        // The modes are set before this point because the scale helpers receive the constraint and
        // may depend on them.
        p.setup.position = json::number(object, "position", 0) * pathPositionScale(p, format.scale);
        p.setup.spacing = json::number(object, "spacing", 0) * pathSpacingScale(p, format.scale);
        // Only the three mixes are copied from the helper's pose; assigning it whole would
        // overwrite the position and spacing set above.
        const PathConstraintPose mixes = readPathMixes(object, format.isLegacy());
        p.setup.mixRotate = mixes.mixRotate;
        p.setup.mixX = mixes.mixX;
        p.setup.mixY = mixes.mixY;
        data.pathConstraints.push_back(std::move(p));
    }
}

// Reads constraints that act on a single bone, with the setup pose and the flags for global values
// in separate structures.
void readPhysicsConstraints(const Value& list, SkeletonData& data, const JsonFormat& format) {
    for (const Value& object : list.GetArray()) {
        PhysicsConstraintData p;
        p.name = json::string(object, "name");
        p.order = orderOf(object);
        p.skinRequired = json::boolean(object, "skin", false);
        p.bone = data.findBone(json::string(object, "bone"));
        const float fps = json::number(object, "fps", 60);
        // Written as a negation so that a NaN would be refused as well. It also keeps the division
        // below from getting zero.
        if (p.bone < 0 || !(fps > 0)) {
            engine::log("skeleton %s: physics constraint '%s' needs a bone and a positive fps; it is not applied",
                        format.nameForLog.c_str(), p.name.c_str());
            continue;
        }
        // Seconds per step: the default of 60 gives about 0.0167.
        p.step = 1 / fps;
        p.x = json::number(object, "x", 0);
        p.y = json::number(object, "y", 0);
        p.rotate = json::number(object, "rotate", 0);
        p.scaleX = json::number(object, "scaleX", 0);
        p.shearX = json::number(object, "shearX", 0);
        // The limit takes the loader's scale, so the default of 5000 becomes 2500 at scale 0.5.
        // The values of x, y, rotate, scaleX and shearX above are stored as they are.
        p.limit = json::number(object, "limit", 5000) * format.scale;
        PhysicsConstraintPose& s = p.setup;
        s.inertia = json::number(object, "inertia", 1);
        s.strength = json::number(object, "strength", 100);
        s.damping = json::number(object, "damping", 1);
        const float mass = json::number(object, "mass", 1);
        // The inverse is stored, so mass 2 becomes 0.5. A mass of 0 gives 0 and avoids the
        // division by zero.
        s.massInverse = mass != 0 ? 1 / mass : 0;
        s.wind = json::number(object, "wind", 0);
        s.gravity = json::number(object, "gravity", 0);
        s.mix = json::number(object, "mix", 1);
        PhysicsGlobals& g = p.globals;
        g.inertia = json::boolean(object, "inertiaGlobal", false);
        g.strength = json::boolean(object, "strengthGlobal", false);
        g.damping = json::boolean(object, "dampingGlobal", false);
        g.mass = json::boolean(object, "massGlobal", false);
        g.wind = json::boolean(object, "windGlobal", false);
        g.gravity = json::boolean(object, "gravityGlobal", false);
        g.mix = json::boolean(object, "mixGlobal", false);
        data.physicsConstraints.push_back(std::move(p));
    }
}

// Expects bones and slots to be loaded, since the four readers look up names in them. A list that
// is absent or not an array is skipped.
void readConstraints(const Value& root, SkeletonData& data, const JsonFormat& format) {
    if (const Value* list = json::member(root, "ik"); list != nullptr && list->IsArray()) {
        readIkConstraints(*list, data, format);
    }
    if (const Value* list = json::member(root, "transform"); list != nullptr && list->IsArray()) {
        readTransformConstraints(*list, data, format);
    }
    if (const Value* list = json::member(root, "path"); list != nullptr && list->IsArray()) {
        readPathConstraints(*list, data, format);
    }
    if (const Value* list = json::member(root, "physics"); list != nullptr && list->IsArray()) {
        readPhysicsConstraints(*list, data, format);
    }
}
// Events are stored in an object keyed by name, and the rest of each entry is optional.
void readEvents(const Value& root, SkeletonData& data) {
    const Value* events = json::member(root, "events");
    if (events == nullptr || !events->IsObject()) {
        return;
    }
    for (const auto& entry : events->GetObject()) {
        const Value& object = entry.value;
        EventData event;
        event.name = entry.name.GetString();
        // The bounds lie just inside the range of a 32-bit int, so the cast is defined for large
        // values too: 3e9 is stored as 2000000000.
        event.intValue = static_cast<int>(std::clamp(json::number(object, "int", 0), -2e9f, 2e9f));
        event.floatValue = json::number(object, "float", 0);
        event.stringValue = json::string(object, "string");
        event.audioPath = json::string(object, "audio");
        event.volume = json::number(object, "volume", 1);
        event.balance = json::number(object, "balance", 0);
        data.events.push_back(std::move(event));
    }
}
} // namespace

// Returns null, after a log line, for malformed JSON, a top level that is not an object, a missing
// atlas, or bad bones or slots.
std::shared_ptr<SkeletonData> SkeletonJsonReader::read(const std::string& text, std::shared_ptr<const Atlas> atlas,
                                                       float scale, const std::string& nameForLog) {
    rapidjson::Document document;
    // Iterative parsing keeps its state on the heap, so deeply nested input does not use up the
    // call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError()) {
        engine::log("skeleton %s: malformed JSON at offset %zu: %s", nameForLog.c_str(), document.GetErrorOffset(),
                    rapidjson::GetParseError_En(document.GetParseError()));
        return nullptr;
    }
    if (!document.IsObject()) {
        engine::log("skeleton %s: the top level is not an object", nameForLog.c_str());
        return nullptr;
    }
    // Checked before anything is built, because SkinsReader dereferences the atlas.
    if (atlas == nullptr) {
        engine::log("skeleton %s: no atlas", nameForLog.c_str());
        return nullptr;
    }
    const JsonFormat format = formatOf(document, scale, nameForLog);
    auto data = std::make_shared<SkeletonData>();
    // Rebuilt from the parsed numbers, so "3.8.99" is stored as "3.8" and a file without a version
    // gets the default one.
    data->version = std::to_string(format.major) + "." + std::to_string(format.minor);
    data->versionMajor = format.major;
    data->versionMinor = format.minor;
    data->atlas = std::move(atlas);
    const Value* info = json::member(document, "skeleton");
    // Multiplied by the loader's scale in both cases, so 100 at scale 0.5 becomes 50.
    data->referenceScale = (info != nullptr ? json::number(*info, "referenceScale", 100) : 100) * scale;
    // Bones come first because slots look up their bone by name; if the bones fail, the slots are
    // not read.
    if (!readBones(document, *data, format) || !readSlots(document, *data, format)) {
        return nullptr;
    }
    readConstraints(document, *data, format);
    // Must be complete before the animations are read: they point into data->events, and a later
    // push_back could move its elements.
    readEvents(document, *data);
    if (const Value* skins = json::member(document, "skins")) {
        SkinsReader(*data, format).read(*skins);
    }
    if (const Value* animations = json::member(document, "animations"); animations && animations->IsObject()) {
        // One reader serves all animations, so that what it skipped is reported once after the
        // loop.
        AnimationJsonReader reader(*data, format);
        for (const auto& entry : animations->GetObject()) {
            data->animations.push_back(reader.read(entry.name.GetString(), entry.value));
        }
        reader.reportSkipped();
    }
    return data;
}

} // namespace skeleton
