/*
 * Writes keyed bone values into the local poses of a skeleton's bones, blended by weight and mode.
 * The constructor sorts each timeline into a layout, which fixes how many values it has, which
 * fields they go to and whether they multiply or add. Both apply and applyAll end in applyRun,
 * which switches on the layout once and then runs a value loop compiled for it over the timelines
 * of the run. For applyAll, groupByLayout has to come first, since it may reorder the batch and
 * the runs it returns are index ranges into that new order.
 */
#include "skeleton/BoneTimeline.h"

#include "skeleton/DegreeMath.h"
#include "skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <unordered_set>

namespace skeleton {

namespace {

// Covers each listed property, even one beyond the values the timeline goes on to apply.
// groupByLayout relies on these ids to find two timelines that write the same field.
std::vector<uint64_t> idsOf(int bone, const std::vector<Property>& properties) {
    std::vector<uint64_t> ids;
    for (Property property : properties) {
        ids.push_back(makePropertyId(property, bone));
    }
    return ids;
}

// Fields the compiler knows, so it addresses them directly.
template <float BonePose::*Pose0, float BoneData::*Setup0, float BonePose::*Pose1 = Pose0,
          float BoneData::*Setup1 = Setup0>
struct FixedTargets {
    // Index 0 is the first field and any other index the second. For a single value the second
    // defaults to the first.
    [[nodiscard]] float& pose(BonePose& p, int v) const { return v == 0 ? p.*Pose0 : p.*Pose1; }
    [[nodiscard]] float setup(const BoneData& d, int v) const { return v == 0 ? d.*Setup0 : d.*Setup1; }
};
using RotateTargets = FixedTargets<&BonePose::rotation, &BoneData::rotation>;
using XTargets = FixedTargets<&BonePose::x, &BoneData::x>;
using YTargets = FixedTargets<&BonePose::y, &BoneData::y>;
using ScaleXTargets = FixedTargets<&BonePose::scaleX, &BoneData::scaleX>;
using ScaleYTargets = FixedTargets<&BonePose::scaleY, &BoneData::scaleY>;
using ShearXTargets = FixedTargets<&BonePose::shearX, &BoneData::shearX>;
using ShearYTargets = FixedTargets<&BonePose::shearY, &BoneData::shearY>;
using TranslateTargets = FixedTargets<&BonePose::x, &BoneData::x, &BonePose::y, &BoneData::y>;
using ScaleTargets = FixedTargets<&BonePose::scaleX, &BoneData::scaleX, &BonePose::scaleY, &BoneData::scaleY>;
using ShearTargets = FixedTargets<&BonePose::shearX, &BoneData::shearX, &BonePose::shearY, &BoneData::shearY>;
} // namespace

// The smallest of the three counts wins, so neither properties, frames nor targets_ is read past
// its end: two properties with one value per key give one value. Whether the values blend as
// angles is judged from the first property alone.
BoneTimeline::BoneTimeline(int bone, std::vector<Property> properties, CurveFrames frames)
    : Timeline(idsOf(bone, properties), false), bone_(bone),
      valueCount_(std::min({static_cast<int>(properties.size()), frames.valueCount(), kMaxValues})),
      angle_(!properties.empty() && properties[0] == Property::Rotate), frames_(std::move(frames)) {
    layout_ = layoutOf(properties, valueCount_);
    for (int v = 0; v < valueCount_; ++v) {
        Target& target = targets_[v];
        switch (properties[v]) {
        case Property::X: target = {&BonePose::x, &BoneData::x}; break;
        case Property::Y: target = {&BonePose::y, &BoneData::y}; break;
        case Property::ScaleX: target = {&BonePose::scaleX, &BoneData::scaleX}; break;
        case Property::ScaleY: target = {&BonePose::scaleY, &BoneData::scaleY}; break;
        case Property::ShearX: target = {&BonePose::shearX, &BoneData::shearX}; break;
        case Property::ShearY: target = {&BonePose::shearY, &BoneData::shearY}; break;
        default: target = {&BonePose::rotation, &BoneData::rotation}; break;
        }
    }
}

// The order of the properties matters: X then Y is Translate, with its fields known at compile
// time, while Y then X is TwoAdded and goes through the stored targets. In a pair without a layout
// of its own, the first property decides between multiplying and adding.
BoneTimeline::Layout BoneTimeline::layoutOf(const std::vector<Property>& properties, int valueCount) {
    if (valueCount <= 0) {
        return Layout::Nothing;
    }
    const Property first = properties[0];
    if (valueCount == 1) {
        switch (first) {
        case Property::Rotate: return Layout::Rotate;
        case Property::X: return Layout::X;
        case Property::Y: return Layout::Y;
        case Property::ScaleX: return Layout::ScaleX;
        case Property::ScaleY: return Layout::ScaleY;
        case Property::ShearX: return Layout::ShearX;
        case Property::ShearY: return Layout::ShearY;
        default: return Layout::OneAdded; // any other property: through the stored target
        }
    }
    const Property second = properties[1];
    if (first == Property::X && second == Property::Y) {
        return Layout::Translate;
    }
    if (first == Property::ScaleX && second == Property::ScaleY) {
        return Layout::Scale;
    }
    if (first == Property::ShearX && second == Property::ShearY) {
        return Layout::Shear;
    }
    const bool multiplies = first == Property::ScaleX || first == Property::ScaleY;
    return multiplies ? Layout::TwoMultiplied : Layout::TwoAdded;
}

// The time of the last key, so there has to be at least one key.
float BoneTimeline::duration() const { return frames_.time(frames_.frameCount() - 1); }

// `FullWeight`: alpha >= 1 and blend is not Add, the common case of one animation at full
// weight, where the key decides alone.
template <int Count, bool Multiplies, bool FullWeight, typename Targets>
[[gnu::always_inline]] inline void BoneTimeline::applyValues(Targets targets, Skeleton& skeleton, float time,
                                                             float alpha, MixBlend blend) const {
    Bone& bone = skeleton.bone(bone_);
    // An inactive bone keeps its pose as it is, even when the blend is Setup.
    if (!bone.isActive()) {
        return;
    }
    BonePose& pose = bone.pose();
    const BoneData& data = bone.getData();
    float keys[Count];
    // Before the first key there is nothing to apply. Setup then puts the fields back to their
    // setup values whatever alpha is, and the other blends leave the pose alone.
    if (!frames_.evaluate<Count>(time, keys)) {
        if (blend == MixBlend::Setup) {
            for (int v = 0; v < Count; ++v) {
                targets.pose(pose, v) = targets.setup(data, v);
            }
        }
        return;
    }
    for (int v = 0; v < Count; ++v) {
        float& current = targets.pose(pose, v);
        const float setup = targets.setup(data, v);
        // A rotation with setup 30 and key 15 aims at 45; a scale with setup 2 and key 1.5 aims at
        // 3.
        const float target = Multiplies ? setup * keys[v] : setup + keys[v];
        if (FullWeight) {
            current = target;
        } else if (blend == MixBlend::Add) {
            // Adds the distance from setup, for scales too: setup 2 and key 1.5 at alpha 0.5 add
            // (3 - 2) * 0.5 = 0.5 to whatever earlier timelines left in the field.
            current += (target - setup) * alpha;
        } else {
            // Setup starts from the setup value and so discards what the field held; the other
            // blends reaching this point start from the current value. Angles take the short way:
            // from 350 to 10 the difference is 20 rather than -340, so alpha 0.5 gives 360.
            const float from = blend == MixBlend::Setup ? setup : current;
            current = from + (angle_ ? wrapDegrees(target - from) : target - from) * alpha;
        }
    }
}

// Every timeline of [first, last) has the layout of the first.
template <bool FullWeight>
void BoneTimeline::applyRun(const BoneTimeline* const* first, const BoneTimeline* const* last, Skeleton& skeleton,
                            float time, float alpha, MixBlend blend) {
    // Each case of the switch below instantiates its own copy of this loop, so the value count,
    // the operation and any fixed fields are constants inside it.
    const auto each = [&](auto targetsOf, auto apply) {
        for (const BoneTimeline* const* t = first; t != last; ++t) {
            apply(**t, targetsOf(**t));
        }
    };
    const auto fixed = [](auto targets) { return [targets](const BoneTimeline&) { return targets; }; };
    // Holds a pointer to the timeline's own targets_ rather than a copy, so the timeline has to
    // outlive the call.
    const auto stored = [](const BoneTimeline& t) { return StoredTargets{t.targets_}; };
    // One value loop per layout: Count values, multiplied into setup or added to it.
    const auto values = [&](auto count, auto multiplies) {
        return [&](const BoneTimeline& t, auto targets) {
            t.applyValues<decltype(count)::value, decltype(multiplies)::value, FullWeight>(targets, skeleton, time,
                                                                                           alpha, blend);
        };
    };
    using One = std::integral_constant<int, 1>;
    using Two = std::integral_constant<int, 2>;
    using Adds = std::false_type;
    using Multiplies = std::true_type;
    // Only the first timeline's layout is read, so the range must not be empty. A timeline of
    // another layout in the same run would be written to the wrong fields or with the wrong
    // operation.
    switch ((*first)->layout_) {
    case Layout::Nothing: break;
    case Layout::Rotate: each(fixed(RotateTargets{}), values(One{}, Adds{})); break;
    case Layout::X: each(fixed(XTargets{}), values(One{}, Adds{})); break;
    case Layout::Y: each(fixed(YTargets{}), values(One{}, Adds{})); break;
    case Layout::ScaleX: each(fixed(ScaleXTargets{}), values(One{}, Multiplies{})); break;
    case Layout::ScaleY: each(fixed(ScaleYTargets{}), values(One{}, Multiplies{})); break;
    case Layout::ShearX: each(fixed(ShearXTargets{}), values(One{}, Adds{})); break;
    case Layout::ShearY: each(fixed(ShearYTargets{}), values(One{}, Adds{})); break;
    case Layout::Translate: each(fixed(TranslateTargets{}), values(Two{}, Adds{})); break;
    case Layout::Scale: each(fixed(ScaleTargets{}), values(Two{}, Multiplies{})); break;
    case Layout::Shear: each(fixed(ShearTargets{}), values(Two{}, Adds{})); break;
    case Layout::OneAdded: each(stored, values(One{}, Adds{})); break;
    case Layout::TwoAdded: each(stored, values(Two{}, Adds{})); break;
    case Layout::TwoMultiplied: each(stored, values(Two{}, Multiplies{})); break;
    }
}

// A batch of one: the address of the local pointer serves as a one-element array. An alpha above 1
// acts as exactly 1 on the full-weight path, which never reads it.
void BoneTimeline::apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const {
    const BoneTimeline* const self = this;
    if (alpha >= 1 && blend != MixBlend::Add) {
        applyRun<true>(&self, &self + 1, skeleton, time, alpha, blend);
    } else {
        applyRun<false>(&self, &self + 1, skeleton, time, alpha, blend);
    }
}

template <bool FullWeight>
void BoneTimeline::applyRuns(const std::vector<const BoneTimeline*>& timelines, const std::vector<Run>& runs,
                             Skeleton& skeleton, float time, float alpha, MixBlend blend) {
    const BoneTimeline* const* all = timelines.data();
    // Runs go in batch order, which matters when two timelines key the same property and the later
    // one has to build on the earlier one's result.
    for (const Run& run : runs) {
        applyRun<FullWeight>(all + run.first, all + run.first + run.count, skeleton, time, alpha, blend);
    }
}

// Alpha and blend are the same for the whole batch, so the weight is tested once here and not per
// timeline or value.
void BoneTimeline::applyAll(const std::vector<const BoneTimeline*>& timelines, const std::vector<Run>& runs,
                            Skeleton& skeleton, float time, float alpha, MixBlend blend) {
    if (alpha >= 1 && blend != MixBlend::Add) {
        applyRuns<true>(timelines, runs, skeleton, time, alpha, blend);
    } else {
        applyRuns<false>(timelines, runs, skeleton, time, alpha, blend);
    }
}

std::vector<BoneTimeline::Run> BoneTimeline::groupByLayout(std::vector<const BoneTimeline*>& timelines) {
    std::unordered_set<uint64_t> keyed;
    bool distinct = true;
    for (const BoneTimeline* timeline : timelines) {
        for (uint64_t id : timeline->propertyIds()) {
            // insert reports false for an id already present, so a single repeat anywhere in the
            // batch clears the flag for good.
            distinct = keyed.insert(id).second && distinct;
        }
    }
    if (distinct) {
        // Layouts Rotate, X, Rotate without a shared property become Rotate, Rotate, X, with runs
        // {0, 2} and {2, 1}. With a shared property they stay put and form three runs of one.
        std::stable_sort(timelines.begin(), timelines.end(),
                         [](const BoneTimeline* a, const BoneTimeline* b) { return a->layout_ < b->layout_; });
    }
    std::vector<Run> runs;
    for (std::size_t i = 0; i < timelines.size(); ++i) {
        if (i == 0 || timelines[i]->layout_ != timelines[i - 1]->layout_) {
            // Opens with a count of 0, which the line after the test raises to 1 at once, so no
            // run is empty. An empty batch returns no runs.
            runs.push_back({static_cast<int>(i), 0});
        }
        ++runs.back().count;
    }
    return runs;
}

} // namespace skeleton
