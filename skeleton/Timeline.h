// Timeline: one animated property of an animation. Timelines reach the pose only through Skeleton's
// bones, slots and draw order.
#pragma once

#include "skeleton/MixBlend.h"

#include <cstdint>

namespace skeleton {

class Skeleton;

class Timeline {
public:
    virtual ~Timeline() = default;

    // Poses the property for animation time `time`, weighted by `alpha` (0..1).
    virtual void apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const = 0;
    // Time of the last key.
    [[nodiscard]] virtual float duration() const = 0;
    // Identifies the property, so that two animations keying the same one can be told apart from
    // one that keys it alone.
    [[nodiscard]] virtual uint64_t propertyId() const = 0;
    // Attachment and draw-order timelines switch rather than blend.
    [[nodiscard]] virtual bool isDiscrete() const { return false; }
};

enum class Property : uint32_t {
    Rotate, X, Y, ScaleX, ScaleY, ShearX, ShearY, Inherit, SlotColor, Attachment, DrawOrder
};

constexpr uint64_t makePropertyId(Property property, int index) {
    return (static_cast<uint64_t>(property) << 32) | static_cast<uint32_t>(index);
}

} // namespace skeleton
