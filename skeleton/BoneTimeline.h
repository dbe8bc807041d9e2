// BoneTimeline: keys one or two local values of one bone (rotation; x and/or y; scale x and/or y;
// shear x and/or y). Keys are offsets from the setup value, scales multiply it.
#pragma once

#include "skeleton/Bone.h"
#include "skeleton/CurveFrames.h"
#include "skeleton/Timeline.h"

#include <vector>

namespace skeleton {

class BoneTimeline : public Timeline {
public:
    // `properties` (one per value of `frames`) are among Rotate, X, Y, ScaleX, ScaleY, ShearX, ShearY.
    BoneTimeline(int bone, std::vector<Property> properties, CurveFrames frames);

    void apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const override;
    [[nodiscard]] float duration() const override;
    // Timelines of one layout standing together: [first, first + count) of a batch.
    struct Run {
        int first;
        int count;
    };
    // Orders a batch for applyAll and returns its runs: timelines of the same layout go together
    // when no two of them key the same property (so the order cannot change the pose); otherwise
    // the order stays and only neighbours of one layout share a run.
    static std::vector<Run> groupByLayout(std::vector<const BoneTimeline*>& timelines);
    // Each of `timelines` in turn, as apply would, with `runs` from groupByLayout: one call for
    // all of an animation's bone timelines, one switch per run rather than per timeline.
    static void applyAll(const std::vector<const BoneTimeline*>& timelines, const std::vector<Run>& runs,
                         Skeleton& skeleton, float time, float alpha, MixBlend blend);

private:
    static constexpr int kMaxValues = 2;
    // Which values, and whether they multiply setup (scales) or add to it: fixed per timeline, so
    // the frame loop switches once per timeline, the value loops unroll, and the usual layouts
    // write their fields directly. Unusual combinations go through the stored targets.
    enum class Layout : uint8_t {
        Nothing,
        Rotate,
        X,
        Y,
        ScaleX,
        ScaleY,
        ShearX,
        ShearY,
        Translate,
        Scale,
        Shear,
        OneAdded,
        TwoAdded,
        TwoMultiplied
    };

    // Where a value goes, looked up once rather than every frame.
    struct Target {
        float BonePose::*pose = nullptr;
        float BoneData::*setup = nullptr;
    };
    struct StoredTargets {
        const Target* targets;
        [[nodiscard]] float& pose(BonePose& p, int v) const { return p.*targets[v].pose; }
        [[nodiscard]] float setup(const BoneData& d, int v) const { return d.*targets[v].setup; }
    };

    [[nodiscard]] static Layout layoutOf(const std::vector<Property>& properties, int valueCount);
    template <bool FullWeight>
    static void applyRun(const BoneTimeline* const* first, const BoneTimeline* const* last, Skeleton& skeleton,
                         float time, float alpha, MixBlend blend);
    template <bool FullWeight>
    static void applyRuns(const std::vector<const BoneTimeline*>& timelines, const std::vector<Run>& runs,
                          Skeleton& skeleton, float time, float alpha, MixBlend blend);
    template <int Count, bool Multiplies, bool FullWeight, typename Targets>
    void applyValues(Targets targets, Skeleton& skeleton, float time, float alpha, MixBlend blend) const;

    int bone_;
    int valueCount_;
    bool angle_; // rotations blend the short way round
    Layout layout_;
    Target targets_[kMaxValues];
    CurveFrames frames_;
};

} // namespace skeleton
