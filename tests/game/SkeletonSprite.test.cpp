/*
 * Checks how a sprite hung on a skeleton node copies a bone's pose, and when it must leave its own
 * alone: with a bone that does not exist, or once it is off the skeleton. Each test starts its own
 * game and scene, gets the rig from addFaceRig and passes it to SkeletonSprite::create, which
 * makes the rig the sprite's parent. AttachBone then names the bone, and the checks step the game
 * frame by frame or for a set time.
 */
#include "Classes/SkeletonSprite.h"
#include "engine/base/FileUtils.h"
#include "skeleton/Bone.h"
#include "skeleton/SkeletonAnimation.h"
#include "tests/game/WidgetTestScene.h"

#include <gtest/gtest.h>

namespace {

// A skeleton whose "face" bone sits on a rotated body; its "shrink" animation moves, turns and scales
// the face to 0.5 in 0.5 s.
skeleton::SkeletonAnimation* addFaceRig(SceneLayer& scene) {
    engine::FileUtils::getInstance().setAssetRoots({SNUGGLE_ASSET_DIR, SNUGGLE_TEST_DATA_DIR "/widgets"});
    auto* rig = skeleton::SkeletonAnimation::createWithJsonFile("face_rig.json", "face_rig.atlas", 1);
    // A rig that did not load is returned as null for the caller's ASSERT to report.
    if (rig != nullptr) {
        rig->setPosition(500, 300);
        scene.addChild(rig);
    }
    return rig;
}

// A copy of the values, needed because the bone itself changes with the next frame.
struct BoneValues {
    float x, y, scaleX, scaleY, rotation;
};

// Place and scale are world values, but the rotation is the bone's own, without its parents' turn,
// since that is what the sprite copies.
BoneValues valuesOf(const skeleton::Bone& bone) {
    return {bone.getWorldX(), bone.getWorldY(), bone.getWorldScaleX(), bone.getWorldScaleY(), bone.getRotation()};
}

TEST(SkeletonSprite, FollowsItsBonesWorldPlaceAndScaleAndItsOwnRotationOneFrameBehind) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    skeleton::SkeletonAnimation* rig = addFaceRig(*scene);
    ASSERT_NE(rig, nullptr);
    SkeletonSprite* face = SkeletonSprite::create("Setting_1_1.png", rig);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getParent(), rig);
    EXPECT_EQ(face->getSkeletonNode(), rig);
    // This scale has to vanish: the checks below expect the bone's scale alone, not three times
    // it.
    face->setScale(3.0F);
    face->AttachBone("face", 5, -7);
    ASSERT_NE(rig->setAnimation(0, "shrink", false), nullptr);
    const skeleton::Bone* bone = rig->findBone("face");
    ASSERT_NE(bone, nullptr);

    int framesTheBoneMoved = 0;
    // At 60 frames a second the 0.5 s animation ends near frame 30, and the frames left let the
    // sprite catch up before the final values are checked.
    for (int frame = 0; frame < 40; ++frame) {
        const BoneValues before = valuesOf(*bone); // as the skeleton posed it one frame ago
        game.frames(1);
        SCOPED_TRACE(frame);
        EXPECT_FLOAT_EQ(face->getPositionX(), before.x + 5);
        EXPECT_FLOAT_EQ(face->getPositionY(), before.y - 7);
        EXPECT_FLOAT_EQ(face->getScaleX(), before.scaleX);
        EXPECT_FLOAT_EQ(face->getScaleY(), before.scaleY);
        // The sign flips between the two: a bone turned by 65 gives a sprite turned by -65.
        EXPECT_FLOAT_EQ(face->getRotation(), -before.rotation);
        framesTheBoneMoved += bone->getWorldX() != before.x ? 1 : 0;
    }
    EXPECT_GT(framesTheBoneMoved, 20) << "the lag shows only on a moving bone";
    EXPECT_NEAR(face->getScaleX(), 0.5F, 1e-5);
    EXPECT_NEAR(face->getScaleY(), 0.5F, 1e-5);
    EXPECT_NEAR(face->getRotation(), -65.0F, 1e-4) << "the bone's own rotation, not the body's added to it";
}

TEST(SkeletonSprite, AMissingBoneIsLoggedOnceAndTheSpriteStaysAsPlaced) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    skeleton::SkeletonAnimation* rig = addFaceRig(*scene);
    ASSERT_NE(rig, nullptr);
    SkeletonSprite* face = SkeletonSprite::create("Setting_1_1.png", rig);
    ASSERT_NE(face, nullptr);
    face->setPosition(20, 30);
    face->setScale(2.0F);
    face->AttachBone("nose", 0, 0);
    // The looping animation keeps the rig moving, so a sprite that followed some other bone would
    // not stay in place. The full second also shows that the message is not repeated on every
    // frame.
    rig->setAnimation(0, "shrink", true);
    game.advance(1.0);
    EXPECT_FALSE(face->isFollowing());
    EXPECT_EQ(face->getPosition(), (engine::Vec2{20, 30}));
    EXPECT_FLOAT_EQ(face->getScaleX(), 2.0F);
    EXPECT_EQ(game.count(TraceKind::Log, "Argument must be non-NULL, Can not find Bone"), 1u);
}

TEST(SkeletonSprite, AMissingPictureOrSkeletonMakesNoSprite) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    skeleton::SkeletonAnimation* rig = addFaceRig(*scene);
    ASSERT_NE(rig, nullptr);
    // Compared again at the end, so a failed create that left a child on the rig would be noticed.
    const std::size_t children = rig->getChildrenCount();
    EXPECT_EQ(SkeletonSprite::create("no such face.png", rig), nullptr);
    EXPECT_EQ(SkeletonSprite::create("Setting_1_1.png", nullptr), nullptr);
    EXPECT_EQ(rig->getChildrenCount(), children);
}

TEST(SkeletonSprite, TakenOffItsSkeletonItNoLongerFollows) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    skeleton::SkeletonAnimation* rig = addFaceRig(*scene);
    ASSERT_NE(rig, nullptr);
    // The RefPtr keeps the sprite alive while it has no parent, between leaving the rig and
    // joining the scene.
    engine::RefPtr<SkeletonSprite> face = SkeletonSprite::create("Setting_1_1.png", rig);
    ASSERT_NE(face.get(), nullptr);
    face->AttachBone("face", 0, 0);
    game.frames(1);
    // No cleanup is asked for, so the sprite has to stop following without its help.
    face->removeFromParentAndCleanup(false);
    scene->addChild(face.get());
    face->setPosition(1, 2);
    rig->removeFromParent(); // the bones go with the skeleton
    game.advance(0.2);
    EXPECT_EQ(face->getPosition(), (engine::Vec2{1, 2}));
}

} // namespace
