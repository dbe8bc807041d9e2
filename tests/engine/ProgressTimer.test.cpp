/*
 * Checks which part of a bar sprite ProgressTimer shows and what it draws for it. The fixture
 * writes a 200 x 20 picture, makes it findable through FileUtils and builds a timer around its
 * sprite. The tests then set midpoint, change rate and percentage, and read back either the
 * visible fraction or the vertices put into a DrawList.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/render/DrawList.h"
#include "tests/engine/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::ProgressTimer;
using engine::Rect;
using engine::Vec2;

namespace {

class ProgressTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.writePng("pregress-bar1.png", 200, 20, {0, 200, 0, 255});
        engine::FileUtils::getInstance().setAssetRoots({dir.path()});
        timer = ProgressTimer::create(engine::Sprite::create("pregress-bar1.png"));
        ASSERT_TRUE(timer);
    }
    void TearDown() override {
        // Objects from create() are left to the autorelease pool, so the timer pointer must not be
        // used after this.
        engine::AutoreleasePool::instance().drain();
        engine::FileUtils::getInstance().setAssetRoots({});
    }

    ScratchDirectory dir;
    ProgressTimer* timer = nullptr;
};

} // namespace

TEST_F(ProgressTimerTest, TheShownPartFollowsMidpointRateAndPercentage) {
    struct Case {
        Vec2 midpoint;
        Vec2 rate;
        float percentage;
        Rect shown;
    };
    // With rate 1 the shown length is the fraction itself, and it starts at midpoint * (1 -
    // fraction): from the centre at 50 that is 0.5 * 0.5 = 0.25. An axis with rate 0 stays whole.
    const Case cases[] = {
        {{0, 0}, {1, 0}, 0, {0, 0, 0, 1}},     // from the left edge: nothing yet
        {{0, 0}, {1, 0}, 50, {0, 0, 0.5F, 1}}, // half
        {{0, 0}, {1, 0}, 6.66F * 15, {0, 0, 0.999F, 1}},
        {{1, 0}, {1, 0}, 25, {0.75F, 0, 0.25F, 1}}, // from the right edge
        {{0.5F, 0.5F}, {1, 0}, 50, {0.25F, 0, 0.5F, 1}},
        {{0, 0}, {0, 1}, 40, {0, 0, 1, 0.4F}}, // upwards
        {{0, 0}, {1, 0}, 250, {0, 0, 1, 1}},   // clamped to 100
        {{0, 0}, {1, 0}, -5, {0, 0, 0, 1}},    // clamped to 0
    };
    for (const Case& c : cases) {
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percentage);
        const Rect shown = timer->visibleFraction();
        EXPECT_NEAR(shown.origin.x, c.shown.origin.x, 1e-4) << c.percentage;
        EXPECT_NEAR(shown.origin.y, c.shown.origin.y, 1e-4) << c.percentage;
        EXPECT_NEAR(shown.size.width, c.shown.size.width, 1e-4) << c.percentage;
        EXPECT_NEAR(shown.size.height, c.shown.size.height, 1e-4) << c.percentage;
    }
    // NaN compares false with everything, so a plain clamp may let it through; it must end as 0.
    timer->setPercentage(std::nanf(""));
    EXPECT_EQ(timer->getPercentage(), 0);
}

TEST_F(ProgressTimerTest, DrawsThePartialPicture) {
    timer->setMidpoint({0, 0});
    timer->setBarChangeRate({1, 0});
    timer->setPercentage(50);
    engine::DrawList empty;
    // The same timer goes from 50 to 0 and back to 50, so a shape kept from an earlier percentage
    // would show up.
    timer->setPercentage(0);
    timer->draw(empty, {});
    EXPECT_TRUE(empty.vertices().empty()) << "an empty bar draws nothing";

    timer->setPercentage(50);
    engine::DrawList list;
    timer->draw(list, engine::AffineTransform::translation(10, 5));
    ASSERT_EQ(list.vertices().size(), 4U);
    const auto& v = list.vertices();
    EXPECT_EQ(v[0].position, Vec2(10, 5));   // bottom-left
    EXPECT_EQ(v[3].position, Vec2(110, 25)); // top-right: half of 200 wide, all 20 high
    EXPECT_FLOAT_EQ(v[3].texCoord.x, 0.5F);
    // Texture y runs downwards, so the bottom corner has 1.
    EXPECT_FLOAT_EQ(v[0].texCoord.y, 1.0F);
    ASSERT_EQ(list.batches().size(), 1U);
    EXPECT_EQ(list.batches()[0].texture, timer->getSprite()->getTexture());
}

TEST(ProgressTimer, NeedsASprite) {
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}
