/*
 * Moves constrained bones toward a target bone, each component by its own mix. apply chooses
 * between two paths: the world path edits a bone's axes and position, the local path edits its
 * applied pose. Either way a bone is finished, with its other representation updated through the
 * skeleton, before the next one in the list is read, so the order of the bones can matter.
 */
#include "skeleton/TransformConstraintSolver.h"

#include "skeleton/DegreeMath.h"
#include "skeleton/Skeleton.h"

#include <cmath>

namespace skeleton {

namespace {
constexpr float kPi = 3.14159265358979323846f;

// One step into [-pi, pi]: inputs are differences of two angles.
float wrapRadians(float r) { return r > kPi ? r - 2 * kPi : (r < -kPi ? r + 2 * kPi : r); }

float angleOf(float x, float y) { return std::atan2(y, x); }
float lengthOf(float x, float y) { return std::sqrt(x * x + y * y); }

// Both axes turned by `radians`.
void rotate(BoneAxes& m, float radians) {
    const float cosine = std::cos(radians), sine = std::sin(radians);
    // Old values are copied first, as each new component needs both parts of its axis: (a, c) is
    // the x axis, (b, d) the y axis.
    const float a = m.a, b = m.b, c = m.c, d = m.d;
    m.a = cosine * a - sine * c;
    m.c = sine * a + cosine * c;
    m.b = cosine * b - sine * d;
    m.d = sine * b + cosine * d;
}

// The y axis at `radians`, its length kept.
void pointYAxis(BoneAxes& m, float radians) {
    // Must be measured before b is overwritten.
    const float length = lengthOf(m.b, m.d);
    m.b = std::cos(radians) * length;
    m.d = std::sin(radians) * length;
}

void applyWorld(Skeleton& skeleton, const TransformConstraintData& c, const TransformConstraintPose& pose) {
    const Bone& target = skeleton.bones()[c.target];
    const BoneAxes t = target.worldAxes();
    // A negative determinant means the target is mirrored, so the offset angles turn the other
    // way.
    const float reflect = t.a * t.d - t.b * t.c > 0 ? 1.0f : -1.0f;
    const float offsetRotation = c.offsetRotation * kDegreesToRadians * reflect;
    const float offsetShear = c.offsetShearY * kDegreesToRadians * reflect;
    // The offset lies along the target's own axes, so with an x axis of length 2 an offsetX of 10
    // moves the point 20 units.
    const float targetX = t.a * c.offsetX + t.b * c.offsetY + target.getWorldX();
    const float targetY = t.c * c.offsetX + t.d * c.offsetY + target.getWorldY();
    const float targetAngle = angleOf(t.a, t.c);
    const float targetScaleX = lengthOf(t.a, t.c), targetScaleY = lengthOf(t.b, t.d);
    const float targetShear = angleOf(t.b, t.d) - targetAngle; // between its y and x axes
    const bool legacy = skeleton.data().isLegacy();
    for (int index : c.bones) {
        Bone& bone = skeleton.bone(index);
        BoneAxes m = bone.worldAxes();
        float x = bone.getWorldX(), y = bone.getWorldY();
        if (pose.mixRotate != 0) {
            // Relative adds the target's whole angle; absolute takes only the gap. Wrapping comes
            // before the mix, so a gap of 350 degrees becomes -10 and a mix of 0.5 turns the bone
            // by -5.
            const float turn = c.relative ? targetAngle : targetAngle - angleOf(m.a, m.c);
            rotate(m, wrapRadians(turn + offsetRotation) * pose.mixRotate);
        }
        if (pose.mixX != 0 || pose.mixY != 0) {
            if (c.relative) {
                x += targetX * pose.mixX;
                y += targetY * pose.mixY;
            } else {
                x += (targetX - x) * pose.mixX;
                y += (targetY - y) * pose.mixY;
            }
        }
        // Negative scale mixes count only for relative constraints in non-legacy data; elsewhere a
        // mix of 0 or less leaves the scale alone.
        const bool scaleX = c.relative && !legacy ? pose.mixScaleX != 0 : pose.mixScaleX > 0;
        const bool scaleY = c.relative && !legacy ? pose.mixScaleY != 0 : pose.mixScaleY > 0;
        if (c.relative) {
            // The target's departure from scale 1 is what gets mixed: a target scale of 1.5 at mix
            // 0.5 gives a factor of 1.25, at mix -1 a factor of 0.5.
            const float fx = (targetScaleX - 1 + c.offsetScaleX) * pose.mixScaleX + 1;
            const float fy = (targetScaleY - 1 + c.offsetScaleY) * pose.mixScaleY + 1;
            if (scaleX) {
                m.a *= fx, m.c *= fx;
            }
            if (scaleY) {
                m.b *= fy, m.d *= fy;
            }
        } else {
            const float sx = lengthOf(m.a, m.c), sy = lengthOf(m.b, m.d);
            // A collapsed axis has no direction to stretch and would divide by zero. Otherwise,
            // length 2 toward 3 at mix 0.5 gives f = 1.25, so length 2.5.
            if (scaleX && sx != 0) {
                const float f = (sx + (targetScaleX - sx + c.offsetScaleX) * pose.mixScaleX) / sx;
                m.a *= f, m.c *= f;
            }
            if (scaleY && sy != 0) {
                const float f = (sy + (targetScaleY - sy + c.offsetScaleY) * pose.mixScaleY) / sy;
                m.b *= f, m.d *= f;
            }
        }
        if (pose.mixShearY > 0) {
            const float yAngle = angleOf(m.b, m.d);
            // Relative adds the target's departure from a right angle: axes 100 degrees apart add
            // 10. Absolute closes the gap between the two angles, using the bone's axes as already
            // rotated above.
            const float shear = c.relative ? wrapRadians(targetShear) - kPi / 2
                                           : wrapRadians(targetShear - (yAngle - angleOf(m.a, m.c)));
            pointYAxis(m, yAngle + (shear + offsetShear) * pose.mixShearY);
        }
        bone.setWorld(m, x, y);
        // Has to follow setWorld, since it works from the world transform just stored.
        skeleton.updateAppliedFromWorld(index);
    }
}

// Older exports take the short way to the target's rotation and shear; 4.2 goes straight there.
float towardAngle(float delta, bool shortWay) { return shortWay ? delta - 360 * std::ceil(delta / 360 - 0.5f) : delta; }

void applyLocal(Skeleton& skeleton, const TransformConstraintData& c, const TransformConstraintPose& pose) {
    const BonePose& t = skeleton.bones()[c.target].applied();
    // The short way turns a difference of 270 degrees into -90, so a mix of 0.5 rotates by -45
    // instead of 135.
    const bool shortWay = !skeleton.data().isAtLeast(4, 2);
    for (int index : c.bones) {
        BonePose& p = skeleton.bone(index).applied();
        if (c.relative) {
            // No checks for zero mixes are needed here: they add 0 or multiply by 1.
            p.rotation += (t.rotation + c.offsetRotation) * pose.mixRotate;
            p.x += (t.x + c.offsetX) * pose.mixX;
            p.y += (t.y + c.offsetY) * pose.mixY;
            p.scaleX *= (t.scaleX - 1 + c.offsetScaleX) * pose.mixScaleX + 1;
            p.scaleY *= (t.scaleY - 1 + c.offsetScaleY) * pose.mixScaleY + 1;
            p.shearY += (t.shearY + c.offsetShearY) * pose.mixShearY;
        } else {
            if (pose.mixRotate != 0) {
                p.rotation += towardAngle(t.rotation - p.rotation + c.offsetRotation, shortWay) * pose.mixRotate;
            }
            p.x += (t.x - p.x + c.offsetX) * pose.mixX;
            p.y += (t.y - p.y + c.offsetY) * pose.mixY;
            // Divided by the bone's own scale, as the editor does: the target's scale is matched
            // exactly only by a bone of scale 1.
            if (pose.mixScaleX != 0 && p.scaleX != 0) {
                // At mix 0 this formula would yield 1, not the bone's own scale, hence the check.
                // Scale 2 toward 3 at mix 1 gives 1.5.
                p.scaleX = (p.scaleX + (t.scaleX - p.scaleX + c.offsetScaleX) * pose.mixScaleX) / p.scaleX;
            }
            if (pose.mixScaleY != 0 && p.scaleY != 0) {
                p.scaleY = (p.scaleY + (t.scaleY - p.scaleY + c.offsetScaleY) * pose.mixScaleY) / p.scaleY;
            }
            if (pose.mixShearY != 0) {
                p.shearY += towardAngle(t.shearY - p.shearY + c.offsetShearY, shortWay) * pose.mixShearY;
            }
        }
        // The edits above touch only the applied pose; this carries them on to the bone.
        skeleton.updateBoneFromApplied(index);
    }
}
} // namespace

void TransformConstraintSolver::apply(Skeleton& skeleton, const TransformConstraintData& constraint,
                                      const TransformConstraintPose& pose) {
    const bool still = pose.mixRotate == 0 && pose.mixX == 0 && pose.mixY == 0 && pose.mixScaleX == 0 &&
                       pose.mixScaleY == 0 && pose.mixShearY == 0;
    // Zero mixes change no pose values on either path, so newer data can stop here. Legacy data
    // still goes through the update calls that close each bone.
    if (still && !skeleton.data().isLegacy()) {
        return;
    }
    if (constraint.local) {
        applyLocal(skeleton, constraint, pose);
    } else {
        applyWorld(skeleton, constraint, pose);
    }
}

} // namespace skeleton
