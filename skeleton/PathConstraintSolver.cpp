/*
 * Spreads a constraint's bones along a path in passes that share the member work arrays. Bone
 * lengths and the spacing mode first become gaps; the path is then measured in world space as
 * cumulative curve lengths; walking the gaps along it gives a position and angle for each point;
 * and last the bones are moved, turned and, if asked, stretched. Each pass reads what the earlier
 * ones left, so their order is fixed. Bones go in list order, because in chain mode one bone's tip
 * can shift the start of the next.
 */
#include "skeleton/PathConstraintSolver.h"

#include "skeleton/DegreeMath.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonDrawer.h"

#include <cmath>

namespace skeleton {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kEpsilon = 0.00001f;

// Removes at most one turn, so the input must lie within three pi of zero for the result to land
// in [-pi, pi].
float wrapRadians(float r) { return r > kPi ? r - 2 * kPi : (r < -kPi ? r + 2 * kPi : r); }

// One cubic Bézier: start, two handles, end.
struct Curve {
    float x0, y0, x1, y1, x2, y2, x3, y3;

    void at(float u, float& x, float& y) const {
        const float v = 1 - u, a = v * v * v, b = 3 * v * v * u, c = 3 * v * u * u, d = u * u * u;
        x = a * x0 + b * x1 + c * x2 + d * x3;
        y = a * y0 + b * y1 + c * y2 + d * y3;
    }
    // Sum of `chords` straight pieces.
    [[nodiscard]] float chordLength(int chords) const {
        float length = 0, px = x0, py = y0;
        for (int i = 1; i <= chords; ++i) {
            float x, y;
            at(static_cast<float>(i) / static_cast<float>(chords), x, y);
            length += std::hypot(x - px, y - py);
            px = x, py = y;
        }
        return length;
    }
    // The parameter at `fraction` of the way along, by ten chords.
    [[nodiscard]] float byArcLength(float fraction) const {
        // Measures chords at equal parameter steps, then uses up the goal distance chord by chord
        // and interpolates within the one it ends in. With ten chords of length 1 and a fraction
        // of 0.5, the goal of 5 has shrunk to 1 at i = 4, giving (4 + 1) / 10 = 0.5.
        float lengths[10], total = 0, px = x0, py = y0;
        for (int i = 0; i < 10; ++i) {
            float x, y;
            at(static_cast<float>(i + 1) / 10, x, y);
            lengths[i] = std::hypot(x - px, y - py);
            total += lengths[i];
            px = x, py = y;
        }
        float goal = fraction * total;
        for (int i = 0; i < 10; ++i) {
            // The last chord takes whatever is left, so rounding in the subtractions can't run
            // past the end.
            if (goal <= lengths[i] || i == 9) {
                const float within = lengths[i] > 0 ? goal / lengths[i] : 0;
                return (static_cast<float>(i) + within) / 10;
            }
            goal -= lengths[i];
        }
        return 1;
    }
    // The point and the direction of the curve there; at the very start, toward the first handle.
    void point(float u, float& x, float& y, float& angle) const {
        if (!(u >= kEpsilon)) {
            x = x0, y = y0;
            angle = std::atan2(y1 - y0, x1 - x0);
            return;
        }
        at(u, x, y);
        // The tangent below is the difference of two points that draw together as u shrinks, so
        // this close to the start rounding could spoil its direction.
        if (u < 0.001f) {
            angle = std::atan2(y1 - y0, x1 - x0);
            return;
        }
        // The second level of de Casteljau's construction lies on the tangent.
        const float qx0 = x0 + (x1 - x0) * u, qy0 = y0 + (y1 - y0) * u;
        const float qx1 = x1 + (x2 - x1) * u, qy1 = y1 + (y2 - y1) * u;
        const float rx = qx0 + (qx1 - qx0) * u, ry = qy0 + (qy1 - qy0) * u;
        angle = std::atan2(y - ry, x - rx);
    }
};

// Curve k of a path whose world vertices are (in, point, out) per point.
Curve curveOf(const std::vector<float>& v, int k, int points) {
    // Each point takes six floats, so k * 6 + 2 is its position, followed by its out handle; the
    // next point's block begins with its in handle. The modulo joins a closed path's last curve to
    // point 0: with 3 points and k = 2, from is 14 and to is 0.
    const int from = k * 6 + 2, to = ((k + 1) % points) * 6;
    return {v[from], v[from + 1], v[from + 2], v[from + 3], v[to], v[to + 1], v[to + 2], v[to + 3]};
}
} // namespace

void PathConstraintSolver::apply(Skeleton& skeleton, const PathConstraintData& c, const PathConstraintPose& pose) {
    const Slot& slot = skeleton.slots()[c.target];
    const Attachment* path = slot.attachment;
    if (path == nullptr || !path->isPath) {
        return;
    }
    const bool legacy = skeleton.data().isLegacy();
    if (legacy ? pose.mixRotate <= 0 && pose.mixX <= 0
               : pose.mixRotate == 0 && pose.mixX == 0 && pose.mixY == 0) {
        return;
    }
    const int boneCount = static_cast<int>(c.bones.size());
    const bool tangents = c.rotateMode == PathRotateMode::Tangent;
    const bool chainScale = c.rotateMode == PathRotateMode::ChainScale;
    // A chain needs one point more than it has bones, so that the last bone also has something to
    // aim at.
    const int count = tangents ? boneCount : boneCount + 1;
    spaces_.assign(static_cast<std::size_t>(count), 0);
    boneLengths_.assign(static_cast<std::size_t>(boneCount), 0);
    float spacingSum = 0;
    for (int i = 0; i + 1 < count; ++i) {
        const Bone& bone = skeleton.bones()[c.bones[i]];
        const float setupLength = bone.getData().length;
        const float worldLength = setupLength * std::hypot(bone.getA(), bone.getC());
        boneLengths_[i] = worldLength;
        float& space = spaces_[i + 1];
        if (c.spacingMode == PathSpacingMode::Percent) {
            space = legacy && chainScale && setupLength < kEpsilon ? 0 : pose.spacing;
        } else if (setupLength < kEpsilon) {
            space = legacy ? 0 : pose.spacing;
        } else if (c.spacingMode == PathSpacingMode::Proportional) {
            space = worldLength;
        } else if (c.spacingMode == PathSpacingMode::Length) {
            // The gap follows the bone's world scale: setup length 100, world length 50 and
            // spacing 10 give 110 * 50 / 100 = 55.
            space = (setupLength + pose.spacing) * worldLength / setupLength;
        } else {
            space = pose.spacing * worldLength / setupLength;
        }
        spacingSum += space;
    }
    // Makes the gaps add up to count * spacing; spaceScale later multiplies them by total / count,
    // so together they span spacing * total. Gaps of 30 and 10 with count 3 and spacing 1 become
    // 2.25 and 0.75, which a path of length 200 turns into 150 and 50.
    if (c.spacingMode == PathSpacingMode::Proportional && spacingSum > 0) {
        for (float& space : spaces_) {
            space *= static_cast<float>(count) * pose.spacing / spacingSum;
        }
    }

    // The path in world space, and the cumulative length at the end of each curve.
    SkeletonDrawer::computeVertices(skeleton, slot, world_);
    const int points = path->vertexCount / 3;
    const int curveCount = path->closed ? points : points - 1;
    curves_.resize(static_cast<std::size_t>(curveCount));
    float total = 0;
    for (int k = 0; k < curveCount; ++k) {
        // The stored lengths are already cumulative, so they replace the total, while measured
        // ones are added to it.
        total = path->constantSpeed ? total + curveOf(world_, k, points).chordLength(4) : path->lengths[k];
        curves_[k] = total;
    }
    float position = pose.position;
    if (c.positionMode == PathPositionMode::Percent) {
        position *= total;
    } else if (legacy && path->constantSpeed && path->lengths.back() != 0) {
        position *= total / path->lengths.back(); // 3.x rescales from the exported length
    }
    const float spaceScale = c.spacingMode == PathSpacingMode::Percent        ? total
                             : c.spacingMode == PathSpacingMode::Proportional ? total / static_cast<float>(count)
                                                                              : 1;
    points_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        position += spaces_[i] * spaceScale;
        float p = position;
        Point& out = points_[i];
        if (path->closed && total > 0) {
            // fmod keeps the sign, so a negative remainder needs one more lap: -30 on a path of
            // length 100 becomes 70.
            p = std::fmod(p, total);
            if (p < 0) {
                p += total;
            }
        } else if (p < 0 || p > total) {
            // Off either end: along the straight line through the end point and its handle.
            const bool before = p < 0;
            // The sign makes the direction run forward along the path at both ends, and the
            // distance is negative before the start, so p = -5 lands 5 units behind the first
            // point.
            const int at = before ? 2 : (points - 1) * 6 + 2, handle = before ? 4 : (points - 1) * 6;
            const float sign = before ? 1.0f : -1.0f, distance = before ? p : p - total;
            const float dx = (world_[handle] - world_[at]) * sign, dy = (world_[handle + 1] - world_[at + 1]) * sign;
            out.angle = std::atan2(dy, dx);
            out.x = world_[at] + distance * std::cos(out.angle);
            out.y = world_[at + 1] + distance * std::sin(out.angle);
            continue;
        }
        int k = 0;
        while (k + 1 < curveCount && p > curves_[k]) {
            ++k;
        }
        const float start = k == 0 ? 0 : curves_[k - 1], span = curves_[k] - start;
        float u = span > 0 ? (p - start) / span : 0;
        const Curve curve = curveOf(world_, k, points);
        if (path->constantSpeed) {
            u = curve.byArcLength(u);
        }
        curve.point(u, out.x, out.y, out.angle);
    }

    // Each bone to its point, turned toward the next (or along the path).
    const Bone& pathBone = skeleton.bones()[slot.data->bone];
    const bool tip = c.offsetRotation == 0 && c.rotateMode == PathRotateMode::Chain;
    const float reflect = pathBone.getA() * pathBone.getD() - pathBone.getB() * pathBone.getC() > 0 ? 1.0f : -1.0f;
    const float offset = c.offsetRotation * kDegreesToRadians * reflect;
    float qx = points_[0].x, qy = points_[0].y;
    for (int i = 0; i < boneCount; ++i) {
        Bone& bone = skeleton.bone(c.bones[i]);
        BoneAxes m = bone.worldAxes();
        const float x = bone.getWorldX() + (qx - bone.getWorldX()) * pose.mixX;
        const float y = bone.getWorldY() + (qy - bone.getWorldY()) * pose.mixY;
        const bool hasNext = i + 1 < count;
        const float nx = hasNext ? points_[i + 1].x : qx, ny = hasNext ? points_[i + 1].y : qy;
        const float dx = nx - qx, dy = ny - qy;
        // Stretches only the x axis, toward the distance between the two points: distance 60,
        // length 40 and mix 0.5 give (1.5 - 1) * 0.5 + 1 = 1.25.
        if (chainScale && boneLengths_[i] >= kEpsilon) {
            const float f = (std::hypot(dx, dy) / boneLengths_[i] - 1) * pose.mixRotate + 1;
            m.a *= f, m.c *= f;
        }
        qx = nx, qy = ny;
        if (pose.mixRotate > 0) {
            // With almost no gap to the next point, dx and dy give no usable direction, so the
            // path's angle there is used. Tangent mode must be tested first, since its last bone
            // has no spaces_[i + 1].
            float turn = tangents                          ? points_[i].angle
                         : spaces_[i + 1] < kEpsilon ? points_[i + 1].angle
                                                           : std::atan2(dy, dx);
            turn -= std::atan2(m.c, m.a);
            // Shifts the next bone's start from its path point toward where this bone's tip will
            // be, in proportion to the mix, so at full mix the joint stays closed even if the bone
            // is longer or shorter than the gap.
            if (tip) {
                const float cosine = std::cos(turn), sine = std::sin(turn);
                const float length = bone.getData().length;
                qx += (length * (cosine * m.a - sine * m.c) - dx) * pose.mixRotate;
                qy += (length * (sine * m.a + cosine * m.c) - dy) * pose.mixRotate;
            } else {
                turn += offset;
            }
            // Wrapping before mixing takes the shorter way round: 270 degrees at mix 0.5 becomes a
            // turn of -45, not 135.
            turn = wrapRadians(turn) * pose.mixRotate;
            const float cosine = std::cos(turn), sine = std::sin(turn);
            m = {cosine * m.a - sine * m.c, cosine * m.b - sine * m.d, sine * m.a + cosine * m.c,
                 sine * m.b + cosine * m.d};
        }
        bone.setWorld(m, x, y);
        skeleton.updateAppliedFromWorld(c.bones[i]);
    }
}

} // namespace skeleton
