/*
 * Checks that an action which plays a sound starts it when run and stops it when the action ends
 * or is ended early. The engine's recording audio backend notes every call with its id and time;
 * effectCalls picks out the starts and stops, and the tests compare their order, ids and times.
 */
#include "Classes/SoundAction.h"
#include "engine/actions/Repeat.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/game/WidgetTestScene.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const char* const kSound = "Other button.mp3";

// The effect calls of the recording backend, each as (call, id, time).
std::vector<engine::AudioCall> effectCalls() {
    // A cast to a reference throws std::bad_cast when another backend is in use, so the tests
    // cannot go on with an empty list.
    const auto& backend =
        dynamic_cast<const engine::RecordingAudioBackend&>(engine::AudioEngine::getInstance().getBackend());
    std::vector<engine::AudioCall> calls;
    for (const engine::AudioCall& call : backend.trace()) {
        if (call.call == "playEffect" || call.call == "stopEffect") {
            calls.push_back(call);
        }
    }
    return calls;
}

TEST(SoundAction, PlaysForItsDurationAndStartsAgainInEachRoundOfARepeat) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    // The trace is cleared first so that only the action's own calls are counted below.
    game.clearTrace();
    const double start = game.time();
    scene->runAction(engine::Repeat::create(SoundAction::create(kSound, 0.4F), 2));
    game.advance(1.0);

    const auto calls = effectCalls();
    ASSERT_EQ(calls.size(), 4u);
    const char* const expected[] = {"playEffect", "stopEffect", "playEffect", "stopEffect"};
    // The first round's stop and the second round's start share one moment, start + 0.4; only the
    // order of the calls tells them apart.
    const double times[] = {start, start + 0.4, start + 0.4, start + 0.8};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].call, expected[i]) << i;
        EXPECT_NEAR(calls[i].time, times[i], 1e-6) << i;
    }
    EXPECT_EQ(calls[0].argument, kSound);
    EXPECT_FALSE(calls[0].loop);
    EXPECT_EQ(calls[1].id, calls[0].id) << "a sound longer than the action is cut at its end";
    EXPECT_EQ(calls[3].id, calls[2].id);
    // The second round starts a new sound, so stopping by a remembered id must use the newest one.
    EXPECT_NE(calls[2].id, calls[0].id);
}

// One way of ending the action early; the node is handed over for the cases that act on it.
struct StopCase {
    const char* name;
    std::function<void(engine::Node&)> stop;
};

TEST(SoundAction, StopsItsSoundWhenItsNodeStopsItOrLeavesWithItsScene) {
    const StopCase cases[] = {
        {"stopAllActions", [](engine::Node& node) { node.stopAllActions(); }},
        {"scene replaced",
         [](engine::Node&) { engine::Director::getInstance().replaceScene(engine::Scene::create()); }},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameDriver game;
        WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
        ASSERT_NE(scene, nullptr);
        engine::Sprite* sprite = engine::Sprite::create("Setting_1_1.png");
        ASSERT_NE(sprite, nullptr);
        scene->addChild(sprite);
        game.clearTrace();
        // At 5 s the action is far from its own end when it is stopped after 0.5 s, so the stop
        // can only come from the case being tried.
        auto* action = SoundAction::create(kSound, 5.0F);
        sprite->runAction(action);
        // The id is there before any frame has passed: the sound starts within runAction.
        EXPECT_NE(action->getSoundId(), 0u);
        game.advance(0.5);
        c.stop(*sprite);
        // Gives a scene change that was only requested a frame in which to happen.
        game.frames(1);

        const auto calls = effectCalls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[1].call, "stopEffect");
        EXPECT_EQ(calls[1].id, calls[0].id);
        EXPECT_LT(calls[1].time, 1.0);
    }
}

} // namespace
