/*
 * Plays a three-frame, two-loop animation on a sprite and reads the texture rect back after a
 * given number of stepped frames to tell which picture is shown. The fixture builds the scene, the
 * sprite and the animation before each test; the tests then run an Animate, step the frames and
 * compare. They also cover restoring the first picture, refused animations, a target that is no
 * sprite and a sprite freed while animated.
 */
#include "engine/scene/Animate.h"

#include "tests/engine/DirectorFixture.h"

#include "engine/base/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <gtest/gtest.h>

using engine::Animate;
using engine::Animation;
using engine::Rect;
using engine::RefPtr;
using engine::Sprite;
using engine::SpriteFrame;

namespace {

const char* const kPicture = "red over blue 4x2.png";

class AnimateTest : public enginetest::DirectorFixture {
protected:
    void SetUp() override {
        DirectorFixture::SetUp();
        engine::FileUtils::getInstance().setAssetRoots({SNUGGLE_TEST_DATA_DIR "/core"});
        scene = engine::Scene::create();
        director().runWithScene(scene);
        // This rectangle differs from the animation frames in row and width, so a restored sprite
        // cannot be mistaken for one still showing a frame.
        sprite = Sprite::create(kPicture, Rect{0, 1, 4, 1}); // starts on the bottom row
        ASSERT_NE(sprite, nullptr);
        scene->addChild(sprite);
        // Three one-texel frames along the top row, a tenth of a second each, twice over.
        animation = Animation::create();
        for (float x : {0.0f, 1.0f, 2.0f}) {
            animation->addSpriteFrame(SpriteFrame::create(kPicture, Rect{x, 0, 1, 1}));
        }
        animation->setDelayPerUnit(0.1f);
        animation->setLoops(2);
    }
    void TearDown() override {
        animation = RefPtr<Animation>();
        engine::TextureCache::getInstance().removeAllTextures();
        DirectorFixture::TearDown();
    }
    [[nodiscard]] float shownX() const { return sprite->getTextureRect().origin.x; }

    engine::Scene* scene = nullptr;
    Sprite* sprite = nullptr;
    RefPtr<Animation> animation;
};

TEST_F(AnimateTest, ShowsEachFrameForItsDelayAndLoops) {
    Animate* animate = Animate::create(animation.get());
    ASSERT_NE(animate, nullptr);
    // Three frames of 0.1 s, twice, make 0.6 s, which the table below takes as 36 frames: six a
    // picture. Column 0 is back at frame 18, and frame 36 stays on column 2 instead of wrapping
    // round.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    sprite->runAction(animate);
    // (frames stepped so far, texel column shown)
    const std::pair<int, float> expected[] = {{1, 0}, {5, 0}, {6, 1}, {12, 2}, {18, 0}, {24, 1}, {35, 2}, {36, 2}};
    int stepped = 0;
    for (auto [frame, x] : expected) {
        frames(frame - stepped);
        stepped = frame;
        EXPECT_FLOAT_EQ(shownX(), x) << "after frame " << frame;
    }
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{1, 1}));
}

TEST_F(AnimateTest, RestoresTheOriginalFrameWhenStoppedIfAsked) {
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation.get()));
    // Forty frames outlast the animation's 36, so here the action ends by itself.
    frames(40);
    EXPECT_EQ(sprite->getTextureRect(), (Rect{0, 1, 4, 1}));
    sprite->runAction(Animate::create(animation.get()));
    frames(7);
    EXPECT_FLOAT_EQ(shownX(), 1);
    // Holds the sprite so that it can still be read once its parent has let it go.
    const RefPtr<Sprite> kept = sprite;
    sprite->removeFromParent(); // stops it early
    EXPECT_EQ(kept->getTextureRect(), (Rect{0, 1, 4, 1}));
}

TEST_F(AnimateTest, RefusesEmptyAnimationsAndIgnoresNodesThatAreNotSprites) {
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    EXPECT_EQ(Animate::create(Animation::create()), nullptr);
    engine::Node* plain = engine::Node::create();
    scene->addChild(plain);
    plain->runAction(Animate::create(animation.get()));
    frames(40);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, SpriteReleasedMidAnimationStopsItSafely) {
    // With restoring on, stopping would write to the sprite, which makes the moment of its release
    // matter.
    animation->setRestoreOriginalFrame(true);
    RefPtr<Sprite> loose = Sprite::create(kPicture);
    loose->runAction(Animate::create(animation.get())); // never in the scene: paused, still registered
    loose = RefPtr<Sprite>();
    frames(2);
    SUCCEED(); // the sanitizer build checks that nothing touched the freed sprite
}

} // namespace
