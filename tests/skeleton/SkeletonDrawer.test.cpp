#include "skeleton/SkeletonDrawer.h"
#include "tests/skeleton/SkeletonTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace skeleton {
namespace {

using engine::BlendFunc;

// One slot with the 16 x 16 "square" region, blended as given, on a bone at (x, 0).
std::shared_ptr<SkeletonData> square(const std::string& blend, const std::string& x, float scale = 1) {
    return test::readJson(R"({"bones": [{"name": "root", "x": )" + x + R"(}],
        "slots": [{"name": "s", "bone": "root", "attachment": "square", "blend": ")" + blend + R"("}],
        "skins": [{"name": "default", "attachments": {"s": {"square": {"width": 16, "height": 16}}}}]})",
                          scale);
}

engine::DrawList draw(const Skeleton& skeleton) {
    engine::DrawList list;
    SkeletonDrawer drawer;
    // The drawer only passes page textures on; any address stands for a loaded page.
    const auto* page = reinterpret_cast<const engine::Texture*>(&list);
    drawer.draw(skeleton, {page}, {}, engine::AffineTransform::identity(), list);
    return list;
}

struct BlendCase {
    const char* blend;
    BlendFunc straight;
};

TEST(SkeletonDrawer, SlotBlendModesMapToBlendFactors) {
    const BlendCase cases[] = {
        {"normal", BlendFunc::alpha()},
        {"additive", BlendFunc::additive()},
        {"multiply", BlendFunc::multiply()},
        {"screen", {BlendFunc::ONE, BlendFunc::ONE_MINUS_SRC_COLOR}},
        {"nonsense", BlendFunc::alpha()},
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.blend);
        auto data = square(c.blend, "0");
        ASSERT_NE(data, nullptr);
        const engine::DrawList list = draw(Skeleton(data));
        ASSERT_EQ(list.batches().size(), 1u);
        EXPECT_EQ(list.batches()[0].blend, c.straight);
    }
}

TEST(SkeletonDrawer, NonFinitePosesAreNotHandedToTheRenderer) {
    auto data = square("normal", "3e38", 10); // the loader scale overflows the bone's x
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(draw(Skeleton(data)).vertices().empty());
}

constexpr const char* kDiamond = "0, -70, 70, 0, 0, 70, -70, 0";
constexpr const char* kConcaveL = "-60, -60, 60, -60, 60, 0, 0, 0, 0, 60, -60, 60";

// A clipping slot, then red square `a`, an empty slot `e` and green square `b` (100 x 100 at the
// origin unless `small`: 20 x 20 centred at (-40, -40)).
std::shared_ptr<SkeletonData> clipped(const char* polygon, const std::string& end, bool small = false) {
    const std::string count = std::to_string(std::count(polygon, polygon + std::strlen(polygon), ',') / 2 + 1);
    const std::string square = small ? R"({"path": "square", "x": -40, "y": -40, "width": 20, "height": 20})"
                                     : R"({"path": "square", "width": 100, "height": 100})";
    return test::readJson(R"({"bones": [{"name": "root"}],
        "slots": [{"name": "clip", "bone": "root", "attachment": "c"},
                  {"name": "a", "bone": "root", "attachment": "q", "color": "ff0000ff"},
                  {"name": "e", "bone": "root"},
                  {"name": "b", "bone": "root", "attachment": "q", "color": "00ff00ff"}],
        "skins": [{"name": "default", "attachments": {
            "clip": {"c": {"type": "clipping", )" + end + R"("vertexCount": )" + count + R"(, "vertices": [)" +
                          polygon + R"(]}},
            "a": {"q": )" + square + R"(}, "b": {"q": )" + square + "}}}]}");
}

struct Coverage {
    float red = 0, green = 0; // area drawn by each square
    std::size_t redVertices = 0;
    float worstUV = 0; // largest distance of a 100-unit square's UV from the linear map of its position
};

Coverage coverage(const engine::DrawList& list, bool checkUVs) {
    Coverage c;
    const auto& v = list.vertices();
    const auto& i = list.indices();
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
        const engine::Vec2 p = v[i[t]].position, q = v[i[t + 1]].position, r = v[i[t + 2]].position;
        const float area = std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
        (v[i[t]].color.r > 0 ? c.red : c.green) += area;
    }
    for (const engine::Vertex& vertex : v) {
        c.redVertices += vertex.color.r > 0 ? 1 : 0;
        // The square region spans 0..0.25 of the page both ways, v down.
        const float u = (vertex.position.x + 50) / 100 * 0.25f, w = 0.25f - (vertex.position.y + 50) / 100 * 0.25f;
        if (checkUVs) {
            c.worstUV = std::max({c.worstUV, std::fabs(vertex.texCoord.x - u), std::fabs(vertex.texCoord.y - w)});
        }
    }
    return c;
}

// Worked by hand: the diamond leaves the square less four corner triangles of 30 x 30 / 2 (8200);
// the L covers three 60 x 60 quarters (7500).
TEST(SkeletonDrawer, ClippingMasksTheSlotsUpToItsEnd) {
    struct Case {
        const char* name;
        const char* polygon;
        std::string end;
        bool small;
        float red, green;
        std::size_t redVertices; // 0: not checked
    };
    const Case cases[] = {
        {"diamond up to a", kDiamond, R"("end": "a", )", false, 8200, 10000, 0},
        {"concave L up to a", kConcaveL, R"("end": "a", )", false, 7500, 10000, 0},
        {"clockwise L", "-60, 60, 0, 60, 0, 0, 60, 0, 60, -60, -60, -60", R"("end": "a", )", false, 7500, 10000, 0},
        {"no end: to the last slot", kDiamond, "", false, 8200, 8200, 0},
        {"ends at its own slot: to the last slot", kDiamond, R"("end": "clip", )", false, 8200, 8200, 0},
        {"an empty end slot still ends it", kDiamond, R"("end": "e", )", false, 8200, 10000, 0},
        {"wholly inside: the square's own two triangles", kConcaveL, R"("end": "a", )", true, 400, 400, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = clipped(c.polygon, c.end, c.small);
        ASSERT_NE(data, nullptr);
        const Coverage result = coverage(draw(Skeleton(data)), !c.small);
        EXPECT_NEAR(result.red, c.red, 0.05f);
        EXPECT_NEAR(result.green, c.green, 0.05f);
        EXPECT_LT(result.worstUV, 1e-5f);
        if (c.redVertices > 0) {
            EXPECT_EQ(result.redVertices, c.redVertices);
        }
    }
}

} // namespace
} // namespace skeleton
