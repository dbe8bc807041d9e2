#include "skeleton/SkeletonAnimation.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessRunner.h"
#include "tests/skeleton/SkeletonTestSupport.h"

#include <gtest/gtest.h>

namespace skeleton {
namespace {

using engine::BlendFunc;

class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setAssetRoots({std::string(SNUGGLE_TEST_DATA_DIR) + "/skeleton"});
        engine::Director::getInstance().reset();
    }
    void TearDown() override {
        nodes_.clear();
        engine::AutoreleasePool::instance().drain();
        engine::Director::getInstance().reset();
    }

    SkeletonAnimation* create(const std::string& json, const std::string& atlas) {
        SkeletonAnimation* node = SkeletonAnimation::createWithJsonFile(json, atlas, 1);
        if (node != nullptr) {
            nodes_.emplace_back(node);
        }
        return node;
    }

    static engine::DrawList drawn(SkeletonAnimation& node) {
        engine::DrawList list;
        node.visit(list, engine::AffineTransform::identity());
        return list;
    }

private:
    std::vector<engine::RefPtr<SkeletonAnimation>> nodes_;
};

TEST_F(SkeletonAnimationTest, DrawsRegionsAndMeshesWithTheirTexturesColoursAndBlends) {
    SkeletonAnimation* node = create("rig42.json", "rig42.atlas");
    ASSERT_NE(node, nullptr);
    const engine::DrawList list = drawn(*node);
    // body (4 vertices), arm (4), head (3); the hat's bone is off in the default skin.
    ASSERT_EQ(list.vertices().size(), 11u);
    ASSERT_EQ(list.batches().size(), 3u);
    EXPECT_NE(list.batches()[0].texture, nullptr);
    EXPECT_EQ(list.batches()[0].blend, BlendFunc::premultipliedAlpha()); // the page is premultiplied
    EXPECT_EQ(list.batches()[1].blend, (BlendFunc{BlendFunc::ONE, BlendFunc::ONE})); // additive
    // The arm's tint ff000080 on a premultiplied page: rgb scaled by alpha.
    EXPECT_EQ(list.vertices()[4].color, (engine::Color4B{128, 0, 0, 128}));
    EXPECT_EQ(list.vertices()[0].position, (engine::Vec2{-16, 38}));

    node->setDebugBonesEnabled(true);
    const engine::DrawList withBones = drawn(*node);
    EXPECT_EQ(withBones.batches().back().texture, nullptr);
    EXPECT_EQ(withBones.vertices().size(), 11u + 4 * 3); // a wedge per active bone
}

TEST_F(SkeletonAnimationTest, MirroredNodeMirrorsTheDrawingButNotTheBones) {
    SkeletonAnimation* node = create("rig38.json", "rig.atlas");
    ASSERT_NE(node, nullptr);
    node->setPosition(100, 10);
    node->setScale(-2, 1);
    const engine::DrawList list = drawn(*node);
    // The body's bottom-left corner (-16, 38) in skeleton space.
    EXPECT_NEAR(list.vertices()[0].position.x, 100 + 32, 1e-3);
    EXPECT_NEAR(list.vertices()[0].position.y, 10 + 38, 1e-3);
    // Bones stay in the node's own space.
    EXPECT_FLOAT_EQ(node->findBone("arm")->getWorldX(), 30);
    EXPECT_EQ(node->findBone("tail"), nullptr);
}

TEST_F(SkeletonAnimationTest, UpdateAdvancesByTheNodesTimeScaleAndQueues) {
    SkeletonAnimation* node = create("rig42.json", "rig42.atlas");
    ASSERT_NE(node, nullptr);
    node->setTimeScale(2);
    ASSERT_NE(node->setAnimation(0, "walk", false), nullptr);
    ASSERT_NE(node->addAnimation(0, "wave", false, 0), nullptr);
    EXPECT_EQ(node->getWaitingCount(0), 1u);
    node->update(0.125f);
    EXPECT_NEAR(node->findBone("body")->getRotation(), 14.835644f, 1e-3);
    EXPECT_NEAR(node->findBone("body")->getWorldRotationX(), 14.835644f, 1e-3);
    node->update(0.75f); // walk (1.5 s) has ended at twice the speed; wave starts
    node->update(1.0f / 60);
    EXPECT_EQ(node->getCurrent(0)->animation->name(), "wave");
    EXPECT_EQ(node->getWaitingCount(0), 0u);

    node->clearTracks();
    EXPECT_EQ(node->getCurrent(0), nullptr);
    node->setToSetupPose();
    EXPECT_FLOAT_EQ(node->findBone("body")->getRotation(), 0);
    {
        test::LogCapture log;
        EXPECT_EQ(node->setAnimation(0, "dance", true), nullptr);
        EXPECT_TRUE(log.contains("no animation 'dance'"));
    }
}

TEST_F(SkeletonAnimationTest, NodesShareLoadedDataButNotTheirPose) {
    SkeletonAnimation* first = create("rig42.json", "rig42.atlas");
    SkeletonAnimation* second = create("rig42.json", "rig42.atlas");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(&first->getSkeleton().data(), &second->getSkeleton().data());
    first->setAnimation(0, "walk", false);
    first->update(0.5f);
    EXPECT_NE(first->findBone("body")->getRotation(), second->findBone("body")->getRotation());
}

TEST_F(SkeletonAnimationTest, MissingFilesGiveNullAndAMissingPageDrawsTheRest) {
    {
        test::LogCapture log;
        EXPECT_EQ(create("nothing.json", "rig42.atlas"), nullptr);
        EXPECT_TRUE(log.contains("cannot create from 'nothing.json'"));
        EXPECT_EQ(create("rig42.json", "nothing.atlas"), nullptr);
    }
    test::LogCapture log;
    SkeletonAnimation* node = create("rig42.json", "rig_missing_page.atlas");
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(log.contains("atlas page image 'absent.png' is missing"));
    ASSERT_TRUE(node->setSkin("red"));
    EXPECT_EQ(drawn(*node).vertices().size(), 11u); // the hat is on the missing page
}

// Renders the walk half-way through and checks that textured pixels land where the bones put
// the body region and the arm mesh; the frame is also written out for a look.
TEST_F(SkeletonAnimationTest, HeadlessFrameShowsTheSkeletonMidAnimation) {
    platform::HeadlessRunner runner(400, 300);
    engine::Director::getInstance().setDesignResolutionSize(400, 300); // one design point a pixel
    engine::Scene* scene = engine::Scene::create();
    SkeletonAnimation* node = create("rig38.json", "rig.atlas");
    ASSERT_NE(node, nullptr);
    node->setPosition(200, 20);
    node->setScale(2);
    node->setAnimation(0, "walk", true);
    scene->addChild(node);
    engine::Director::getInstance().runWithScene(scene);
    runner.advance(0.4);
    const std::vector<uint8_t> frame = runner.captureFrame();
    EXPECT_TRUE(runner.saveFrame("skeleton_mid_animation.png"));

    const auto pixelAt = [&](engine::Vec2 nodePoint) {
        const engine::Vec2 p = node->convertToWorldSpace(nodePoint);
        const int col = static_cast<int>(p.x), row = 300 - 1 - static_cast<int>(p.y);
        if (col < 0 || col >= 400 || row < 0 || row >= 300) {
            ADD_FAILURE() << "off the frame: " << p.x << ", " << p.y;
            return engine::Color4B{};
        }
        const uint8_t* rgba = &frame[(static_cast<std::size_t>(row) * 400 + col) * 4];
        return engine::Color4B{rgba[0], rgba[1], rgba[2], rgba[3]};
    };
    // The body region spans (-16..16, -12..52) in its turned bone's space; the head mesh covers
    // its middle, so look near its lower left corner.
    const Bone& body = *node->findBone("body");
    const engine::Vec2 bodyCorner{body.getWorldX() - body.getA() * 13 - body.getB() * 8,
                                  body.getWorldY() - body.getC() * 13 - body.getD() * 8};
    EXPECT_EQ(pixelAt(bodyCorner), (engine::Color4B{255, 200, 120, 255})); // the page's top-left quadrant
    const Bone& arm = *node->findBone("arm");
    const engine::Vec2 armMiddle{arm.getWorldX() + arm.getA() * 8, arm.getWorldY() + arm.getC() * 8};
    EXPECT_NE(pixelAt(armMiddle), pixelAt({-60, 100})); // drawn over the background
}

} // namespace
} // namespace skeleton
