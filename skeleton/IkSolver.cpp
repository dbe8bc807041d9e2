#include "skeleton/IkSolver.h"

#include "skeleton/DegreeMath.h"
#include "skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace skeleton {

namespace {
struct Frame {
    float a, b, c, d, x, y; // a parent's world matrix and origin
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


// Turns `index` so that its bone-space point `aim` lies toward the world point `target`, by `mix`.
// Returns the distance to the target in the parent's space, or a negative number when the parent
// transform cannot be inverted.
float aim(Skeleton& skeleton, int index, float aimX, float aimY, float targetX, float targetY, float mix) {
    Bone& bone = skeleton.bone(index);
    BonePose& applied = bone.applied();
    Frame f = parentFrame(skeleton, bone);
    float originX = applied.x, originY = applied.y;
    if (applied.inherit == Inherit::OnlyTranslation) {
        // Its axes ignore the parent's: aim in skeleton axes from where the bone is.
        const Placement& p = skeleton.placement();
        f = {p.scaleX, 0, 0, p.scaleY, bone.getWorldX(), bone.getWorldY()};
        originX = originY = 0;
    }
    const float det = f.a * f.d - f.b * f.c;
    if (!(std::fabs(det) > 0.0001f)) {
        return -1;
    }
    const float wx = targetX - f.x, wy = targetY - f.y;
    const float tx = (wx * f.d - wy * f.b) / det - originX;
    const float ty = (wy * f.a - wx * f.c) / det - originY;
    const float desired = std::atan2(ty, tx) * kRadiansToDegrees;
    const float offset = std::atan2(aimY * applied.scaleY, aimX * applied.scaleX) * kRadiansToDegrees;
    applied.rotation += wrapDegrees(desired - applied.shearX - offset - applied.rotation) * mix;
    return std::sqrt(tx * tx + ty * ty);
}

void refresh(Skeleton& skeleton, int index) {
    Bone& bone = skeleton.bone(index);
    const int parent = bone.getData().parent;
    bone.updateAppliedAxes();
    bone.updateWorldTransform(parent < 0 ? nullptr : &skeleton.bones()[parent], skeleton.placement());
}

void applyOne(Skeleton& skeleton, const IkConstraintData& c, float targetX, float targetY) {
    const int index = c.bones[0];
    const float distance = aim(skeleton, index, 1, 0, targetX, targetY, c.mix);
    BonePose& applied = skeleton.bone(index).applied();
    const float length = std::fabs(skeleton.bones()[index].getData().length * applied.scaleX);
    if (distance >= 0 && length > 0.0001f &&
        ((c.compress && distance < length) || (c.stretch && distance > length))) {
        const float s = (distance / length - 1) * c.mix + 1;
        applied.scaleX *= s;
        if (c.uniform) {
            applied.scaleY *= s;
        }
    }
    refresh(skeleton, index);
}

void applyTwo(Skeleton& skeleton, const IkConstraintData& c, float targetX, float targetY) {
    const int parent = c.bones[0], child = c.bones[1];
    const Bone& p = skeleton.bones()[parent];
    const Bone& k = skeleton.bones()[child];
    const float l1 = std::hypot(k.getWorldX() - p.getWorldX(), k.getWorldY() - p.getWorldY());
    const float l2 = k.getData().length * k.getWorldScaleX();
    if (l1 < 0.0001f || l2 < 0.0001f) {
        applyOne(skeleton, {c.name, c.order, {parent}, c.target, c.mix}, targetX, targetY);
        return;
    }
    // The triangle: parent at the corner, the elbow at l1, the target at distance d.
    const float dx = targetX - p.getWorldX(), dy = targetY - p.getWorldY();
    const float d2 = dx * dx + dy * dy;
    const float cosine = std::clamp((d2 - l1 * l1 - l2 * l2) / (2 * l1 * l2), -1.0f, 1.0f);
    const Frame g = parentFrame(skeleton, p);
    const float mirrored = g.a * g.d - g.b * g.c < 0 ? -1.0f : 1.0f;
    const float bend = std::acos(cosine) * static_cast<float>(c.bendDirection) * mirrored;
    const float shoulder = std::atan2(dy, dx) - std::atan2(l2 * std::sin(bend), l1 + l2 * std::cos(bend));
    const float elbowX = p.getWorldX() + l1 * std::cos(shoulder);
    const float elbowY = p.getWorldY() + l1 * std::sin(shoulder);

    const BonePose& childPose = skeleton.bones()[child].applied();
    aim(skeleton, parent, childPose.x, childPose.y, elbowX, elbowY, c.mix);
    refresh(skeleton, parent);
    refresh(skeleton, child);
    aim(skeleton, child, 1, 0, targetX, targetY, c.mix);
    refresh(skeleton, child);
}
} // namespace

void IkSolver::apply(Skeleton& skeleton, const IkConstraintData& constraint) {
    if (constraint.mix == 0 || constraint.bones.empty()) {
        return;
    }
    const Bone& target = skeleton.bones()[constraint.target];
    if (constraint.bones.size() == 1) {
        applyOne(skeleton, constraint, target.getWorldX(), target.getWorldY());
    } else {
        applyTwo(skeleton, constraint, target.getWorldX(), target.getWorldY());
    }
}

} // namespace skeleton
