// PhysicsConstraintSolver: moves a physics constraint's bone by its simulated offsets. The simulation
// runs in fixed steps of the constraint's own rate, as many as the skeleton's clock has advanced
// (what is left over waits for the next frame). All time bookkeeping is single precision on purpose:
// editor exports were tuned against that step count, and double precision takes a different number
// of steps on some frames.
#pragma once

#include "skeleton/PhysicsConstraintData.h"

namespace skeleton {

class Skeleton;

// The simulation of one constraint in one skeleton.
struct PhysicsState {
    bool reset = true; // the next update takes the bone's position as its starting point
    float remaining = 0, lastTime = 0;
    float prevX = 0, prevY = 0; // bone position at the last update, for the inertia kick
    float outX = 0, outY = 0;   // bone position as last shown
    float tipX = 0, tipY = 0;   // bone's length along its x axis, as last shown
    float xOffset = 0, xVelocity = 0, yOffset = 0, yVelocity = 0;
    float rotateOffset = 0, rotateVelocity = 0; // radians
    float scaleOffset = 0, scaleVelocity = 0;

    // Back to rest: no offsets; the next update starts afresh at skeleton time `time`.
    void restart(float time) { *this = PhysicsState{true, 0, time}; }
    // As if every physics bone had moved by (x, y) besides its own movement.
    void translate(float x, float y) {
        prevX -= x, prevY -= y;
        outX -= x, outY -= y;
    }
};

class PhysicsConstraintSolver {
public:
    static void apply(Skeleton& skeleton, const PhysicsConstraintData& constraint, const PhysicsConstraintPose& pose,
                      PhysicsState& state, Physics mode);
};

} // namespace skeleton
