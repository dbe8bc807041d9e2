/*
 * Asks a ParticleSetup layer for bursts through its two entry points, ResetParticle and
 * ResetParticle1, and looks at the particle systems that then appear among its children and at the
 * sounds in the driver's trace. The tests share a pattern: open a scene, add the layer, clear the
 * trace, make requests, advance the clock. They cover place, scale and sound of a burst, how a new
 * request merges with a pending one, and how bursts and the layer itself go away.
 */
#include "Classes/ParticleSetup.h"
#include "Classes/DesignScale.h"
#include "Classes/Globals.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/game/WidgetTestScene.h"

#include <gtest/gtest.h>

namespace {

// Gives back null when creation fails, so callers assert on the result before using it.
ParticleSetup* addBursts(SceneLayer& scene) {
    ParticleSetup* bursts = ParticleSetup::create();
    if (bursts != nullptr) {
        scene.addChild(bursts, 500);
    }
    return bursts;
}

// Looks at direct children alone; the cast drops any that are not particle systems.
std::vector<engine::ParticleSystem*> systemsIn(const engine::Node& layer) {
    std::vector<engine::ParticleSystem*> found;
    for (engine::Node* child : layer.getChildren()) {
        if (auto* system = dynamic_cast<engine::ParticleSystem*>(child)) {
            found.push_back(system);
        }
    }
    return found;
}

struct BurstCase {
    const char* name;
    bool phase;
    bool silentTimer; // through ResetParticle1
    engine::Size design;
    // Scaled by the test for phase bursts alone. A tool burst is expected exactly at the point
    // asked for.
    engine::Vec2 position; // expected in units of (sx, sy)
    int zOrder;
    std::vector<std::string> sounds;
};

TEST(ParticleSetup, PlaysEachKindOfBurstWithItsFileSoundPlaceAndScale) {
    const engine::Vec2 asked{200, 150};
    const BurstCase cases[] = {
        {"tool, silent", false, true, {1024, 768}, asked, 10000, {}},
        {"tool, with sound", false, false, {1024, 768}, asked, 10000, {"playEffect particle 1.mp3"}},
        {"phase", true, false, {1024, 768}, {512, 384}, 100000, {"playEffect particle 2.mp3"}},
        {"phase, through the silent timer", true, true, {1024, 768}, {512, 384}, 100000, {"playEffect particle 2.mp3"}},
        {"phase on a phone", true, false, {480, 320}, {512, 384}, 100000, {"playEffect particle 2.mp3"}},
    };
    for (const BurstCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameDriver game;
        WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
        ASSERT_NE(scene, nullptr);
        // Has to come before the layer is made and the scales are read, so that both see this
        // case's screen.
        My_ScreenSize = c.design;
        const float sx = designScaleX();
        const float sy = designScaleY();
        ParticleSetup* bursts = addBursts(*scene);
        ASSERT_NE(bursts, nullptr);
        // Drops sounds from opening the scene, so that the comparison at the end sees the burst's
        // own.
        game.clearTrace();
        if (c.silentTimer) {
            bursts->ResetParticle1(c.phase, asked, 0);
        } else {
            bursts->ResetParticle(c.phase, asked, 0);
        }
        // Even with a delay of 0 the burst does not start inside the call; it takes the next
        // frame.
        EXPECT_TRUE(systemsIn(*bursts).empty());
        game.frames(1);
        const auto systems = systemsIn(*bursts);
        ASSERT_EQ(systems.size(), 1u);
        const engine::ParticleSystem& burst = *systems.front();
        // A phase burst ignores the point asked for, (200, 150), and stands at the middle of the
        // screen: on the phone 512 * 480 / 1024 = 240.
        const engine::Vec2 expected = c.phase ? engine::Vec2{c.position.x * sx, c.position.y * sy} : c.position;
        EXPECT_FLOAT_EQ(burst.getPositionX(), expected.x);
        EXPECT_FLOAT_EQ(burst.getPositionY(), expected.y);
        EXPECT_FLOAT_EQ(burst.getScaleX(), sx);
        EXPECT_FLOAT_EQ(burst.getScaleY(), sy);
        EXPECT_EQ(burst.getLocalZOrder(), c.zOrder);
        EXPECT_TRUE(burst.isActive());
        EXPECT_EQ(game.lines(TraceKind::Sound), c.sounds);
    }
}

TEST(ParticleSetup, OverlappingRequestsFireOnceAtTheFirstTimeWithTheLaterKindAndPlace) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    ParticleSetup* bursts = addBursts(*scene);
    ASSERT_NE(bursts, nullptr);
    game.clearTrace();
    // Due at 0.5 s. The request at 0.2 s would be due at 0.7 s by itself, but it takes over the
    // pending time: nothing at 0.45 s, one burst at 0.55 s.
    bursts->ResetParticle(false, {100, 100}, 0.5F);
    game.advance(0.2);
    bursts->ResetParticle(true, {300, 300}, 0.5F);
    // The kind changes at the call, not when the burst fires.
    EXPECT_TRUE(bursts->isPhaseBurst());
    game.advance(0.25);
    EXPECT_TRUE(systemsIn(*bursts).empty());
    game.advance(0.1);
    const auto systems = systemsIn(*bursts);
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(systems.front()->getPosition(), (engine::Vec2{512, 384}));
    // Runs well past 0.7 s, where a second timer would have added another sound.
    game.advance(1.0);
    EXPECT_EQ(game.lines(TraceKind::Sound), std::vector<std::string>{"playEffect particle 2.mp3"});
}

TEST(ParticleSetup, ARequestThroughTheOtherTimerReplacesThePendingOne) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    ParticleSetup* bursts = addBursts(*scene);
    ASSERT_NE(bursts, nullptr);
    game.clearTrace();
    bursts->ResetParticle1(false, {100, 100}, 0.6F); // a last step...
    bursts->ResetParticle(true, {0, 0}, 0);          // ...that completes the phase
    game.frames(1);
    ASSERT_EQ(systemsIn(*bursts).size(), 1u);
    // Goes beyond the 0.6 s of the first request; had it survived, a second system or its sound
    // would show up here.
    game.advance(1.0);
    EXPECT_EQ(systemsIn(*bursts).size(), 1u) << "one completion, one burst";
    EXPECT_EQ(game.lines(TraceKind::Sound), std::vector<std::string>{"playEffect particle 2.mp3"});
}

TEST(ParticleSetup, FinishedBurstsLeaveTheLayer) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    ParticleSetup* bursts = addBursts(*scene);
    ASSERT_NE(bursts, nullptr);
    // Ten requests in all, alternating between the two entry points and spaced so that each fires
    // before the next is made.
    for (int i = 0; i < 5; ++i) {
        bursts->ResetParticle1(false, {100.0F * static_cast<float>(i), 100}, 0);
        game.advance(0.2);
        bursts->ResetParticle(true, {0, 0}, 0);
        game.advance(0.2);
    }
    // Makes sure there were bursts to remove; otherwise the empty layer at the end would prove
    // nothing.
    EXPECT_FALSE(systemsIn(*bursts).empty());
    game.advance(10.0);
    EXPECT_EQ(bursts->getChildrenCount(), 0u);
}

TEST(ParticleSetup, ItsGlobalIsClearedWithItsScene) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    View3_Particle = addBursts(*scene);
    ASSERT_NE(View3_Particle, nullptr);
    engine::Director::getInstance().replaceScene(engine::Scene::create());
    // The frames let the director swap the scenes, and the old one takes the layer with it. The
    // global must then be null, or it would point at a destroyed layer.
    game.frames(2);
    EXPECT_EQ(View3_Particle, nullptr);
}

} // namespace
