/*
 * Turns bones toward a target by editing their applied local values. The entry point reads the
 * target's world position and hands it to the one-bone or two-bone solver, which converts it into
 * the space the bone's local values live in, finds the full correction and adds it weighted by the
 * mix. World transforms must be current on entry, and each changed bone is refreshed before
 * anything that depends on it.
 */
#include "skeleton/IkSolver.h"

#include "skeleton/DegreeMath.h"
#include "skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace skeleton {

namespace {
constexpr float kPi = 3.14159265358979323846f;

// A parent's world matrix and origin; the placement stands in for the root's parent.
struct Frame {
    // The x axis is (a, c) and the y axis (b, d): worldX = a * localX + b * localY + x.
    float a, b, c, d, x, y;

    // A world point in this frame; the origin when the frame cannot be inverted.
    void toLocal(float worldX, float worldY, bool guarded, float& outX, float& outY) const {
        const float det = a * d - b * c;
        // Written as a negated comparison so that a NaN determinant also counts as not invertible.
        if (guarded && !(std::fabs(det) > 0.0001f)) {
            outX = outY = 0;
            return;
        }
        const float wx = worldX - x, wy = worldY - y;
        outX = (wx * d - wy * b) / det;
        outY = (wy * a - wx * c) / det;
    }
};

Frame parentFrame(const Skeleton& skeleton, const Bone& bone) {
    const int parent = bone.getData().parent;
    if (parent < 0) {
        const Placement& p = skeleton.placement();
        return {p.scaleX, 0, 0, p.scaleY, p.x, p.y};
    }
    const Bone& b = skeleton.bones()[parent];
    return {b.getA(), b.getB(), b.getC(), b.getD(), b.getWorldX(), b.getWorldY()};
}

// Call after changing a bone's applied values. It recomputes this bone alone, so the parent's
// world transform must be up to date first.
void refresh(Skeleton& skeleton, int index) {
    Bone& bone = skeleton.bone(index);
    const int parent = bone.getData().parent;
    bone.updateAppliedAxes();
    bone.updateWorldTransform(parent < 0 ? nullptr : &skeleton.bones()[parent], skeleton.placement());
}

// Zero counts as positive, so multiplying by the result never wipes out a value.
float sign(float v) { return v < 0 ? -1.0f : 1.0f; }

// One step into (-180, 180]: inputs are already within a turn and a half.
float wrapOnce(float degrees) {
    return degrees > 180 ? degrees - 360 : (degrees < -180 ? degrees + 360 : degrees);
}

void applyOne(Skeleton& skeleton, int index, float targetX, float targetY, bool compress, bool stretch, bool uniform,
              float mix) {
    Bone& bone = skeleton.bone(index);
    BonePose& p = bone.applied();
    const bool modern = skeleton.data().isAtLeast(4, 1);
    const Placement& placement = skeleton.placement();
    Frame f = parentFrame(skeleton, bone);
    // Starts by cancelling the present angle; adding the target's angle below makes this the turn
    // still needed. From 30 degrees to a target at 90 it is 60, and a mix of 0.5 ends at 60.
    float rotationIK = -p.shearX - p.rotation;
    float tx = 0, ty = 0;
    switch (p.inherit) {
    case Inherit::OnlyTranslation:
        // The parent's rotation does not reach this bone, so the offset is taken in world axes,
        // flipped where the placement mirrors them.
        tx = targetX - bone.getWorldX();
        ty = targetY - bone.getWorldY();
        if (modern) {
            tx *= sign(placement.scaleX);
            ty *= sign(placement.scaleY);
        }
        break;
    case Inherit::NoRotationOrReflection: {
        // Rebuilds the y axis at right angles to the parent's x axis, keeping the area but
        // dropping shear and reflection.
        const float s = std::fabs(f.a * f.d - f.b * f.c) /
                        (modern ? std::max(0.0001f, f.a * f.a + f.c * f.c) : f.a * f.a + f.c * f.c);
        const float sa = f.a / placement.scaleX, sc = f.c / placement.scaleY;
        f.b = -sc * s * placement.scaleX;
        f.d = sa * s * placement.scaleY;
        // Going through the frame removes the parent's angle from the target, but this bone does
        // not inherit that angle, so it is added back.
        rotationIK += std::atan2(sc, sa) * kRadiansToDegrees;
    }
        [[fallthrough]];
    default:
        f.toLocal(targetX, targetY, modern, tx, ty);
        if (!modern || std::fabs(f.a * f.d - f.b * f.c) > 0.0001f) {
            tx -= p.x;
            ty -= p.y;
        } else {
            // A flat frame gives no usable direction; zeros make the angle below 0 instead of one
            // derived from the bone's own position.
            tx = ty = 0;
        }
    }
    rotationIK += std::atan2(ty, tx) * kRadiansToDegrees;
    if (p.scaleX < 0) {
        // A negative scale points the bone's x axis backwards, half a turn away from its rotation.
        rotationIK += 180;
    }
    rotationIK = wrapOnce(rotationIK);
    if (compress || stretch) {
        // Bones that ignore the parent's scale are measured in world units. The angle is already
        // taken, so this affects only the length.
        if (p.inherit == Inherit::NoScale || p.inherit == Inherit::NoScaleOrReflection) {
            tx = targetX - bone.getWorldX();
            ty = targetY - bone.getWorldY();
        }
        const float b = bone.getData().length * p.scaleX;
        if (b > 0.0001f) {
            const float distance = std::sqrt(tx * tx + ty * ty);
            if ((compress && distance < b) || (stretch && distance > b)) {
                // Length 100, distance 150 and mix 0.5 give 1.25: half of the missing reach.
                const float s = (distance / b - 1) * mix + 1;
                p.scaleX *= s;
                if (uniform) {
                    p.scaleY *= s;
                }
            }
        }
    }
    p.rotation += rotationIK * mix;
    refresh(skeleton, index);
}

// The elbow and shoulder angles (radians, in the grandparent's frame) for a parent scaled
// unevenly: the child's tip then runs on an ellipse, semi-axes a along the parent's x, b along y.
void solveEllipse(float l1, float a, float b, float tx, float ty, float dd, int bend, float& a1, float& a2,
                  float psx, float psy) {
    const float aa = a * a, bb = b * b, ta = std::atan2(ty, tx);
    // Coefficients for the tip's x, called r, where the circle r² + y² = dd meets the ellipse ((r
    // - l1) / a)² + (y / b)² = 1, with y eliminated.
    const float c2 = bb - aa, c1 = -2 * bb * l1, c0 = bb * l1 * l1 + aa * dd - aa * bb;
    const float disc = c1 * c1 - 4 * c2 * c0;
    if (disc >= 0) {
        float q = std::sqrt(disc);
        // Adding the root with c1's own sign avoids subtracting nearly equal numbers; the two
        // solutions are then q / c2 and c0 / q.
        q = -(c1 + (c1 < 0 ? -q : q)) / 2;
        const float r0 = q / c2, r1 = c0 / q;
        const float r = std::fabs(r0) < std::fabs(r1) ? r0 : r1;
        if (dd - r * r >= 0) {
            const float y = std::sqrt(dd - r * r) * static_cast<float>(bend);
            a1 = ta - std::atan2(y, r);
            // Dividing by the parent's scale brings the tip back to the parent's unscaled axes,
            // where the child's rotation is measured.
            a2 = std::atan2(y / psy, (r - l1) / psx);
            return;
        }
    }
    // Out of reach: the nearest or the farthest point of the ellipse, whichever the target is closer to.
    float minAngle = kPi, minX = l1 - a, minDist = minX * minX, minY = 0;
    float maxAngle = 0, maxX = l1 + a, maxDist = maxX * maxX, maxY = 0;
    // Besides the two ends on the x axis, the distance to the ellipse can peak or dip where the
    // cosine equals this value; outside -1 to 1 there is no such point.
    const float c = -a * l1 / (aa - bb);
    if (c >= -1 && c <= 1) {
        const float angle = std::acos(c);
        const float x = a * std::cos(angle) + l1, y = b * std::sin(angle);
        const float d = x * x + y * y;
        if (d < minDist) {
            minAngle = angle, minDist = d, minX = x, minY = y;
        }
        if (d > maxDist) {
            maxAngle = angle, maxDist = d, maxX = x, maxY = y;
        }
    }
    const float direction = static_cast<float>(bend);
    if (dd <= (minDist + maxDist) / 2) {
        a1 = ta - std::atan2(minY * direction, minX);
        a2 = minAngle * direction;
    } else {
        a1 = ta - std::atan2(maxY * direction, maxX);
        a2 = maxAngle * direction;
    }
}

void applyTwo(Skeleton& skeleton, const IkConstraintData& c, const IkConstraintPose& pose, float targetX,
              float targetY) {
    const int parentIndex = c.bones[0], childIndex = c.bones[1];
    Bone& parent = skeleton.bone(parentIndex);
    Bone& child = skeleton.bone(childIndex);
    BonePose& p = parent.applied();
    BonePose& k = child.applied();
    const bool legacy = skeleton.data().isLegacy();
    const bool guarded = skeleton.data().isAtLeast(4, 1);
    // From 4.2 on, a pair is left untouched unless both bones inherit normally.
    if (skeleton.data().isAtLeast(4, 2) && (p.inherit != Inherit::Normal || k.inherit != Inherit::Normal)) {
        return;
    }
    float psx = p.scaleX, psy = p.scaleY, sx = psx, sy = psy, csx = k.scaleX;
    // The triangle is solved with positive scales. o1 and o2 restore the half turns afterwards,
    // and s2 is -1 when exactly one parent axis is mirrored.
    float o1 = 0, o2 = 0, s2 = 1;
    if (psx < 0) {
        psx = -psx, o1 = 180, s2 = -1;
    }
    if (psy < 0) {
        psy = -psy, s2 = -s2;
    }
    if (csx < 0) {
        csx = -csx, o2 = 180;
    }
    const bool uniform = std::fabs(psx - psy) <= 0.0001f;
    const float cx = k.x;
    // Otherwise the child is moved onto the parent's x axis, and that zero is written back to its
    // pose at the end.
    const float cy = uniform && (legacy || !pose.stretch) ? k.y : 0;
    // The child's origin, and the target, relative to the parent bone in the grandparent's frame.
    const Frame g = parentFrame(skeleton, parent);
    const float cwx = parent.getA() * cx + parent.getB() * cy + parent.getWorldX();
    const float cwy = parent.getC() * cx + parent.getD() * cy + parent.getWorldY();
    float dx = 0, dy = 0;
    g.toLocal(cwx, cwy, guarded, dx, dy);
    dx -= p.x;
    dy -= p.y;
    const float l1 = std::sqrt(dx * dx + dy * dy);
    float l2 = child.getData().length * csx;
    // With the child on the parent's origin there is no triangle, and l1 is a divisor below; the
    // parent aims alone.
    if (l1 < 0.0001f) {
        applyOne(skeleton, parentIndex, targetX, targetY, false, pose.stretch, false, pose.mix);
        k.x = cx, k.y = cy, k.rotation = 0;
        refresh(skeleton, childIndex);
        return;
    }
    float tx = 0, ty = 0;
    g.toLocal(targetX, targetY, guarded, tx, ty);
    tx -= p.x;
    ty -= p.y;
    float dd = tx * tx + ty * ty;
    if (pose.softness != 0) {
        const float s = pose.softness * psx * (csx + 1) / 2;
        // sd is how far the target has entered the soft zone, which begins s before full reach.
        // With s 10 and reach 100, a target at 100 is treated as 97.5 away, and one at 110 or
        // farther as 100.
        const float td = std::sqrt(dd), sd = td - l1 - l2 * psx + s;
        if (sd > 0) {
            const float q = std::min(1.0f, sd / (s * 2)) - 1;
            const float shrink = 1 - (sd - s * (1 - q * q)) / td;
            tx *= shrink;
            ty *= shrink;
            dd = tx * tx + ty * ty;
        }
    }
    const int bend = pose.bendDirection;
    float a1 = 0, a2 = 0;
    if (uniform) {
        l2 *= psx;
        // Law of cosines, with 0 meaning a straight chain: lengths 3 and 4 with a target at 5 give
        // cosine 0, a right-angle bend. Below -1 the target is too near and the chain folds; above
        // 1 it is out of reach.
        float cosine = (dd - l1 * l1 - l2 * l2) / (2 * l1 * l2);
        if (cosine < -1) {
            cosine = -1;
            a2 = kPi * static_cast<float>(bend);
        } else if (cosine > 1) {
            cosine = 1;
            a2 = 0;
            if (pose.stretch) {
                const float f = (std::sqrt(dd) / (l1 + l2) - 1) * pose.mix + 1;
                sx *= f;
                if (c.uniform && !legacy) {
                    sy *= f;
                }
            }
        } else {
            a2 = std::acos(cosine) * static_cast<float>(bend);
        }
        // The tip as seen along the upper bone; the next line subtracts its angle from the
        // target's.
        const float a = l1 + l2 * cosine, b = l2 * std::sin(a2);
        a1 = std::atan2(ty * a - tx * b, tx * a + ty * b);
    } else {
        solveEllipse(l1, psx * l2, psy * l2, tx, ty, dd, bend, a1, a2, psx, psy);
    }
    // The child's offset from the parent's axis, which the angles above do not include.
    const float os = cy == 0 && cx >= 0 ? 0.0f : std::atan2(cy, cx) * s2;
    const float parentTurn = wrapOnce((a1 - os) * kRadiansToDegrees + o1 - p.rotation);
    p.rotation += parentTurn * pose.mix;
    // The angles assume an unsheared parent, so shear is cleared whatever the mix; sx and sy still
    // carry the original signs.
    p.scaleX = sx, p.scaleY = sy, p.shearX = 0, p.shearY = 0;
    refresh(skeleton, parentIndex);
    const float childTurn = wrapOnce(((a2 + os) * kRadiansToDegrees - k.shearX) * s2 + o2 - k.rotation);
    k.x = cx, k.y = cy;
    k.rotation += childTurn * pose.mix;
    refresh(skeleton, childIndex);
}
} // namespace

void IkSolver::apply(Skeleton& skeleton, const IkConstraintData& constraint, const IkConstraintPose& pose) {
    // Leaving at mix 0 matters, as the two-bone solver changes shear and the child's position even
    // when it adds no turn.
    if (pose.mix == 0 || constraint.bones.empty()) {
        return;
    }
    const Bone& target = skeleton.bones()[constraint.target];
    if (constraint.bones.size() == 1) {
        applyOne(skeleton, constraint.bones[0], target.getWorldX(), target.getWorldY(), pose.compress, pose.stretch,
                 constraint.uniform, pose.mix);
    } else {
        // Any count but one lands here: two bones are required and further ones are ignored.
        applyTwo(skeleton, constraint, pose, target.getWorldX(), target.getWorldY());
    }
}

} // namespace skeleton
