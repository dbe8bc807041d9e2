/*
 * Blends keyed physics values into the poses of active constraints, and resets simulations when
 * playback crosses a key. The value timeline evaluates its key once and hands the result to
 * applyTo, either for its one constraint or for each active one whose global flag for that value
 * is set. Resets work from the time interval between two applications instead of a single time, so
 * a key between two frames still counts.
 */
#include "skeleton/PhysicsConstraintTimeline.h"

#include "skeleton/Skeleton.h"

#include <algorithm>

namespace skeleton {

namespace {
using Value = PhysicsConstraintTimeline::Value;

// A template so that one switch serves both the changeable pose and the const setup; the returned
// reference is const when the pose is.
template <typename Pose>
auto& field(Pose& pose, Value value) {
    switch (value) {
    case Value::Inertia: return pose.inertia;
    case Value::Strength: return pose.strength;
    case Value::Damping: return pose.damping;
    case Value::Mass: return pose.massInverse;
    case Value::Wind: return pose.wind;
    case Value::Gravity: return pose.gravity;
    case Value::Mix: break;
    }
    return pose.mix;
}

bool followsGlobal(const PhysicsGlobals& g, Value value) {
    switch (value) {
    case Value::Inertia: return g.inertia;
    case Value::Strength: return g.strength;
    case Value::Damping: return g.damping;
    case Value::Mass: return g.mass;
    case Value::Wind: return g.wind;
    case Value::Gravity: return g.gravity;
    case Value::Mix: break;
    }
    return g.mix;
}

// Relies on the physics entries of Property standing in the same order as Value, starting at
// PhysicsInertia.
Property propertyOf(Value value) {
    return static_cast<Property>(static_cast<uint32_t>(Property::PhysicsInertia) + static_cast<uint32_t>(value));
}
} // namespace

PhysicsConstraintTimeline::PhysicsConstraintTimeline(int constraint, Value value, CurveFrames frames)
    : Timeline({makePropertyId(propertyOf(value), constraint)}, false), constraint_(constraint), value_(value),
      frames_(std::move(frames)) {}

void PhysicsConstraintTimeline::apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const {
    float keyed = 0;
    const bool started = frames_.evaluate(time, &keyed);
    alpha = std::min(alpha, 1.0f);
    if (constraint_ != kGlobal) {
        if (skeleton.isPhysicsActive(constraint_)) {
            applyTo(skeleton, constraint_, started, keyed, alpha, blend);
        }
        return;
    }
    const auto& constraints = skeleton.data().physicsConstraints;
    for (std::size_t i = 0; i < constraints.size(); ++i) {
        const int index = static_cast<int>(i);
        if (skeleton.isPhysicsActive(index) && followsGlobal(constraints[i].globals, value_)) {
            applyTo(skeleton, index, started, keyed, alpha, blend);
        }
    }
}

void PhysicsConstraintTimeline::applyTo(Skeleton& skeleton, int constraint, bool started, float keyed, float alpha,
                                        MixBlend blend) const {
    float& target = field(skeleton.physicsPose(constraint), value_);
    const float setup = field(skeleton.data().physicsConstraints[constraint].setup, value_);
    if (!started) {
        if (blend == MixBlend::Setup) {
            target = setup;
        }
        return;
    }
    // The pose stores inverse mass, so a keyed mass of 4 becomes 0.25, and 0 stays 0 instead of
    // dividing by zero. The conversion comes before the blend because setup and target are already
    // inverses.
    if (value_ == Value::Mass) {
        keyed = keyed != 0 ? 1 / keyed : 0;
    }
    const float from = blend == MixBlend::Setup ? setup : target;
    target = from + (keyed - from) * alpha;
}

PhysicsResetTimeline::PhysicsResetTimeline(int constraint, std::vector<float> times)
    : Timeline({makePropertyId(Property::PhysicsReset, constraint)}, true), constraint_(constraint),
      times_(std::move(times)) {}

void PhysicsResetTimeline::passKeys(Skeleton& skeleton, float lastTime, float time, float duration,
                                    bool looped) const {
    // The start is excluded and the end included, so consecutive intervals never count the same
    // key twice.
    const auto passes = [&](float after, float upTo) {
        return std::any_of(times_.begin(), times_.end(), [&](float t) { return t > after && t <= upTo; });
    };
    bool crossed = false;
    // A time that went backwards in a loop means it wrapped. With duration 2, a last time of 1.8
    // and a time of 0.3, keys in (1.8, 2] and then up to 0.3 count; starting at -1 lets a key at 0
    // in.
    if (looped && lastTime >= 0 && time < lastTime) {
        crossed = passes(lastTime, duration) || passes(-1, time);
    } else {
        // If time goes backwards without a loop, the interval is empty and nothing is reset.
        crossed = passes(lastTime, time);
    }
    if (crossed) {
        reset(skeleton);
    }
}

// The global form resets each active constraint and, unlike the value timeline, does not look at
// its global flags.
void PhysicsResetTimeline::reset(Skeleton& skeleton) const {
    if (constraint_ != PhysicsConstraintTimeline::kGlobal) {
        if (skeleton.isPhysicsActive(constraint_)) {
            skeleton.resetPhysics(constraint_);
        }
        return;
    }
    for (std::size_t i = 0; i < skeleton.data().physicsConstraints.size(); ++i) {
        if (skeleton.isPhysicsActive(static_cast<int>(i))) {
            skeleton.resetPhysics(static_cast<int>(i));
        }
    }
}

} // namespace skeleton
