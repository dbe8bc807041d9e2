/*
 * Cuts a clipping polygon into clockwise convex pieces once, then intersects triangles with those
 * pieces. start() brings the polygon into clockwise order, triangulates it by ear clipping and
 * merges neighbouring triangles where it can; clip() passes mesh triangles one at a time to
 * clipTriangle(), which appends corners, texture coordinates and indices to the caller's lists.
 * The side tests rest on the clockwise order, where a cross product of zero or less means inside.
 * clip() reads pieces_ but not active_, so checking isActive() first is up to the caller.
 */
#include "skeleton/SkeletonClipper.h"

#include <algorithm>

namespace skeleton {

namespace {
// > 0: c lies to the left of a->b (counter-clockwise turn), y up.
float cross(float ax, float ay, float bx, float by, float cx, float cy) {
    // Twice the signed area of the triangle: (0,0), (1,0), (0,1) gives 1 * 1 - 0 * 0 = 1, a left
    // turn, and swapping the last two points gives -1.
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

bool insideTriangle(const float* a, const float* b, const float* c, const float* p) {
    // Clockwise triangle: inside is to the right of (or on) every edge.
    return cross(a[0], a[1], b[0], b[1], p[0], p[1]) <= 0 && cross(b[0], b[1], c[0], c[1], p[0], p[1]) <= 0 &&
           cross(c[0], c[1], a[0], a[1], p[0], p[1]) <= 0;
}

// Ear clipping of a clockwise polygon into clockwise triangles.
std::vector<std::vector<float>> triangulate(const std::vector<float>& polygon) {
    // A polygon of n corners gives at most n - 2 triangles. `left` holds the indices of the
    // corners not yet cut off, still in polygon order.
    std::vector<std::vector<float>> triangles;
    std::vector<int> left(polygon.size() / 2);
    for (std::size_t i = 0; i < left.size(); ++i) {
        left[i] = static_cast<int>(i);
    }
    const auto at = [&](int i) { return &polygon[static_cast<std::size_t>(i) * 2]; };
    while (left.size() > 3) {
        const std::size_t n = left.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const float* a = at(left[(i + n - 1) % n]);
            const float* b = at(left[i]);
            const float* c = at(left[(i + 1) % n]);
            if (cross(a[0], a[1], b[0], b[1], c[0], c[1]) >= 0) {
                continue; // a reflex (or flat) corner is no ear
            }
            bool empty = true;
            for (std::size_t k = 0; k < n && empty; ++k) {
                const float* p = at(left[k]);
                // The ear's own corners are recognised by address, so a different corner at the
                // same position still counts as inside and blocks the ear.
                empty = p == a || p == b || p == c || !insideTriangle(a, b, c, p);
            }
            if (empty) {
                triangles.push_back({a[0], a[1], b[0], b[1], c[0], c[1]});
                // Dropping b joins a to c, which changes the angles at both, so the search starts
                // again from the first remaining corner.
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
            }
        }
        if (!clipped) {
            break; // self-crossing input: keep what was found
        }
    }
    if (left.size() == 3) {
        triangles.push_back({at(left[0])[0], at(left[0])[1], at(left[1])[0], at(left[1])[1], at(left[2])[0],
                             at(left[2])[1]});
    }
    return triangles;
}

// Expects clockwise corners. Flat ones pass, since a merge may leave three corners in line. The
// index wraps before it is doubled, as % and * are applied from left to right.
bool isConvex(const std::vector<float>& polygon) {
    const std::size_t n = polygon.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const float* a = &polygon[i * 2];
        const float* b = &polygon[(i + 1) % n * 2];
        const float* c = &polygon[(i + 2) % n * 2];
        if (cross(a[0], a[1], b[0], b[1], c[0], c[1]) > 0) {
            return false;
        }
    }
    return true;
}

// Joins a triangle to a convex piece that shares one of its edges when the union stays convex.
bool mergeInto(std::vector<float>& piece, const std::vector<float>& triangle) {
    const std::size_t n = piece.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const float* p = &piece[i * 2];
        const float* q = &piece[(i + 1) % n * 2];
        for (int e = 0; e < 3; ++e) {
            const float* a = &triangle[e * 2];
            const float* b = &triangle[(e + 1) % 3 * 2];
            const float* c = &triangle[(e + 2) % 3 * 2];
            // Exact float comparison works here because the piece and the triangle copy their
            // corners from the same polygon.
            if (a[0] != q[0] || a[1] != q[1] || b[0] != p[0] || b[1] != p[1]) {
                continue; // the shared edge runs the other way round in a clockwise neighbour
            }
            // The third corner goes between p and q. Piece (0,0), (0,1), (1,1) and triangle (1,1),
            // (1,0), (0,0) share the edge (1,1)-(0,0), so (1,0) is put after (1,1) and a square
            // results.
            std::vector<float> merged(piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(i * 2 + 2));
            merged.push_back(c[0]);
            merged.push_back(c[1]);
            merged.insert(merged.end(), piece.begin() + static_cast<std::ptrdiff_t>(i * 2 + 2), piece.end());
            if (isConvex(merged)) {
                piece = std::move(merged);
                return true;
            }
            return false;
        }
    }
    return false;
}
} // namespace

// Replaces the pieces of the previous polygon. With fewer than three corners clipping is still
// switched on but pieces_ stays empty, so clip() returns empty lists.
void SkeletonClipper::start(const std::vector<float>& polygon) {
    active_ = true;
    pieces_.clear();
    polygon_ = polygon;
    const std::size_t n = polygon_.size() / 2;
    if (n < 3) {
        return;
    }
    float area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        // Shoelace sum, twice the signed area: (0,0), (1,0), (1,1) adds 0 + 1 + 0 = 1, which is
        // counter-clockwise.
        area += polygon_[i * 2] * polygon_[j * 2 + 1] - polygon_[j * 2] * polygon_[i * 2 + 1];
    }
    if (area >= 0) { // counter-clockwise: turn it round
        // Whole corners are swapped from the ends inwards. With five corners, 0 and 4, then 1 and
        // 3 change places, and 2 stays.
        for (std::size_t i = 0; i < n / 2; ++i) {
            std::swap(polygon_[i * 2], polygon_[(n - 1 - i) * 2]);
            std::swap(polygon_[i * 2 + 1], polygon_[(n - 1 - i) * 2 + 1]);
        }
    }
    for (const std::vector<float>& triangle : triangulate(polygon_)) {
        // Only the latest piece is tried, so the pieces are convex but not necessarily as few as
        // possible.
        if (pieces_.empty() || !mergeInto(pieces_.back(), triangle)) {
            pieces_.push_back(triangle);
        }
    }
}

void SkeletonClipper::clip(const float* positions, const float* uvs, const int* triangles, std::size_t indexCount,
                           std::vector<float>& outPositions, std::vector<float>& outUVs,
                           std::vector<int>& outTriangles) {
    outPositions.clear();
    outUVs.clear();
    outTriangles.clear();
    // One or two left-over indices at the end are ignored.
    for (std::size_t t = 0; t + 2 < indexCount; t += 3) {
        float p[6], uv[6];
        for (int k = 0; k < 3; ++k) {
            const int v = triangles[t + k];
            p[k * 2] = positions[v * 2], p[k * 2 + 1] = positions[v * 2 + 1];
            uv[k * 2] = uvs[v * 2], uv[k * 2 + 1] = uvs[v * 2 + 1];
        }
        clipTriangle(p, uv, outPositions, outUVs, outTriangles);
    }
}

void SkeletonClipper::clipTriangle(const float* p, const float* uv, std::vector<float>& outPositions,
                                   std::vector<float>& outUVs, std::vector<int>& outTriangles) {
    // Barycentric weights in the original triangle give every new corner its texture coordinates.
    const float x1 = p[0], y1 = p[1], x2 = p[2], y2 = p[3], x3 = p[4], y3 = p[5];
    const float d = (y2 - y3) * (x1 - x3) + (x3 - x2) * (y1 - y3);
    // A triangle without area would divide by zero. With 0 here w1 and w2 vanish, and new corners
    // take the third corner's texture coordinates.
    const float inverse = d != 0 ? 1 / d : 0;
    const auto emit = [&](float x, float y) {
        const float w1 = ((y2 - y3) * (x - x3) + (x3 - x2) * (y - y3)) * inverse;
        const float w2 = ((y3 - y1) * (x - x3) + (x1 - x3) * (y - y3)) * inverse;
        const float w3 = 1 - w1 - w2;
        outPositions.push_back(x);
        outPositions.push_back(y);
        outUVs.push_back(uv[0] * w1 + uv[2] * w2 + uv[4] * w3);
        outUVs.push_back(uv[1] * w1 + uv[3] * w2 + uv[5] * w3);
    };
    for (const std::vector<float>& piece : pieces_) {
        const std::size_t n = piece.size() / 2;
        const auto inside = [&](std::size_t edge, float x, float y) {
            const float* a = &piece[edge * 2];
            const float* b = &piece[(edge + 1) % n * 2];
            return cross(a[0], a[1], b[0], b[1], x, y) <= 0;
        };
        bool whole = true;
        for (std::size_t e = 0; e < n && whole; ++e) {
            whole = inside(e, x1, y1) && inside(e, x2, y2) && inside(e, x3, y3);
        }
        if (whole) {
            // The out lists already hold the corners of earlier triangles, so the indices start
            // after them.
            const int first = static_cast<int>(outPositions.size() / 2);
            for (int k = 0; k < 3; ++k) {
                outPositions.push_back(p[k * 2]);
                outPositions.push_back(p[k * 2 + 1]);
                outUVs.push_back(uv[k * 2]);
                outUVs.push_back(uv[k * 2 + 1]);
                outTriangles.push_back(first + k);
            }
            return; // no other piece can hold any of it
        }
        std::vector<float> polygon(p, p + 6);
        // Each pass cuts the remaining polygon along one edge of the piece and stops early once
        // fewer than three corners are left.
        for (std::size_t e = 0; e < n && polygon.size() >= 6; ++e) {
            const float* a = &piece[e * 2];
            const float* b = &piece[(e + 1) % n * 2];
            scratch_.clear();
            const std::size_t m = polygon.size() / 2;
            for (std::size_t i = 0; i < m; ++i) {
                const float px = polygon[i * 2], py = polygon[i * 2 + 1];
                const float qx = polygon[(i + 1) % m * 2], qy = polygon[(i + 1) % m * 2 + 1];
                const float sp = cross(a[0], a[1], b[0], b[1], px, py);
                const float sq = cross(a[0], a[1], b[0], b[1], qx, qy);
                // A corner exactly on the edge is kept here and excluded from the crossing test
                // below, so it is not added twice.
                if (sp <= 0) {
                    scratch_.push_back(px);
                    scratch_.push_back(py);
                }
                if ((sp < 0 && sq > 0) || (sp > 0 && sq < 0)) {
                    // The distances have opposite signs, so the divisor is not zero: sp = -1 and
                    // sq = 3 give s = -1 / -4 = 0.25, a quarter of the way from p to q.
                    const float s = sp / (sp - sq);
                    scratch_.push_back(px + (qx - px) * s);
                    scratch_.push_back(py + (qy - py) * s);
                }
            }
            polygon.swap(scratch_);
        }
        const std::size_t m = polygon.size() / 2;
        if (m < 3) {
            continue;
        }
        const int first = static_cast<int>(outPositions.size() / 2);
        for (std::size_t i = 0; i < m; ++i) {
            emit(polygon[i * 2], polygon[i * 2 + 1]);
        }
        // A triangle cut by a convex piece stays convex, so a fan from its first corner covers it:
        // five corners give (0,1,2), (0,2,3), (0,3,4).
        for (std::size_t i = 1; i + 1 < m; ++i) {
            outTriangles.push_back(first);
            outTriangles.push_back(first + static_cast<int>(i));
            outTriangles.push_back(first + static_cast<int>(i) + 1);
        }
    }
}

} // namespace skeleton
