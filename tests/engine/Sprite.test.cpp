/*
 * Checks how a sprite gets its texture, size and texture rect, and what it then puts into a draw
 * list. Most tests build sprites from one small picture, visit them into a DrawList and compare
 * corners, texture coordinates, colours or batches with numbers worked out by hand. No window or
 * renderer is opened here; the vertex and batch data is the result under test. The texture cache
 * is a singleton shared by the tests, so the fixture empties it around each one. The last test
 * compares redrawn sprites with freshly made ones instead of with fixed numbers.
 */
#include "engine/scene/Sprite.h"

#include "tests/engine/DirectorFixture.h"
#include "tests/engine/LogCapture.h"

#include "engine/base/FileUtils.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using engine::AffineTransform;
using engine::Rect;
using engine::Sprite;
using engine::Vec2;

namespace {

// Found under the asset root that SetUp sets. It is 4 wide and 2 high, so one texel spans 0.25 in
// u and 0.5 in v, which the expected coordinates below build on.
const char* const kPicture = "red over blue 4x2.png";

// Gives each test an empty texture cache and the test data as its only asset root. Tests that
// count cache entries or log lines depend on this, because a picture left over from an earlier
// test would change both.
class SpriteTest : public enginetest::DirectorFixture {
protected:
    void SetUp() override {
        DirectorFixture::SetUp();
        engine::FileUtils::getInstance().setAssetRoots({SNUGGLE_TEST_DATA_DIR "/core"});
        engine::TextureCache::getInstance().removeAllTextures();
    }
    void TearDown() override {
        engine::TextureCache::getInstance().removeAllTextures();
        DirectorFixture::TearDown();
    }

    // Starts an empty scene on the first call and returns the running one after that, so a test
    // may call it repeatedly. It asks the director again after runWithScene and so relies on the
    // scene being current at once.
    static engine::Scene* scene() {
        if (director().getRunningScene() == nullptr) {
            director().runWithScene(engine::Scene::create());
        }
        return director().getRunningScene();
    }

    // Visits the sprite alone under an identity transform, so the vertex positions come out in the
    // space the sprite's own position is given in. Each call fills a new list, and nothing from an
    // earlier draw is counted.
    static engine::DrawList drawn(Sprite& sprite) {
        engine::DrawList list;
        sprite.visit(list, AffineTransform::identity());
        return list;
    }
};

// Each LogCapture lives in a scope of its own, so the line counts of one failure do not run into
// those of the next.
TEST_F(SpriteTest, MissingOrUndecodableFilesGiveNullAndOneLogLine) {
    for (const char* name : {"no such picture.png", "not an image.png"}) {
        enginetest::LogCapture log;
        EXPECT_EQ(Sprite::create(name), nullptr) << name;
        EXPECT_EQ(log.lines.size(), 1u) << name;
    }
    {
        enginetest::LogCapture log;
        // The path climbs out of the asset root and comes back to a picture that exists. The null
        // must therefore come from refusing the path, not from a missing file, and the log text is
        // checked for that.
        EXPECT_EQ(Sprite::create("../core/red over blue 4x2.png"), nullptr);
        // Asserted rather than expected, because the next line reads the first entry.
        ASSERT_FALSE(log.lines.empty());
        EXPECT_NE(log.lines[0].find("refused"), std::string::npos);
    }
    enginetest::LogCapture log;
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(engine::SpriteFrame::create("missing.png")), nullptr);
    // One line for both calls together: the null texture and the null frame passed on by the
    // failed SpriteFrame::create must not add lines of their own.
    EXPECT_EQ(log.lines.size(), 1u);
}

// With a size of 4 x 2 and the anchor at its middle, the corner lies 2 left of and 1 below the
// position: (100, 50) gives (98, 49), and the opposite corner is (102, 51). Positions grow upwards
// while v grows downwards, so vertex 3, the top right, has v = 0.
TEST_F(SpriteTest, TakesItsSizeFromTheTextureAndDrawsOneQuadAroundItsAnchor) {
    Sprite* sprite = Sprite::create(kPicture);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{4, 2}));
    EXPECT_EQ(sprite->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->getTexture(), engine::TextureCache::getInstance().getTextureForKey(kPicture));
    sprite->setPosition(100, 50);
    sprite->setOpacity(128);
    sprite->setColor({10, 20, 30});
    const engine::DrawList list = drawn(*sprite);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, sprite->getTexture());
    ASSERT_EQ(list.vertices().size(), 4u);
    // Bottom-left corner: at the anchor's offset, showing the texture's bottom row (v = 1).
    EXPECT_EQ(list.vertices()[0].position, (Vec2{98, 49}));
    EXPECT_EQ(list.vertices()[0].texCoord, (Vec2{0, 1}));
    EXPECT_EQ(list.vertices()[3].position, (Vec2{102, 51}));
    EXPECT_EQ(list.vertices()[3].texCoord, (Vec2{1, 0}));
    EXPECT_EQ(list.vertices()[0].color, (engine::Color4B{10, 20, 30, 128}));
}

// The rect covers texels 1 to 3 of 4 across and 0 to 1 of 2 down, that is u from 0.25 to 0.75 and
// v from 0 to 0.5. Unflipped, vertex 0 would show (0.25, 0.5). A flip swaps the two ends of one
// axis and leaves the other axis alone.
TEST_F(SpriteTest, RectsAndFlipsChooseTheTexels) {
    Sprite* sprite = Sprite::create(kPicture, Rect{1, 0, 2, 1}); // the middle of the top row
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{2, 1}));
    sprite->setFlippedX(true);
    engine::DrawList list = drawn(*sprite);
    EXPECT_EQ(list.vertices()[0].texCoord, (Vec2{0.75f, 0.5f}));
    EXPECT_EQ(list.vertices()[3].texCoord, (Vec2{0.25f, 0}));
    // Undone first, so that the last check sees the vertical flip by itself: u is back at 0.25 and
    // only v has changed ends.
    sprite->setFlippedX(false);
    sprite->setFlippedY(true);
    list = drawn(*sprite);
    EXPECT_EQ(list.vertices()[0].texCoord, (Vec2{0.25f, 0}));
}

// A failed change must leave texture and size as they were, and report itself through the return
// value and a single log line.
TEST_F(SpriteTest, SetTextureWithAMissingFileKeepsThePicture) {
    Sprite* sprite = Sprite::create(kPicture);
    ASSERT_NE(sprite, nullptr);
    enginetest::LogCapture log;
    EXPECT_FALSE(sprite->setTexture("gone.png"));
    EXPECT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{4, 2}));
    EXPECT_EQ(log.lines.size(), 1u);
}

// A sprite without a texture is valid and adds no vertices. Setting a frame later supplies both
// the texture and the rect, so the size becomes the 4 x 1 of the frame, not the 4 x 2 of the whole
// picture.
TEST_F(SpriteTest, EmptySpriteDrawsNothingAndFramesSwapTheRect) {
    Sprite* sprite = Sprite::create();
    EXPECT_TRUE(drawn(*sprite).vertices().empty());
    engine::SpriteFrame* frame = engine::SpriteFrame::create(kPicture, Rect{0, 1, 4, 1});
    ASSERT_NE(frame, nullptr);
    sprite->setSpriteFrame(frame);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{4, 1}));
    EXPECT_EQ(drawn(*sprite).vertices().size(), 4u);
}

// Of three frames added the middle one fails, leaving two; the duration follows the frames kept, 2
// x 0.25 = 0.5 s, not 0.75.
TEST_F(SpriteTest, AnimationSkipsFramesThatCannotLoad) {
    enginetest::LogCapture log;
    engine::Animation* animation = engine::Animation::create();
    animation->addSpriteFrameWithFile(kPicture);
    animation->addSpriteFrameWithFile("missing.png");
    animation->addSpriteFrameWithFile(kPicture);
    animation->setDelayPerUnit(0.25f);
    EXPECT_EQ(animation->getFrameCount(), 2u);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.5f);
    EXPECT_EQ(log.lines.size(), 1u);
}

// A quad takes six indices, and neighbours with equal texture and blend join. The six sprites fall
// into runs of 2, 1, 2 and 1, hence 12, 6, 12 and 6 indices. The last sprite matches the first two
// but cannot join them, since that would change the drawing order.
TEST_F(SpriteTest, ConsecutiveDrawsShareABatchUntilTheTextureOrBlendChanges) {
    const std::vector<uint8_t> pixel(4, 255);
    engine::Texture* other = engine::Texture::createFromPixels(1, 1, pixel.data());
    engine::Node* root = engine::Node::create();
    // (texture is the picture?, additive?) in drawing order
    const std::pair<bool, bool> order[] = {{true, false}, {true, false}, {false, false}, {false, true}, {false, true},
                                           {true, false}};
    for (auto [picture, additive] : order) {
        Sprite* sprite = picture ? Sprite::create(kPicture) : Sprite::createWithTexture(other);
        if (additive) {
            sprite->setBlendFunc(engine::BlendFunc::additive());
        }
        root->addChild(sprite);
    }
    engine::DrawList list;
    root->visit(list, AffineTransform::identity());
    ASSERT_EQ(list.batches().size(), 4u);
    const std::size_t indexCounts[] = {12, 6, 12, 6};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(list.batches()[i].indexCount, indexCounts[i]) << i;
    }
    EXPECT_EQ(list.batches()[2].blend, engine::BlendFunc::additive());
    // The batches before it hold 12 + 6 + 12 = 30 indices.
    EXPECT_EQ(list.batches()[3].firstIndex, 30u);
}

// The cache must hand out the same texture for the same name, and emptying it must drop only its
// own hold on a texture.
TEST_F(SpriteTest, CacheLoadsOnceAndDroppingItKeepsTexturesInUse) {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    engine::Texture* first = cache.addImage(kPicture);
    EXPECT_EQ(cache.addImage(kPicture), first);
    EXPECT_EQ(cache.size(), 1u);
    Sprite* sprite = Sprite::create(kPicture);
    // Placed in the running scene so that the sprite is still there after the frame below, when
    // its texture is checked.
    scene()->addChild(sprite);
    cache.removeAllTextures();
    frames(1);
    EXPECT_EQ(sprite->getTexture(), first);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 4);
    EXPECT_EQ(cache.getTextureForKey(kPicture), nullptr);
}

// A frame keeps each sprite's corners and each node's world transform from the frame before while
// nothing they depend on changed. Every change, made after a first draw (and some after a second),
// must draw exactly what a sprite given the same changes before its first draw draws.
TEST_F(SpriteTest, RedrawsAfterEveryChangeExactlyAsAFreshlyMadeSprite) {
    // Plain pointers suffice because no frame runs between building a tree and its last draw.
    struct Tree {
        engine::Node* grandparent;
        engine::Node* parent;
        Sprite* sprite;
    };
    using Step = std::function<void(const Tree&)>;
    // The steps are applied twice: to a tree drawn before and after each one, and to a new tree
    // that is drawn only once, after the last.
    struct Case {
        const char* name;
        std::vector<Step> steps; // a draw follows each one
    };
    const Case cases[] = {
        {"moved", {[](const Tree& t) { t.sprite->setPosition(7, 9); }}},
        {"scaled, then moved",
         {[](const Tree& t) { t.sprite->setScale(2, 0.5f); }, [](const Tree& t) { t.sprite->setPosition(-3, 4); }}},
        {"turned", {[](const Tree& t) { t.sprite->setRotation(30); }}},
        {"anchor", {[](const Tree& t) { t.sprite->setAnchorPoint({0, 1}); }}},
        // With the anchor at the origin a new size leaves the transform as it was.
        {"content size",
         {[](const Tree& t) { t.sprite->setAnchorPoint({0, 0}); },
          [](const Tree& t) { t.sprite->setContentSize({8, 8}); }}},
        {"texture rect of the same size",
         {[](const Tree& t) { t.sprite->setTextureRect(Rect{0, 0, 2, 1}); },
          [](const Tree& t) { t.sprite->setTextureRect(Rect{2, 1, 2, 1}); }}},
        {"flipped",
         {[](const Tree& t) { t.sprite->setFlippedX(true); }, [](const Tree& t) { t.sprite->setFlippedY(true); }}},
        {"colour and opacity",
         {[](const Tree& t) { t.sprite->setColor({1, 2, 3}); }, [](const Tree& t) { t.sprite->setOpacity(9); }}},
        {"parent moved and turned",
         {[](const Tree& t) { t.parent->setPosition(5, 5); }, [](const Tree& t) { t.parent->setRotation(-45); }}},
        {"grandparent scaled", {[](const Tree& t) { t.grandparent->setScale(3); }}},
        {"cascading parent fades",
         {[](const Tree& t) { t.parent->setCascadeOpacityEnabled(true); },
          [](const Tree& t) { t.parent->setOpacity(100); }}},
        {"cascading parent tints",
         {[](const Tree& t) {
             // Both changes sit in one step, so the redraw meets them together, unlike the fade
             // above, which is drawn in between.
             t.parent->setCascadeColorEnabled(true);
             t.parent->setColor({128, 0, 255});
         }}},
        // Asking for a transform between a change and the draw must not make the draw miss the change.
        {"moved and measured",
         {[](const Tree& t) {
             t.sprite->setPosition(11, 2);
             (void)t.sprite->getBoundingBox();
             (void)t.parent->convertToWorldSpace({1, 1});
         }}},
    };
    // Offsets on the grandparent and the sprite and a scale on the parent give each level a
    // transform of its own, so a stale one at some level shows in the corners.
    const auto makeTree = [] {
        Tree tree{engine::Node::create(), engine::Node::create(), Sprite::create(kPicture)};
        tree.grandparent->setPosition(100, 50);
        tree.grandparent->addChild(tree.parent);
        tree.parent->addChild(tree.sprite);
        tree.parent->setScale(1.5f);
        tree.sprite->setPosition(2, 1);
        return tree;
    };
    // Copies the vertices out, because the list they live in ends with the call.
    const auto draw = [](const Tree& tree) {
        engine::DrawList list;
        tree.grandparent->visit(list, AffineTransform::identity());
        return std::vector<engine::Vertex>(list.vertices().begin(), list.vertices().end());
    };
    for (const Case& c : cases) {
        const Tree cached = makeTree();
        // The result is dropped on purpose: this draw is here to fill whatever is kept between
        // draws, before the first change.
        draw(cached);
        std::vector<engine::Vertex> redrawn;
        for (const Step& step : c.steps) {
            step(cached);
            // Only the last result is compared, but the draws in between matter, as a later change
            // then meets values kept from an earlier one.
            redrawn = draw(cached);
        }
        const Tree fresh = makeTree();
        for (const Step& step : c.steps) {
            step(fresh);
        }
        const std::vector<engine::Vertex> expected = draw(fresh);
        // Both sizes are asserted before the loop indexes four corners.
        ASSERT_EQ(redrawn.size(), 4u) << c.name;
        ASSERT_EQ(expected.size(), 4u) << c.name;
        for (std::size_t i = 0; i < 4; ++i) {
            // Compared exactly, without a tolerance: kept and newly worked out values must agree
            // to the bit.
            EXPECT_EQ(redrawn[i].position, expected[i].position) << c.name << ", corner " << i;
            EXPECT_EQ(redrawn[i].color, expected[i].color) << c.name << ", corner " << i;
            EXPECT_EQ(redrawn[i].texCoord, expected[i].texCoord) << c.name << ", corner " << i;
        }
    }
}

} // namespace
