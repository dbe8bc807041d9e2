// PhysicsConstraintTimeline: keys one animated value of a physics constraint (inertia, strength,
// damping, mass, wind, gravity or mix), or of every active constraint that follows the global value
// of that kind. Values are absolute: adding behaves like replacing. Mass keys are masses.
// PhysicsResetTimeline: puts a constraint (or every active one) back to rest whenever playback
// passes one of its keys.
#pragma once

#include "skeleton/CurveFrames.h"
#include "skeleton/PhysicsConstraintData.h"
#include "skeleton/Timeline.h"

namespace skeleton {

class PhysicsConstraintTimeline : public Timeline {
public:
    enum class Value { Inertia, Strength, Damping, Mass, Wind, Gravity, Mix };
    static constexpr int kGlobal = -1;
    // `constraint` is an index of the data's list, or kGlobal.
    PhysicsConstraintTimeline(int constraint, Value value, CurveFrames frames);

    void apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const override;
    [[nodiscard]] float duration() const override { return frames_.time(frames_.frameCount() - 1); }

private:
    void applyTo(Skeleton& skeleton, int constraint, bool started, float keyed, float alpha, MixBlend blend) const;

    int constraint_;
    Value value_;
    CurveFrames frames_;
};

class PhysicsResetTimeline : public Timeline {
public:
    PhysicsResetTimeline(int constraint, std::vector<float> times);

    // Nothing to pose: resets happen as playback passes the keys (see passKeys).
    void apply(Skeleton&, float, float, MixBlend) const override {}
    // Keys in (lastTime, time]; a first application (lastTime < 0) takes a key at 0 too. A looping
    // animation that wrapped passes the rest of the previous round first.
    void passKeys(Skeleton& skeleton, float lastTime, float time, float duration, bool looped) const;
    [[nodiscard]] float duration() const override { return times_.empty() ? 0 : times_.back(); }

private:
    void reset(Skeleton& skeleton) const;

    int constraint_;
    std::vector<float> times_;
};

} // namespace skeleton
