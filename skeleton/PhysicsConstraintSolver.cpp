/*
 * Simulates a bone's lag as offsets that are added on top of its animated world transform. An
 * update adds the elapsed time to the state, lets integrate turn the bone's movement into offsets
 * and step their springs, and then applies the offsets to position, rotation, shear and scale. The
 * position and tip shown at the end are stored, because the next update measures the bone's
 * movement against them. The bone must therefore hold its freshly animated transform when apply is
 * called.
 */
#include "skeleton/PhysicsConstraintSolver.h"

#include "skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace skeleton {

namespace {
constexpr float kPi = 3.14159265358979f;

float clampTo(float v, float limit) { return std::clamp(v, -limit, limit); }

// Nearest equivalent angle in [-pi, pi].
float nearestRadians(float r) { return r - std::ceil(r / (2 * kPi) - 0.5f) * 2 * kPi; }

void rotateAxis(float angle, float& x, float& y) {
    const float c = std::cos(angle), s = std::sin(angle);
    const float nx = c * x - s * y;
    y = s * x + c * y;
    x = nx;
}

struct Outputs {
    bool x, y, rotate, scale;
};

// Steps the simulation through the time gathered since the last update.
void integrate(const PhysicsConstraintData& c, const PhysicsConstraintPose& pose, PhysicsState& s, const BoneAxes& m,
               float length, const Placement& placement, float delta, float referenceScale, const Outputs& out,
               float& bx, float& by) {
    const float h = c.step;
    const float limitX = c.limit * delta * std::fabs(placement.scaleX);
    const float limitY = c.limit * delta * std::fabs(placement.scaleY);
    int steps = 0;
    float left = s.remaining;
    // Whole steps are taken off one at a time and the rest is kept: 0.05 seconds with a step of
    // 0.02 gives 2 steps and leaves 0.01. The step must be positive, or the loop would not end.
    while (left >= h) {
        left -= h;
        ++steps;
    }
    // Damping is the share of velocity kept per 1/60 second, converted to the step length: 0.9
    // with a step of 1/30 gives 0.81.
    const float decay = std::pow(pose.damping, 60 * h);
    const float impulse = pose.massInverse * h;
    if (out.x || out.y) {
        if (out.x) {
            // The offset takes up the bone's movement in reverse: with inertia 1 and a move of 10
            // to the right it changes by -10, so the bone first seems to stay behind. prevX must
            // take bx before the offset is added to it below.
            s.xOffset += clampTo((s.prevX - bx) * pose.inertia, limitX);
            s.prevX = bx;
        }
        if (out.y) {
            s.yOffset += clampTo((s.prevY - by) * pose.inertia, limitY);
            s.prevY = by;
        }
        const float wind = pose.wind * referenceScale, gravity = pose.gravity * referenceScale;
        for (int i = 0; i < steps; ++i) {
            if (out.x) {
                // Velocity changes first and the offset then uses the new velocity; swapping the
                // two would alter how the spring behaves.
                s.xVelocity += (wind - pose.strength * s.xOffset) * impulse;
                s.xOffset += s.xVelocity * h;
                s.xVelocity *= decay;
            }
            if (out.y) {
                s.yVelocity -= (gravity + pose.strength * s.yOffset) * impulse;
                s.yOffset += s.yVelocity * h;
                s.yVelocity *= decay;
            }
        }
        if (out.x) bx += s.xOffset * pose.mix * c.x;
        if (out.y) by += s.yOffset * pose.mix * c.y;
    }
    if (out.rotate || out.scale) {
        const float angle = std::atan2(m.c, m.a);
        const float dx = clampTo(s.outX - bx, limitX), dy = clampTo(s.outY - by, limitY);
        const float mix = (c.rotate + c.shearX) * pose.mix;
        float turned = angle;
        if (out.rotate) {
            // The angle from the bone's new place to where its tip was last shown, less the angle
            // it would have now. Adding that difference makes the bone trail behind its own tip.
            const float r = std::atan2(dy + s.tipY, dx + s.tipX) - angle - s.rotateOffset * mix;
            s.rotateOffset += nearestRadians(r) * pose.inertia;
            turned = s.rotateOffset * mix + angle;
        }
        float cosT = std::cos(turned), sinT = std::sin(turned);
        const float reach = length * std::sqrt(m.a * m.a + m.c * m.c);
        if (out.scale && reach > 0) {
            // Movement along the bone becomes a share of its length: 5 units on a reach of 50 add
            // 0.1 at inertia 1.
            s.scaleOffset += (dx * cosT + dy * sinT) * pose.inertia / reach;
        }
        // Rotational wind and gravity act through the bone's length, not the reference scale.
        const float lever = length / referenceScale;
        for (int i = 0; i < steps; ++i) {
            if (out.scale) {
                s.scaleVelocity += (pose.wind * cosT - pose.gravity * sinT - pose.strength * s.scaleOffset) * impulse;
                s.scaleOffset += s.scaleVelocity * h;
                s.scaleVelocity *= decay;
            }
            if (out.rotate) {
                s.rotateVelocity -=
                    ((pose.wind * sinT + pose.gravity * cosT) * lever + pose.strength * s.rotateOffset) * impulse;
                s.rotateOffset += s.rotateVelocity * h;
                s.rotateVelocity *= decay;
                // Wind and gravity depend on where the bone points, so the direction is renewed
                // for the next step.
                turned = s.rotateOffset * mix + angle;
                cosT = std::cos(turned);
                sinT = std::sin(turned);
            }
        }
    }
    s.remaining = left;
}
} // namespace

void PhysicsConstraintSolver::apply(Skeleton& skeleton, const PhysicsConstraintData& c,
                                    const PhysicsConstraintPose& pose, PhysicsState& s, Physics mode) {
    if (pose.mix == 0 || mode == Physics::None) {
        return;
    }
    Bone& bone = skeleton.bone(c.bone);
    const Outputs out{c.x > 0, c.y > 0, c.rotate > 0 || c.shearX > 0, c.scaleX > 0};
    const float length = bone.getData().length;
    BoneAxes m = bone.worldAxes();
    float bx = bone.getWorldX(), by = bone.getWorldY();
    // Restarting sets the state's clock to now, so the update that follows sees no elapsed time
    // and shows the bone without offsets.
    if (mode == Physics::Reset) {
        s.restart(skeleton.time());
        mode = Physics::Update;
    }
    if (mode == Physics::Update) {
        const float delta = std::max(skeleton.time() - s.lastTime, 0.0f);
        s.remaining += delta;
        s.lastTime = skeleton.time();
        if (s.reset) {
            // The first update only takes the bone's place; its time is simulated with the next one's.
            s.reset = false;
            s.prevX = bx;
            s.prevY = by;
        } else {
            integrate(c, pose, s, m, length, skeleton.placement(), delta, skeleton.data().referenceScale, out, bx, by);
        }
        s.outX = bx;
        s.outY = by;
    } else {
        if (out.x) bx += s.xOffset * pose.mix * c.x;
        if (out.y) by += s.yOffset * pose.mix * c.y;
    }
    if (out.rotate) {
        const float turn = s.rotateOffset * pose.mix;
        // Turning the x axis further than the y axis is what makes the shear. With rotate and
        // shearX both 0.5, a turn of 0.2 moves the y axis by 0.1 and the x axis by 0.2.
        if (c.shearX > 0) {
            if (c.rotate > 0) {
                rotateAxis(turn * c.rotate, m.b, m.d);
            }
            rotateAxis(turn * (c.rotate + c.shearX), m.a, m.c);
        } else {
            rotateAxis(turn * c.rotate, m.a, m.c);
            rotateAxis(turn * c.rotate, m.b, m.d);
        }
    }
    if (out.scale) {
        const float grow = 1 + s.scaleOffset * pose.mix * c.scaleX;
        m.a *= grow;
        m.c *= grow;
    }
    // Taken after rotation and scale, so it is the tip as shown. A repeated pose leaves it as the
    // last update stored it.
    if (mode != Physics::Pose) {
        s.tipX = length * m.a;
        s.tipY = length * m.c;
    }
    bone.setWorld(m, bx, by);
    skeleton.updateAppliedFromWorld(c.bone);
}

} // namespace skeleton
