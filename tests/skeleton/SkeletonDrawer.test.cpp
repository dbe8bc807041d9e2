#include "skeleton/SkeletonDrawer.h"
#include "tests/skeleton/SkeletonTestSupport.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace skeleton
