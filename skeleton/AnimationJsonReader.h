// AnimationJsonReader: reads one animation object of a skeleton file into timelines: bone rotate,
// translate, scale, shear (whole or per axis) and inherit; slot attachment and colours; draw order;
// mesh deform and sequences; IK, transform, path and physics constraints. Kinds this runtime does not pose are skipped and reported once per file.
#pragma once

#include "skeleton/Animation.h"
#include "skeleton/CurveFrames.h"
#include "skeleton/JsonFormat.h"
#include "skeleton/JsonValues.h"
#include "skeleton/SkeletonData.h"

#include <functional>
#include <set>
#include <string>

namespace skeleton {

class AnimationJsonReader {
public:
    AnimationJsonReader(const SkeletonData& data, const JsonFormat& format) : data_(data), format_(format) {}

    [[nodiscard]] Animation read(const std::string& name, const json::Value& object);
    // One log line naming the timeline kinds that were skipped, if any.
    void reportSkipped() const;

    // Fills `out` with a key's values.
    using KeyValues = std::function<void(const json::Value& key, float* out)>;
    // Keys and curves of one timeline; `curveScale` scales the value handles of 4.x curves.
    [[nodiscard]] CurveFrames readFrames(const json::Value& keys, int valueCount, const KeyValues& values,
                                         float curveScale, bool wrapAngles) const;

private:
    void readBones(const json::Value& bones, std::vector<std::unique_ptr<Timeline>>& out);
    void readSlots(const json::Value& slots, std::vector<std::unique_ptr<Timeline>>& out);
    [[nodiscard]] std::vector<Event> readEvents(const json::Value& keys) const;
    void readIk(const json::Value& constraints, std::vector<std::unique_ptr<Timeline>>& out);
    void readTransforms(const json::Value& constraints, std::vector<std::unique_ptr<Timeline>>& out);
    void readPaths(const json::Value& constraints, std::vector<std::unique_ptr<Timeline>>& out);
    void readPhysics(const json::Value& constraints, std::vector<std::unique_ptr<Timeline>>& out);
    void readDrawOrder(const json::Value& keys, std::vector<std::unique_ptr<Timeline>>& out);
    // Keys whose values are their own indices, for timelines that interpolate whole arrays: the curve
    // gives the key index plus the fraction of the way to the next key.
    [[nodiscard]] CurveFrames readPercents(const json::Value& keys) const;
    void readDeforms(const json::Value& skins, bool nested, std::vector<std::unique_ptr<Timeline>>& out);
    void readSequence(int slot, const Attachment* attachment, const char* key, const json::Value& keys,
                      std::vector<std::unique_ptr<Timeline>>& out) const;
    std::unique_ptr<Timeline> readDeform(int slot, const Attachment& attachment, const json::Value& keys) const;
    // `valueBase` is added to 4.x value handles (which percents give relative to their key).
    void setCurve(CurveFrames& frames, int frame, const json::Value& key, float curveScale, float valueBase) const;

    const SkeletonData& data_;
    const JsonFormat& format_;
    std::set<std::string> skipped_;
};

} // namespace skeleton
