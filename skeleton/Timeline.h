// Timeline: one animated property of an animation. Timelines reach the pose only through Skeleton's
// bones, slots and draw order.
#pragma once

#include "skeleton/MixBlend.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace skeleton {

class Skeleton;

enum class Property : uint32_t {
    Rotate, X, Y, ScaleX, ScaleY, ShearX, ShearY, Inherit, SlotColor, Attachment, DrawOrder, Deform, IkConstraint,
    TransformConstraint, PathPosition, PathSpacing, PathMix, PhysicsInertia, PhysicsStrength, PhysicsDamping, PhysicsMass,
    PhysicsWind, PhysicsGravity, PhysicsMix, PhysicsReset, Sequence
};

constexpr uint64_t makePropertyId(Property property, int index) {
    return (static_cast<uint64_t>(property) << 32) | static_cast<uint32_t>(index);
}

class Timeline {
public:
    // `propertyIds` identify what the timeline keys (see makePropertyId), so that two animations
    // keying the same property can be told apart from one that keys it alone. Discrete timelines
    // (attachment, draw order, inherit) switch rather than blend.
    Timeline(std::vector<uint64_t> propertyIds, bool discrete)
        : propertyIds_(std::move(propertyIds)), discrete_(discrete) {}
    virtual ~Timeline() = default;
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    // Poses the property for animation time `time`, weighted by `alpha` (0..1).
    virtual void apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const = 0;
    // Time of the last key.
    [[nodiscard]] virtual float duration() const = 0;
    [[nodiscard]] const std::vector<uint64_t>& propertyIds() const { return propertyIds_; }
    [[nodiscard]] bool isDiscrete() const { return discrete_; }

private:
    std::vector<uint64_t> propertyIds_;
    bool discrete_;
};

} // namespace skeleton
