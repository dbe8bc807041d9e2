/*
 * Checks the particle node as part of a running scene: loading files with their textures, leaving
 * the scene when finished, following its parents and building quads. The fixture starts a scene on
 * the test director, points the asset roots at the test data and fixes the random seed; frames()
 * then moves the scene on. Drawing is checked without a screen, by letting the node fill a
 * DrawList and reading the vertices back.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/render/DrawList.h"
#include "tests/engine/DirectorFixture.h"
#include "tests/engine/LogCapture.h"

#include <gtest/gtest.h>

using engine::ParticleSystem;
using engine::PositionType;
using engine::Vec2;

namespace {

class ParticleSystemTest : public enginetest::DirectorFixture {
protected:
    // The base set-up comes first because director() is used below it. One frame is run so that
    // each test starts with the scene already going.
    void SetUp() override {
        DirectorFixture::SetUp();
        engine::seedRandom(3);
        engine::FileUtils::getInstance().setAssetRoots({SNUGGLE_TEST_DATA_DIR "/"});
        scene = engine::Scene::create();
        director().runWithScene(scene);
        frames(1);
    }
    // The base is torn down while the asset roots and the fixed seed are still in place; only then
    // is the shared state put back for other tests.
    void TearDown() override {
        DirectorFixture::TearDown();
        engine::FileUtils::getInstance().setAssetRoots({});
        engine::unseedRandom();
    }

    // The centre of the first particle as drawn, in world points.
    static Vec2 firstParticleCentre(ParticleSystem* system) {
        engine::DrawList list;
        system->draw(list, system->getNodeToWorldTransform());
        const auto& v = list.vertices();
        // Vertices 0 and 3 are opposite corners of the quad, so their mean is its centre at any
        // rotation or scale. The at() calls throw if nothing was drawn, instead of reading past
        // the end.
        return (v.at(0).position + v.at(3).position) * 0.5F;
    }

    engine::Scene* scene = nullptr;
};

// A particle that appears in the first frame and, with a life of 100 s, outlasts the test. Size
// and colour are constant and no speed or gravity is set, so a shift in the drawn position can
// come only from the nodes.
engine::ParticleConfig singleSlowParticle() {
    engine::ParticleConfig c;
    c.maxParticles = 1;
    c.duration = -1;
    c.life = {100, 0};
    c.emissionRate = 1000;
    c.startSize = {10, 0};
    c.finishSize = {10, 0};
    c.startColor = {1, 1, 1, 1};
    c.finishColor = {1, 1, 1, 1};
    return c;
}

} // namespace

TEST_F(ParticleSystemTest, LoadsEditorFilesWithTheirTextures) {
    struct Case {
        const char* file;
        const char* texturePathPart; // "" : a picture made in memory (embedded or the default disc)
        int textureWidth;
        std::size_t logLines;
    };
    // A width of 32 marks the default disc, which stands in whenever the file has no usable
    // picture. A file without any texture keys falls back silently, while a damaged or undecodable
    // picture logs exactly one line.
    const Case cases[] = {
        {"particles/fountain.plist", "drop.png", 8, 0},
        {"particles/spiral.plist", "spark.png", 8, 0},            // folder part dropped
        {"particles/embedded_gzip_tiff.plist", "embedded", 4, 0}, // named .png, holds a TIFF
        {"particles/embedded_raw_tiff.plist", "embedded", 2, 0},
        {"particles/embedded_corrupt.plist", "", 32, 1}, // default disc, one log line
        {"particles/no_keys.plist", "", 32, 0},
        {"particles/undecodable_texture.plist", "", 32, 1}, // the decoder's line only
    };
    for (const Case& c : cases) {
        // A new capture for each file keeps the line counts from adding up across the loop.
        enginetest::LogCapture log;
        ParticleSystem* system = ParticleSystem::create(c.file);
        ASSERT_TRUE(system) << c.file;
        ASSERT_TRUE(system->getTexture()) << c.file;
        EXPECT_NE(system->getTexture()->getPath().find(c.texturePathPart), std::string::npos)
            << c.file << ": " << system->getTexture()->getPath();
        EXPECT_EQ(system->getTexture()->getPixelsWide(), c.textureWidth) << c.file;
        EXPECT_EQ(log.lines.size(), c.logLines) << c.file;
    }
    ParticleSystem* fountain = ParticleSystem::create("particles/fountain.plist");
    // The source position from the file becomes the position of the node itself, so a caller can
    // move the system like any other node.
    EXPECT_EQ(fountain->getPosition(), Vec2(160, 240)) << "the editor's source position";
    EXPECT_EQ(fountain->getBlendFunc(), engine::BlendFunc::alpha());
}

TEST_F(ParticleSystemTest, UnreadableFilesGiveNoSystemAndOneLogLine) {
    // A file that does not exist, one that is no plist and a path climbing out of the asset root
    // all end the same way: a null result and a single log line.
    for (const char* file : {"particles/missing.plist", "particles/drop.png", "../particles/drop.png"}) {
        enginetest::LogCapture log;
        EXPECT_EQ(ParticleSystem::create(file), nullptr) << file;
        EXPECT_EQ(log.lines.size(), 1U) << file;
    }
}

TEST_F(ParticleSystemTest, FinishedBurstsRemoveThemselvesSoManyTapsStayFlat) {
    // Taken before any burst exists. Comparing against it at the end shows that finished systems
    // are freed and not just detached from the scene.
    const std::size_t before = engine::Ref::liveObjectCount();
    for (int tap = 0; tap < 40; ++tap) {
        ParticleSystem* burst = ParticleSystem::create("particles/legacy_burst.plist");
        ASSERT_TRUE(burst);
        // Restarting before the node enters the scene must not stop it from finishing and removing
        // itself later.
        burst->resetSystem();
        scene->addChild(burst, 10000);
        frames(3);
    }
    // Makes sure that bursts really were in the scene; otherwise the zero expected after the wait
    // would prove nothing.
    EXPECT_GT(scene->getChildrenCount(), 0U);
    frames(90); // every particle lives at most 1 s
    EXPECT_EQ(scene->getChildrenCount(), 0U);
    // Gives releases that are put off until the end of a frame the chance to happen before objects
    // are counted.
    frames(1);
    EXPECT_LE(engine::Ref::liveObjectCount(), before);
}

TEST_F(ParticleSystemTest, SystemsThatEmitForEverStay) {
    ParticleSystem* fountain = ParticleSystem::create("particles/fountain.plist");
    scene->addChild(fountain);
    frames(600);
    EXPECT_EQ(fountain->getParent(), scene);
    EXPECT_GT(fountain->getParticleCount(), 0U);
    // Only emission stops here. The particles already out play to their end, and the node stays in
    // the scene until the last one is gone, hence the wait.
    fountain->stopSystem();
    frames(150);
    EXPECT_EQ(scene->getChildrenCount(), 0U) << "a stopped system goes once its particles are gone";
}

TEST_F(ParticleSystemTest, PositionTypesDecideWhatParticlesFollow) {
    struct Case {
        PositionType type;
        Vec2 afterEmitterMove;
        Vec2 afterParentMove;
    };
    // The emitter moves by (100, 0), then its parent by (0, 50).
    const Case cases[] = {
        {PositionType::Free, {0, 0}, {0, 0}},      // stays where it was born in the world
        {PositionType::Relative, {0, 0}, {0, 50}}, // follows the parent only
        {PositionType::Grouped, {100, 0}, {100, 50}},
    };
    for (const Case& c : cases) {
        auto* parent = engine::Node::create();
        scene->addChild(parent);
        ParticleSystem* system = ParticleSystem::createWithConfig(singleSlowParticle());
        // The type is set before the first frame because the particle is born there, and where it
        // is born has to be recorded in the matching space.
        system->setPositionType(c.type);
        parent->addChild(system);
        frames(1);
        // No frame runs after this point, so the particle itself does not age or move. Each later
        // difference comes from the transforms alone and is measured from this same starting
        // point.
        const Vec2 born = firstParticleCentre(system);
        system->setPosition(100, 0);
        Vec2 moved = firstParticleCentre(system) - born;
        EXPECT_NEAR(moved.x, c.afterEmitterMove.x, 1e-3) << static_cast<int>(c.type);
        EXPECT_NEAR(moved.y, c.afterEmitterMove.y, 1e-3) << static_cast<int>(c.type);
        parent->setPosition(0, 50);
        // Both moves are in effect by now, so a grouped particle shows their sum, (100, 0) + (0,
        // 50) = (100, 50).
        moved = firstParticleCentre(system) - born;
        EXPECT_NEAR(moved.x, c.afterParentMove.x, 1e-3) << static_cast<int>(c.type);
        EXPECT_NEAR(moved.y, c.afterParentMove.y, 1e-3) << static_cast<int>(c.type);
        // Takes the system out along with its parent, so the next case starts with an empty scene.
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, ScaleAndSpinShapeTheQuads) {
    engine::ParticleConfig c = singleSlowParticle();
    c.rotationStart = {90, 0};
    c.rotationEnd = {90, 0};
    ParticleSystem* system = ParticleSystem::createWithConfig(c);
    system->setScale(2, 3);
    scene->addChild(system);
    frames(1);
    engine::DrawList list;
    system->draw(list, system->getNodeToWorldTransform());
    const auto& v = list.vertices();
    // Size 10 puts the bottom-left corner at (-5, -5). A clockwise quarter turn moves it to (-5,
    // 5), and the node scale then gives (-10, 15). Scaling before turning would give (-15, 10), so
    // the check also fixes the order of the two.
    ASSERT_EQ(v.size(), 4U);
    // Turned a quarter clockwise: the texture's bottom-left corner sits top-left, scaled (2, 3).
    EXPECT_NEAR(v[0].position.x, -10, 1e-3);
    EXPECT_NEAR(v[0].position.y, 15, 1e-3);
    EXPECT_EQ(list.batches().at(0).blend, system->getBlendFunc());
}
