// SkeletonClipper: masks triangles by a clipping polygon. The polygon (concave allowed, without holes
// or self-crossings) is cut into convex pieces once when clipping starts; each triangle is then cut
// against every piece (Sutherland-Hodgman) and the parts inside are handed back as fans. A triangle
// wholly inside one piece comes back as it was. Texture coordinates of new corners are interpolated
// inside the original triangle.
#pragma once

#include <vector>

namespace skeleton {

class SkeletonClipper {
public:
    // `polygon` holds x, y per corner. Fewer than three corners clip everything away.
    void start(const std::vector<float>& polygon);
    void stop() { active_ = false; }
    [[nodiscard]] bool isActive() const { return active_; }

    // Triangles `triangles` (indices into x, y `positions` and u, v `uvs`) clipped into the out lists,
    // which are replaced.
    void clip(const float* positions, const float* uvs, const int* triangles, std::size_t indexCount,
              std::vector<float>& outPositions, std::vector<float>& outUVs, std::vector<int>& outTriangles);

    // The convex pieces, x, y per corner, clockwise.
    [[nodiscard]] const std::vector<std::vector<float>>& pieces() const { return pieces_; }

private:
    void clipTriangle(const float* p, const float* uv, std::vector<float>& outPositions, std::vector<float>& outUVs,
                      std::vector<int>& outTriangles);

    bool active_ = false;
    std::vector<std::vector<float>> pieces_;
    std::vector<float> polygon_, scratch_;
};

} // namespace skeleton
