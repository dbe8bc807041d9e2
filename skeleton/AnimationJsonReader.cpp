/*
 * Turns the JSON object of one animation into an Animation. read() hands each section to its own
 * reader, which looks up the bone, slot, constraint or skin in data_ and appends timelines to one
 * shared list. Interpolated values go through readFrames or readPercents, which add the frames
 * first and then let setCurve shape the stretch between neighbours. Names missing from data_ are
 * logged and passed over, while unknown bone, slot, path and physics kinds gather in skipped_
 * until reportSkipped() logs them together. format_ supplies the length scale and tells the older
 * key and curve layouts from the newer ones.
 */
#include "skeleton/AnimationJsonReader.h"

#include "engine/base/Log.h"
#include "skeleton/AttachmentTimeline.h"
#include "skeleton/DegreeMath.h"
#include "skeleton/DeformTimeline.h"
#include "skeleton/BoneTimeline.h"
#include "skeleton/DrawOrderTimeline.h"
#include "skeleton/IkConstraintTimeline.h"
#include "skeleton/InheritTimeline.h"
#include "skeleton/SlotColorTimeline.h"
#include "skeleton/ConstraintJsonValues.h"
#include "skeleton/PathConstraintTimeline.h"
#include "skeleton/PhysicsConstraintTimeline.h"
#include "skeleton/SequenceTimeline.h"
#include "skeleton/TransformConstraintTimeline.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace skeleton {

namespace {
using json::Value;


// The largest key time anywhere below `value`, for kinds that are skipped but still make an
// animation last. Depth is bounded: real files nest keys at most four levels down.
float latestKeyTime(const Value& value, int depth) {
    // Starting at 0 means a section without readable times leaves the duration alone, since read()
    // takes the maximum of this and what it already has.
    float latest = 0;
    if (depth > 5) {
        return latest;
    }
    if (value.IsArray()) {
        for (const Value& item : value.GetArray()) {
            // An object without "time" is searched through its members, so a first key that leaves
            // out its time still counts as 0 unless something below it carries one.
            latest = std::max(latest, item.IsObject() && !json::member(item, "time") ? latestKeyTime(item, depth + 1)
                                                                                      : json::number(item, "time", 0));
        }
    } else if (value.IsObject()) {
        // In an "attachments" section the levels are skin, slot, attachment, then "deform" or
        // "sequence", so the key arrays are reached at depth 4, inside the limit.
        for (const auto& member : value.GetObject()) {
            latest = std::max(latest, latestKeyTime(member.value, depth + 1));
        }
    }
    return latest;
}

// Maps a JSON timeline name to bone properties. valueCount says how many entries of properties and
// keys are in use; in a row with 1, the second key name is null and must not be read.
struct BoneTimelineKind {
    const char* name;
    int valueCount;
    Property properties[2];
    const char* keys[2]; // per value, the key field
    // Stands in for a field the key leaves out: 1 for the scale kinds, where a factor of 1 changes
    // nothing, and 0 for the rest.
    float fallback;
    bool scaled; // by the loader scale
};

// Every bone timeline of both formats, and the values each one keys.
constexpr BoneTimelineKind kBoneTimelines[] = {
    {"rotate", 1, {Property::Rotate}, {"value"}, 0, false},
    {"translate", 2, {Property::X, Property::Y}, {"x", "y"}, 0, true},
    {"translatex", 1, {Property::X}, {"value"}, 0, true},
    {"translatey", 1, {Property::Y}, {"value"}, 0, true},
    {"scale", 2, {Property::ScaleX, Property::ScaleY}, {"x", "y"}, 1, false},
    {"scalex", 1, {Property::ScaleX}, {"value"}, 1, false},
    {"scaley", 1, {Property::ScaleY}, {"value"}, 1, false},
    {"shear", 2, {Property::ShearX, Property::ShearY}, {"x", "y"}, 0, false},
    {"shearx", 1, {Property::ShearX}, {"value"}, 0, false},
    {"sheary", 1, {Property::ShearY}, {"value"}, 0, false},
};

struct ColorKey {
    const char* key;
    bool alpha; // the hex string carries alpha
};

// Describes one colour timeline kind. The order of channels is the order of the values in a frame,
// and their number is the frame's value count.
struct SlotColorKind {
    const char* name;
    std::vector<ColorChannel> channels;
    ColorKey light;
    const char* dark; // null: no dark colour
};

const std::vector<SlotColorKind>& slotColorKinds() {
    using C = ColorChannel;
    // Built on the first call and kept until exit, so readSlots may hold a reference to the table
    // and iterators into it.
    static const std::vector<SlotColorKind> kinds = {
        {"color", {C::R, C::G, C::B, C::A}, {"color", true}, nullptr},
        {"rgba", {C::R, C::G, C::B, C::A}, {"color", true}, nullptr},
        {"rgb", {C::R, C::G, C::B}, {"color", false}, nullptr},
        {"alpha", {C::A}, {"value", true}, nullptr},
        {"twoColor", {C::R, C::G, C::B, C::A, C::DarkR, C::DarkG, C::DarkB}, {"light", true}, "dark"},
        {"rgba2", {C::R, C::G, C::B, C::A, C::DarkR, C::DarkG, C::DarkB}, {"light", true}, "dark"},
        {"rgb2", {C::R, C::G, C::B, C::DarkR, C::DarkG, C::DarkB}, {"light", false}, "dark"},
    };
    return kinds;
}
} // namespace

// The order of the sections here is the order of the timeline list, and Animation::apply keeps
// that order for the non-bone timelines it runs. Moving a section therefore changes what is
// applied after what; deforms, for example, follow the constraints.
Animation AnimationJsonReader::read(const std::string& name, const Value& object) {
    std::vector<std::unique_ptr<Timeline>> timelines;
    float duration = 0;
    if (const Value* bones = json::member(object, "bones")) {
        readBones(*bones, timelines);
    }
    if (const Value* slots = json::member(object, "slots")) {
        readSlots(*slots, timelines);
    }
    // Either spelling of the section name is accepted.
    for (const char* key : {"drawOrder", "draworder"}) {
        if (const Value* keys = json::member(object, key)) {
            readDrawOrder(*keys, timelines);
        }
    }
    // 4.1 moved deform keys under "attachments", beside sequence keys.
    if (const Value* ik = json::member(object, "ik")) {
        readIk(*ik, timelines);
    }
    if (const Value* transform = json::member(object, "transform")) {
        readTransforms(*transform, timelines);
    }
    if (const Value* path = json::member(object, "path")) {
        readPaths(*path, timelines);
    }
    if (const Value* physics = json::member(object, "physics")) {
        readPhysics(*physics, timelines);
    }
    // Keys skipped for naming a missing mesh still make the animation last.
    if (const Value* deform = json::member(object, "deform")) {
        readDeforms(*deform, false, timelines);
        duration = std::max(duration, latestKeyTime(*deform, 0));
    }
    if (const Value* attachments = json::member(object, "attachments")) {
        readDeforms(*attachments, true, timelines);
        duration = std::max(duration, latestKeyTime(*attachments, 0));
    }
    std::vector<Event> events;
    if (const Value* keys = json::member(object, "events")) {
        events = readEvents(*keys);
        duration = std::max(duration, latestKeyTime(*keys, 0));
    }
    // Must run before the move below, which empties the list. If the longest timeline ends at 1.2
    // s and the latest event is at 1.5 s, the animation lasts 1.5 s.
    for (const auto& timeline : timelines) {
        duration = std::max(duration, timeline->duration());
    }
    return Animation(name, std::move(timelines), duration, std::move(events));
}

// Keys override the event's own values; volume and balance only matter to events with a sound.
std::vector<Event> AnimationJsonReader::readEvents(const Value& keys) const {
    std::vector<Event> events;
    if (!keys.IsArray()) {
        return events;
    }
    for (const Value& key : keys.GetArray()) {
        const std::string name = json::string(key, "name");
        // An event needs its definition in data_ for the default values, so a key naming an
        // unknown one is dropped rather than fired half filled.
        const EventData* data = data_.findEvent(name);
        if (data == nullptr) {
            engine::log("skeleton %s: an animation fires missing event '%s'; skipped", format_.nameForLog.c_str(),
                        name.c_str());
            continue;
        }
        Event event;
        // This is a pointer to the definition and not a copy, so the definition has to outlive the
        // animation that carries the event.
        event.data = data;
        event.time = json::number(key, "time", 0);
        // Clamped while still a float, because converting a float outside the range of int is
        // undefined; 2e9 lies just inside the 32-bit limit of 2147483647.
        event.intValue = static_cast<int>(std::clamp(json::number(key, "int", static_cast<float>(data->intValue)),
                                                     -2e9f, 2e9f));
        event.floatValue = json::number(key, "float", data->floatValue);
        event.stringValue = json::string(key, "string", data->stringValue);
        event.volume = data->audioPath.empty() ? data->volume : json::number(key, "volume", data->volume);
        event.balance = data->audioPath.empty() ? data->balance : json::number(key, "balance", data->balance);
        events.push_back(std::move(event));
    }
    // Animation expects its events in time order. The sort is stable, so events that share a time
    // keep their order in the file.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    return events;
}

// skipped_ gathers kinds over the read() calls made on this reader, so calling this after the last
// animation gives one line for the whole skeleton instead of one per animation.
void AnimationJsonReader::reportSkipped() const {
    if (skipped_.empty()) {
        return;
    }
    std::string kinds;
    for (const std::string& kind : skipped_) {
        kinds += (kinds.empty() ? "" : ", ") + kind;
    }
    engine::log("skeleton %s: animation timelines of kind %s are not applied", format_.nameForLog.c_str(),
                kinds.c_str());
}

// Makes one timeline for each non-empty key list under each known bone, so the timelines built
// here have at least one key. A bone may carry several lists, such as "rotate" beside "translate".
void AnimationJsonReader::readBones(const Value& bones, std::vector<std::unique_ptr<Timeline>>& out) {
    if (!bones.IsObject()) {
        return;
    }
    for (const auto& boneEntry : bones.GetObject()) {
        const int bone = data_.findBone(boneEntry.name.GetString());
        if (bone < 0 || !boneEntry.value.IsObject()) {
            engine::log("skeleton %s: an animation keys missing bone '%s'; skipped", format_.nameForLog.c_str(),
                        boneEntry.name.GetString());
            continue;
        }
        for (const auto& timelineEntry : boneEntry.value.GetObject()) {
            const Value& keys = timelineEntry.value;
            if (!keys.IsArray() || keys.Empty()) {
                continue;
            }
            const char* timelineName = timelineEntry.name.GetString();
            // Handled apart from the table because its keys hold a mode and not numbers: there is
            // nothing to interpolate and no curve to read.
            if (std::strcmp(timelineName, "inherit") == 0) {
                std::vector<InheritTimeline::Key> inheritKeys;
                for (const Value& key : keys.GetArray()) {
                    const std::string mode = json::string(key, "inherit", "normal");
                    Inherit inherit = Inherit::Normal;
                    const char* names[] = {"normal", "onlyTranslation", "noRotationOrReflection", "noScale",
                                           "noScaleOrReflection"};
                    // The position in names is cast to the enum, so the list must stay in the
                    // order of Inherit's values. A mode that matches no name leaves Normal in
                    // place.
                    for (int i = 0; i < 5; ++i) {
                        inherit = mode == names[i] ? static_cast<Inherit>(i) : inherit;
                    }
                    inheritKeys.push_back({json::number(key, "time", 0), inherit});
                }
                out.push_back(std::make_unique<InheritTimeline>(bone, std::move(inheritKeys)));
                continue;
            }
            const auto kind = std::find_if(std::begin(kBoneTimelines), std::end(kBoneTimelines),
                                           [&](const BoneTimelineKind& k) { return std::strcmp(k.name, timelineName) == 0; });
            if (kind == std::end(kBoneTimelines)) {
                skipped_.insert(std::string("bone ") + timelineName);
                continue;
            }
            // Distances follow the loader scale; angles and scale factors do not, since they mean
            // the same at any size.
            const float scale = kind->scaled ? format_.scale : 1;
            const bool angle = kind->properties[0] == Property::Rotate;
            const auto read = [&](const Value& key, float* result) {
                for (int v = 0; v < kind->valueCount; ++v) {
                    // 3.x writes rotations as "angle".
                    const float fallback = angle ? json::number(key, "angle", kind->fallback) : kind->fallback;
                    // The field named by the table wins, and the fallback is used when it is
                    // absent. With a loader scale of 0.5, a "translate" key holding just "x": 10
                    // yields 5 and 0.
                    result[v] = json::number(key, kind->keys[v], fallback) * scale;
                }
            };
            // The scale goes in a second time for the curves: the newer format writes bezier
            // handles as absolute values, which must be scaled like the keys they lie between.
            // Angle unwrapping is asked for with legacy rotations alone.
            out.push_back(std::make_unique<BoneTimeline>(
                bone, std::vector<Property>(kind->properties, kind->properties + kind->valueCount),
                readFrames(keys, kind->valueCount, read, scale, angle && format_.isLegacy())));
        }
    }
}

// Follows the pattern of readBones for slots: attachment switches become an AttachmentTimeline,
// and the colour kinds share one reader that fills as many values as the kind has channels.
void AnimationJsonReader::readSlots(const Value& slots, std::vector<std::unique_ptr<Timeline>>& out) {
    if (!slots.IsObject()) {
        return;
    }
    for (const auto& slotEntry : slots.GetObject()) {
        const int slot = data_.findSlot(slotEntry.name.GetString());
        if (slot < 0 || !slotEntry.value.IsObject()) {
            engine::log("skeleton %s: an animation keys missing slot '%s'; skipped", format_.nameForLog.c_str(),
                        slotEntry.name.GetString());
            continue;
        }
        for (const auto& timelineEntry : slotEntry.value.GetObject()) {
            const Value& keys = timelineEntry.value;
            if (!keys.IsArray() || keys.Empty()) {
                continue;
            }
            const std::string timelineName = timelineEntry.name.GetString();
            if (timelineName == "attachment") {
                std::vector<AttachmentTimeline::Key> attachmentKeys;
                for (const Value& key : keys.GetArray()) {
                    attachmentKeys.push_back({json::number(key, "time", 0), json::string(key, "name")});
                }
                out.push_back(std::make_unique<AttachmentTimeline>(slot, std::move(attachmentKeys)));
                continue;
            }
            const auto& kinds = slotColorKinds();
            const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                           [&](const SlotColorKind& k) { return timelineName == k.name; });
            if (kind == kinds.end()) {
                skipped_.insert("slot " + timelineName);
                continue;
            }
            const auto read = [&](const Value& key, float* result) {
                // The one-channel kind is "alpha", whose key is a plain number and not a colour
                // string; without it the slot is fully opaque.
                if (kind->channels.size() == 1) {
                    *result = json::number(key, kind->light.key, 1);
                    return;
                }
                const engine::Color4F light = json::color(key, kind->light.key, {});
                const engine::Color4F dark = json::color(key, kind->dark != nullptr ? kind->dark : "", {0, 0, 0, 1});
                // Indexed by ColorChannel below, so this order has to match the numbering of that
                // enum.
                const float all[7] = {light.r, light.g, light.b, light.a, dark.r, dark.g, dark.b};
                // Copies just the channels the kind lists. "rgb2" has no A, so its six values come
                // from entries 0, 1, 2, 4, 5 and 6; kinds without a dark colour list no dark
                // channel, and the dark entries stay unused.
                for (std::size_t i = 0; i < kind->channels.size(); ++i) {
                    *result++ = all[static_cast<int>(kind->channels[i])];
                }
            };
            const int count = static_cast<int>(kind->channels.size());
            out.push_back(std::make_unique<SlotColorTimeline>(slot, kind->channels,
                                                              readFrames(keys, count, read, 1, false)));
        }
    }
}

// Decodes each key from relative offsets into a full order, where order[position] is the slot
// drawn there. With slots 0 to 3 and slot 1 moved by 2, slot 1 lands at position 3 and slots 0, 2
// and 3 fill the gaps, giving 0, 2, 3, 1. A key without an "offsets" array keeps an empty order,
// which stands for the setup order.
void AnimationJsonReader::readDrawOrder(const Value& keys, std::vector<std::unique_ptr<Timeline>>& out) {
    if (!keys.IsArray() || keys.Empty()) {
        return;
    }
    const int slotCount = static_cast<int>(data_.slots.size());
    std::vector<DrawOrderTimeline::Key> orderKeys;
    for (const Value& key : keys.GetArray()) {
        DrawOrderTimeline::Key decoded{json::number(key, "time", 0), {}};
        const Value* offsets = json::member(key, "offsets");
        if (offsets != nullptr && offsets->IsArray()) {
            // Listed slots move by their offset; the others fill the gaps in setup order.
            std::vector<int> order(slotCount, -1);
            std::vector<int> unchanged;
            // The next slot, in setup order, that has been neither placed nor put in unchanged. It
            // only grows, so the entries must list their slots in ascending setup order.
            int original = 0;
            bool valid = true;
            for (const Value& entry : offsets->GetArray()) {
                const int slot = data_.findSlot(json::string(entry, "slot"));
                const float offset = json::number(entry, "offset", 0);
                // Slots before original are out of order or repeated, and an unknown slot,
                // reported as a negative index, fails the same test. The offset test is written as
                // a negated "<=" so that NaN fails too, and it bounds the value before the cast to
                // int.
                if (slot < original || !(std::fabs(offset) <= static_cast<float>(slotCount))) {
                    valid = false;
                    break;
                }
                // Slots passed over on the way to the listed one have no offset of their own, so
                // they wait to fill the gaps.
                while (original != slot) {
                    unchanged.push_back(original++);
                }
                const int target = original + static_cast<int>(offset);
                // The target must be a real position that no earlier entry has claimed; otherwise
                // one slot would overwrite another and be drawn nowhere.
                if (target < 0 || target >= slotCount || order[target] != -1) {
                    valid = false;
                    break;
                }
                order[target] = original++;
            }
            // Slots after the last listed entry are unchanged as well.
            while (valid && original < slotCount) {
                unchanged.push_back(original++);
            }
            // Fills from the back, taking the last unchanged slot first, which keeps those slots
            // in their setup order. Each slot was either placed or put in unchanged, so the gaps
            // and the waiting slots are equal in number and back() has an element whenever a gap
            // is found.
            for (int i = slotCount - 1; valid && i >= 0; --i) {
                if (order[i] == -1) {
                    order[i] = unchanged.back();
                    unchanged.pop_back();
                }
            }
            if (valid) {
                decoded.order = std::move(order);
            } else {
                engine::log("skeleton %s: a draw-order key is inconsistent; setup order is used there",
                            format_.nameForLog.c_str());
            }
        }
        orderKeys.push_back(std::move(decoded));
    }
    out.push_back(std::make_unique<DrawOrderTimeline>(std::move(orderKeys)));
}

// Builds the frames in two passes, because a curve needs the time and values of the key after it.
// The callback runs exactly once per key and in file order, which readIk relies on to collect its
// flags.
CurveFrames AnimationJsonReader::readFrames(const Value& keys, int valueCount, const KeyValues& values,
                                            float curveScale, bool wrapAngles) const {
    CurveFrames frames(valueCount);
    std::vector<float> current(valueCount);
    const Value empty(rapidjson::kObjectType);
    for (const Value& key : keys.GetArray()) {
        // A key that is not an object still becomes a frame, filled with defaults, so that frame
        // numbers stay equal to the positions in the JSON array used by the second pass.
        const Value& object = key.IsObject() ? key : empty;
        values(object, current.data());
        if (wrapAngles && frames.frameCount() > 0) {
            // Unwrapped here, so that plain interpolation turns the short way as 3.x exports expect.
            for (int v = 0; v < valueCount; ++v) {
                const float previous = frames.value(frames.frameCount() - 1, v);
                // The previous value is the already unwrapped one, so turns add up along the
                // timeline. After a key at 170, one at -170 differs by -340, which wraps to 20,
                // and is stored as 190: a turn of 20 degrees instead of 340 back.
                current[v] = previous + wrapDegrees(current[v] - previous);
            }
        }
        frames.addFrame(json::number(object, "time", 0), current.data());
    }
    // Stops one short of the end, since the last key has no successor to curve towards. A single
    // key gets no curve at all.
    for (int frame = 0; frame + 1 < frames.frameCount(); ++frame) {
        setCurve(frames, frame, keys[static_cast<rapidjson::SizeType>(frame)], curveScale, 0);
    }
    return frames;
}

// Frames hold mix and softness, while the switches that cannot be interpolated go into a list
// beside them, one entry per frame.
void AnimationJsonReader::readIk(const Value& constraints, std::vector<std::unique_ptr<Timeline>>& out) {
    if (!constraints.IsObject()) {
        return;
    }
    for (const auto& entry : constraints.GetObject()) {
        const auto& list = data_.ikConstraints;
        const auto found = std::find_if(list.begin(), list.end(), [&](const IkConstraintData& ik) {
            return ik.name == entry.name.GetString();
        });
        const Value& keys = entry.value;
        if (found == list.end() || !keys.IsArray() || keys.Empty()) {
            engine::log("skeleton %s: an animation keys missing IK constraint '%s'; skipped",
                        format_.nameForLog.c_str(), entry.name.GetString());
            continue;
        }
        std::vector<IkConstraintTimeline::Flags> flags;
        const auto read = [&](const Value& key, float* values) {
            values[0] = json::number(key, "mix", 1);
            values[1] = json::number(key, "softness", 0);
            // The bend direction is stored as a sign, 1 or -1, and counts as positive when the key
            // leaves it out.
            flags.push_back({json::boolean(key, "bendPositive", true) ? 1 : -1, json::boolean(key, "compress", false),
                             json::boolean(key, "stretch", false)});
        };
        // This call fills flags through the callback, so it has to finish before flags is moved
        // into the timeline.
        CurveFrames frames = readFrames(keys, 2, read, 1, false);
        // Softness is a length but stays in file units in the frames, which is why the curve scale
        // above is 1 and the loader scale is handed to the timeline.
        out.push_back(std::make_unique<IkConstraintTimeline>(static_cast<int>(found - list.begin()), std::move(frames),
                                                             std::move(flags), format_.scale));
    }
}

// Each key becomes six mix values. Constraints are addressed by their index in
// data_.transformConstraints, so that list must keep its order once animations have been read.
void AnimationJsonReader::readTransforms(const Value& constraints, std::vector<std::unique_ptr<Timeline>>& out) {
    if (!constraints.IsObject()) {
        return;
    }
    const auto& list = data_.transformConstraints;
    for (const auto& entry : constraints.GetObject()) {
        const auto found = std::find_if(list.begin(), list.end(), [&](const TransformConstraintData& t) {
            return t.name == entry.name.GetString();
        });
        const Value& keys = entry.value;
        if (found == list.end() || !keys.IsArray() || keys.Empty()) {
            engine::log("skeleton %s: an animation keys missing transform constraint '%s'; skipped",
                        format_.nameForLog.c_str(), entry.name.GetString());
            continue;
        }
        const auto read = [&](const Value& key, float* values) {
            const TransformConstraintPose p = readTransformMixes(key, format_.isLegacy());
            // The order matters twice: it fixes which value of a frame is which mix, and in the
            // newer format setCurve takes the curve's groups of four numbers in the same order.
            const float mixes[] = {p.mixRotate, p.mixX, p.mixY, p.mixScaleX, p.mixScaleY, p.mixShearY};
            std::copy(std::begin(mixes), std::end(mixes), values);
        };
        out.push_back(std::make_unique<TransformConstraintTimeline>(static_cast<int>(found - list.begin()),
                                                                    readFrames(keys, 6, read, 1, false)));
    }
}

// A path constraint's entry holds up to three channels, "position", "spacing" and "mix", and each
// one present becomes a timeline of its own, so they can have different key times.
void AnimationJsonReader::readPaths(const Value& constraints, std::vector<std::unique_ptr<Timeline>>& out) {
    if (!constraints.IsObject()) {
        return;
    }
    using Channel = PathConstraintTimeline::Channel;
    const auto& list = data_.pathConstraints;
    const bool legacy = format_.isLegacy();
    for (const auto& entry : constraints.GetObject()) {
        const auto found = std::find_if(list.begin(), list.end(), [&](const PathConstraintData& p) {
            return p.name == entry.name.GetString();
        });
        if (found == list.end() || !entry.value.IsObject()) {
            engine::log("skeleton %s: an animation keys missing path constraint '%s'; skipped",
                        format_.nameForLog.c_str(), entry.name.GetString());
            continue;
        }
        const int index = static_cast<int>(found - list.begin());
        for (const auto& channel : entry.value.GetObject()) {
            const std::string name = channel.name.GetString();
            const Value& keys = channel.value;
            if (!keys.IsArray() || keys.Empty()) {
                continue;
            }
            if (name == "position" || name == "spacing") {
                const bool position = name == "position";
                // The scale is worked out from the constraint's own data and not taken as the
                // loader scale alone. The same number scales the key values and the curve handles,
                // which keeps the two in one unit.
                const float scale = position ? pathPositionScale(*found, format_.scale)
                                             : pathSpacingScale(*found, format_.scale);
                // The older format names the field after the channel; the newer one uses "value"
                // for both.
                const char* field = legacy ? (position ? "position" : "spacing") : "value";
                const auto read = [&](const Value& key, float* values) { values[0] = json::number(key, field, 0) * scale; };
                out.push_back(std::make_unique<PathConstraintTimeline>(
                    index, position ? Channel::Position : Channel::Spacing, readFrames(keys, 1, read, scale, false)));
            } else if (name == "mix") {
                const auto read = [&](const Value& key, float* values) {
                    const PathConstraintPose p = readPathMixes(key, legacy);
                    values[0] = p.mixRotate, values[1] = p.mixX, values[2] = p.mixY;
                };
                out.push_back(std::make_unique<PathConstraintTimeline>(index, Channel::Mix,
                                                                       readFrames(keys, 3, read, 1, false)));
            } else {
                skipped_.insert("path " + name);
            }
        }
    }
}

// A constraint named "" stands for every constraint that follows the global value of the kind.
void AnimationJsonReader::readPhysics(const Value& constraints, std::vector<std::unique_ptr<Timeline>>& out) {
    // Works like readPaths, with one timeline per keyed property, but an entry may also address
    // the global value in place of one constraint.
    if (!constraints.IsObject()) {
        return;
    }
    using Kind = PhysicsConstraintTimeline::Value;
    static const std::pair<const char*, Kind> kValues[] = {
        {"inertia", Kind::Inertia}, {"strength", Kind::Strength}, {"damping", Kind::Damping}, {"mass", Kind::Mass},
        {"wind", Kind::Wind},       {"gravity", Kind::Gravity},   {"mix", Kind::Mix}};
    const auto& list = data_.physicsConstraints;
    for (const auto& entry : constraints.GetObject()) {
        const std::string name = entry.name.GetString();
        const auto found = std::find_if(list.begin(), list.end(), [&](const PhysicsConstraintData& p) {
            return p.name == name;
        });
        if ((found == list.end() && !name.empty()) || !entry.value.IsObject()) {
            engine::log("skeleton %s: an animation keys missing physics constraint '%s'; skipped",
                        format_.nameForLog.c_str(), name.c_str());
            continue;
        }
        // The name is tested first because found may be the end of the list when the name is
        // empty, and an index made from it would point past the last constraint.
        const int index = name.empty() ? PhysicsConstraintTimeline::kGlobal : static_cast<int>(found - list.begin());
        for (const auto& channel : entry.value.GetObject()) {
            const std::string kind = channel.name.GetString();
            const Value& keys = channel.value;
            if (!keys.IsArray() || keys.Empty()) {
                continue;
            }
            // Reset keys are moments without a value, so only their sorted times are kept.
            // Animation keeps these timelines away from apply and runs them in passKeys, as
            // playback crosses them.
            if (kind == "reset") {
                std::vector<float> times;
                for (const Value& key : keys.GetArray()) {
                    times.push_back(json::number(key, "time", 0));
                }
                std::sort(times.begin(), times.end());
                out.push_back(std::make_unique<PhysicsResetTimeline>(index, std::move(times)));
                continue;
            }
            const auto value = std::find_if(std::begin(kValues), std::end(kValues),
                                            [&](const auto& v) { return kind == v.first; });
            if (value == std::end(kValues)) {
                skipped_.insert("physics " + kind);
                continue;
            }
            const auto read = [](const Value& key, float* values) { values[0] = json::number(key, "value", 0); };
            out.push_back(std::make_unique<PhysicsConstraintTimeline>(index, value->second,
                                                                      readFrames(keys, 1, read, 1, false)));
        }
    }
}

// Gives frame n the value n, so the interpolated value tells both which pair of vertex arrays to
// use and how far to mix them: 2.4 is 40% of the way from array 2 to array 3. Curves thereby shape
// the mix without touching single vertices.
CurveFrames AnimationJsonReader::readPercents(const Value& keys) const {
    CurveFrames frames(1);
    const Value empty(rapidjson::kObjectType);
    for (const Value& key : keys.GetArray()) {
        const float index = static_cast<float>(frames.frameCount());
        frames.addFrame(json::number(key.IsObject() ? key : empty, "time", 0), &index);
    }
    for (int frame = 0; frame + 1 < frames.frameCount(); ++frame) {
        // Curve handles run from 0 to 1 within each stretch, while the frames run from n to n + 1,
        // so the frame number is added as a base. In the newer format a handle of 0.25 after key 2
        // becomes 2.25.
        setCurve(frames, frame, keys[static_cast<rapidjson::SizeType>(frame)], 1, static_cast<float>(frame));
    }
    return frames;
}

// Walks skin, slot and attachment for both layouts. With nested false an attachment's value is the
// deform key array itself; with nested true it is an object that may hold "deform", "sequence" or
// both, and each gives a timeline.
void AnimationJsonReader::readDeforms(const Value& skins, bool nested, std::vector<std::unique_ptr<Timeline>>& out) {
    if (!skins.IsObject()) {
        return;
    }
    for (const auto& skinEntry : skins.GetObject()) {
        const Skin* skin = data_.findSkin(skinEntry.name.GetString());
        if (skin == nullptr || !skinEntry.value.IsObject()) {
            engine::log("skeleton %s: an animation deforms meshes of missing skin '%s'; skipped",
                        format_.nameForLog.c_str(), skinEntry.name.GetString());
            continue;
        }
        for (const auto& slotEntry : skinEntry.value.GetObject()) {
            const int slot = data_.findSlot(slotEntry.name.GetString());
            if (slot < 0 || !slotEntry.value.IsObject()) {
                engine::log("skeleton %s: an animation deforms missing slot '%s'; skipped", format_.nameForLog.c_str(),
                            slotEntry.name.GetString());
                continue;
            }
            for (const auto& entry : slotEntry.value.GetObject()) {
                // Sequences are read before the mesh check below, because a region attachment can
                // play one too even though it has no vertices to deform.
                if (const Value* keys = nested ? json::member(entry.value, "sequence") : nullptr;
                    keys != nullptr && keys->IsArray() && !keys->Empty()) {
                    readSequence(slot, skin->find(slot, entry.name.GetString()), entry.name.GetString(), *keys, out);
                }
                const Value* keys = nested ? json::member(entry.value, "deform") : &entry.value;
                if (keys == nullptr || !keys->IsArray() || keys->Empty()) {
                    continue;
                }
                const Attachment* attachment = skin->find(slot, entry.name.GetString());
                // Deform keys change mesh vertices, so a region, or a name this skin does not have
                // for the slot, is logged and passed over.
                if (attachment == nullptr || attachment->isRegion) {
                    engine::log("skeleton %s: an animation deforms '%s', which is not a mesh of slot '%s'; skipped",
                                format_.nameForLog.c_str(), entry.name.GetString(), slotEntry.name.GetString());
                    continue;
                }
                out.push_back(readDeform(slot, *attachment, *keys));
            }
        }
    }
}

void AnimationJsonReader::readSequence(int slot, const Attachment* attachment, const char* key, const Value& keys,
                                       std::vector<std::unique_ptr<Timeline>>& out) const {
    // The attachment comes unchecked from the skin lookup, so null is a normal case here and ends
    // the same way as an attachment without frames.
    if (attachment == nullptr || attachment->frames.empty()) {
        engine::log("skeleton %s: an animation plays the sequence of '%s', which has none; skipped",
                    format_.nameForLog.c_str(), key);
        return;
    }
    // Cast by position to SequenceMode below, so the list must stay in that enum's order. An
    // unknown mode plays as "hold".
    static const char* const kModes[] = {"hold", "once", "loop", "pingpong", "onceReverse", "loopReverse",
                                         "pingpongReverse"};
    std::vector<SequenceTimeline::Key> sequenceKeys;
    float delay = 0; // a key without one keeps the previous key's
    for (const Value& key : keys.GetArray()) {
        const std::string mode = json::string(key, "mode", "hold");
        SequenceMode parsed = SequenceMode::Hold;
        for (int i = 0; i < 7; ++i) {
            parsed = mode == kModes[i] ? static_cast<SequenceMode>(i) : parsed;
        }
        // Carried from key to key in file order, before the sort: delays of 0.1, none and 0.2 are
        // stored as 0.1, 0.1 and 0.2.
        delay = json::number(key, "delay", delay);
        // Bounded before the cast to int, which would be undefined for a huge number; a negative
        // index becomes 0.
        const float index = std::clamp(json::number(key, "index", 0), 0.0f, 1e6f);
        sequenceKeys.push_back({json::number(key, "time", 0), parsed, static_cast<int>(index), delay});
    }
    std::stable_sort(sequenceKeys.begin(), sequenceKeys.end(),
                     [](const SequenceTimeline::Key& a, const SequenceTimeline::Key& b) { return a.time < b.time; });
    out.push_back(std::make_unique<SequenceTimeline>(slot, *attachment, std::move(sequenceKeys)));
}

// Keys list changes from `offset` on; unweighted ones become whole vertex arrays here.
std::unique_ptr<Timeline> AnimationJsonReader::readDeform(int slot, const Attachment& attachment,
                                                          const Value& keys) const {
    // Every array has this full length, whatever part of it a key lists, so any two neighbouring
    // arrays can be mixed element by element.
    const std::size_t length = attachment.deformLength();
    std::vector<std::vector<float>> arrays;
    for (const Value& key : keys.GetArray()) {
        // Starts with no change. A key without usable vertices therefore means the setup shape for
        // an unweighted mesh and zero offsets for a weighted one.
        std::vector<float> deform(length, 0.0f);
        const float offset = json::number(key, "offset", 0);
        const Value* vertices = json::member(key, "vertices");
        // The range test guards the cast below, as a negative float has no valid std::size_t
        // value.
        if (vertices != nullptr && vertices->IsArray() && offset >= 0 && offset < static_cast<float>(length)) {
            std::size_t i = static_cast<std::size_t>(offset);
            for (const Value& v : vertices->GetArray()) {
                // With an offset of 4, a scale of 0.5 and vertices 1 and 2, elements 4 and 5
                // become 0.5 and 1. Numbers running past the end of the mesh are dropped.
                if (i < length && v.IsNumber()) {
                    deform[i] = static_cast<float>(v.GetDouble()) * format_.scale;
                }
                // Advances past entries that are not numbers as well, so the ones after them keep
                // their places.
                ++i;
            }
        }
        // Weighted meshes keep the bare offsets, since their vertices are stored per bone
        // influence; unweighted ones get the setup position added once here instead of at each
        // apply.
        if (!attachment.isWeighted()) {
            for (std::size_t i = 0; i < length; ++i) {
                deform[i] += attachment.vertices[i];
            }
        }
        // One array per key, matching the one frame per key that readPercents makes; the frame
        // values are indices into this list.
        arrays.push_back(std::move(deform));
    }
    return std::make_unique<DeformTimeline>(slot, attachment, readPercents(keys), std::move(arrays));
}

// Shapes the stretch from frame to frame + 1, so the caller must have added both. The key's
// "curve" may be missing, a string, a number or an array. Whatever is missing or cannot be read
// leaves the frame as addFrame made it.
void AnimationJsonReader::setCurve(CurveFrames& frames, int frame, const Value& key, float curveScale,
                                   float valueBase) const {
    const Value* curve = json::member(key, "curve");
    if (curve == nullptr) {
        return;
    }
    if (curve->IsString()) {
        if (std::strcmp(curve->GetString(), "stepped") == 0) {
            frames.setStepped(frame);
        }
        return;
    }
    // Turns handles given as fractions of the stretch into absolute ones, the same fractions for
    // each value. From time 1 to 3 and value 10 to 30, the handle (0.25, 0.5) becomes time 1.5 and
    // value 20. No scale or base is needed, because the frame values already include them.
    const auto normalised = [&](float cx1, float cy1, float cx2, float cy2) {
        const float t1 = frames.time(frame), dt = frames.time(frame + 1) - t1;
        for (int v = 0; v < frames.valueCount(); ++v) {
            const float v1 = frames.value(frame, v), dv = frames.value(frame + 1, v) - v1;
            frames.setBezier(frame, v, t1 + cx1 * dt, v1 + cy1 * dv, t1 + cx2 * dt, v1 + cy2 * dv);
        }
    };
    // In this form the first handle's x is "curve" itself and the rest lie beside it in the key.
    // The defaults of 0, 1 and 1 put the second handle at the end of the stretch.
    if (curve->IsNumber()) {
        normalised(static_cast<float>(curve->GetDouble()), json::number(key, "c2", 0), json::number(key, "c3", 1),
                   json::number(key, "c4", 1));
        return;
    }
    if (!curve->IsArray()) {
        return;
    }
    // NaN marks a number that is absent or of the wrong type, so the checks below can reject an
    // incomplete group of four as a whole.
    const auto handle = [&](rapidjson::SizeType i) {
        return i < curve->Size() && (*curve)[i].IsNumber() ? static_cast<float>((*curve)[i].GetDouble()) : NAN;
    };
    // The older format has one group of four fractions, shared by all values of the key.
    if (format_.isLegacy()) {
        const float c[4] = {handle(0), handle(1), handle(2), handle(3)};
        if (std::all_of(std::begin(c), std::end(c), [](float x) { return !std::isnan(x); })) {
            normalised(c[0], c[1], c[2], c[3]);
        }
        return;
    }
    // The newer format has a group of four absolute numbers per value, so the second value reads
    // entries 4 to 7. A group that is incomplete leaves its own value without a bezier while the
    // others still get theirs.
    for (int v = 0; v < frames.valueCount(); ++v) {
        const auto q = static_cast<rapidjson::SizeType>(v * 4);
        const float c[4] = {handle(q), handle(q + 1), handle(q + 2), handle(q + 3)};
        if (std::all_of(std::begin(c), std::end(c), [](float x) { return !std::isnan(x); })) {
            // Entries 0 and 2 are times and stay as they are; entries 1 and 3 are values and take
            // the same scale and base as the frames.
            frames.setBezier(frame, v, c[0], c[1] * curveScale + valueBase, c[2], c[3] * curveScale + valueBase);
        }
    }
}

} // namespace skeleton
