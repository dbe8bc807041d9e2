#include "skeleton/AnimationState.h"
#include "tests/skeleton/SkeletonTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace skeleton {
namespace {

// "A" (1 s) turns the root from 0 to 100°, "B" (2 s) moves it from x 0 to 20: the pose shows
// which animation plays and at what time.
const char* const kJson = R"({"skeleton": {"spine": "4.2.0"}, "bones": [{"name": "root"}],
    "animations": {
        "A": {"bones": {"root": {"rotate": [{"value": 0}, {"time": 1, "value": 100}]}}},
        "B": {"bones": {"root": {"translatex": [{"value": 0}, {"time": 2, "value": 20}]}}}}})";

constexpr float kFrame = 0.25f;
constexpr float kAny = NAN;

enum class Op { Set, Add, Advance, ClearTrack, ClearTracks, SetupPose, StateTimeScale };

struct Step {
    Op op;
    const char* animation; // Set/Add
    bool loop;
    float value; // Add: delay; Advance: seconds; StateTimeScale: scale
    const char* expectCurrent; // "" for an empty track
    float expectRotation;
    float expectX;
    int expectWaiting;
};

class StatePlayer {
public:
    StatePlayer() : data_(test::readJson(kJson)), skeleton_(data_) {}

    void run(const Step& step) {
        switch (step.op) {
        case Op::Set: state_.setAnimation(0, *data_->findAnimation(step.animation), step.loop); break;
        case Op::Add: state_.addAnimation(0, *data_->findAnimation(step.animation), step.loop, step.value); break;
        case Op::Advance:
            for (float t = 0; t < step.value - 1e-6f; t += kFrame) {
                state_.update(kFrame);
                state_.apply(skeleton_);
            }
            break;
        case Op::ClearTrack: state_.clearTrack(0); break;
        case Op::ClearTracks: state_.clearTracks(); break;
        case Op::SetupPose: skeleton_.setToSetupPose(); break;
        case Op::StateTimeScale: state_.setTimeScale(step.value); break;
        }
        const TrackEntry* current = state_.getCurrent(0);
        EXPECT_EQ(current ? current->animation->name() : "", step.expectCurrent);
        const BonePose& pose = skeleton_.bones()[0].pose();
        if (!std::isnan(step.expectRotation)) {
            EXPECT_NEAR(pose.rotation, step.expectRotation, 1e-3);
        }
        if (!std::isnan(step.expectX)) {
            EXPECT_NEAR(pose.x, step.expectX, 1e-3);
        }
        EXPECT_EQ(state_.waitingCount(0), static_cast<std::size_t>(step.expectWaiting));
    }

    AnimationState& state() { return state_; }
    const SkeletonData& data() const { return *data_; }
    const Skeleton& skeleton() const { return skeleton_; }

private:
    std::shared_ptr<SkeletonData> data_;
    Skeleton skeleton_;
    AnimationState state_;
};

void play(const std::vector<Step>& script) {
    StatePlayer player;
    for (std::size_t i = 0; i < script.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        player.run(script[i]);
    }
}

TEST(AnimationState, QueuedBehindTheEndHeldPoseSnapBackAndClear) {
    play({
        {Op::Set, "A", false, 0, "A", 0, 0, 0},
        {Op::Advance, nullptr, false, 0.25f, "A", 25, 0, 0},
        {Op::Add, "B", false, 0, "A", 25, 0, 1},
        {Op::Advance, nullptr, false, 0.75f, "A", 100, 0, 1},
        // B starts exactly when A ends, the overshoot carried; what only A keyed returns to setup.
        {Op::Advance, nullptr, false, 0.25f, "B", 0, 2.5f, 0},
        // A non-looping animation that ends holds its last pose.
        {Op::Advance, nullptr, false, 3, "B", 0, 20, 0},
        // Clearing keeps the pose; setup pose resets it.
        {Op::ClearTrack, nullptr, false, 0, "", 0, 20, 0},
        {Op::Advance, nullptr, false, 0.5f, "", 0, 20, 0},
        {Op::SetupPose, nullptr, false, 0, "", 0, 0, 0},
    });
}

TEST(AnimationState, LoopsPositiveDelaysAndReplacement) {
    play({
        {Op::Set, "A", true, 0, "A", 0, 0, 0},
        {Op::Advance, nullptr, false, 1.25f, "A", 25, 0, 0},
        // Behind a loop, delay 0 means the end of the loop in progress (at A's time 2).
        {Op::Add, "B", true, 0, "A", 25, 0, 1},
        {Op::Advance, nullptr, false, 0.5f, "A", 75, 0, 1},
        {Op::Advance, nullptr, false, 0.25f, "A", 0, 0, 1},
        {Op::Advance, nullptr, false, 0.25f, "B", 0, 2.5f, 0},
        {Op::Advance, nullptr, false, 2, "B", 0, 2.5f, 0}, // looped once round
        // setAnimation replaces at once; what only B keyed returns to setup.
        {Op::Set, "A", false, 0, "A", kAny, kAny, 0},
        {Op::Advance, nullptr, false, 0.25f, "A", 25, 0, 0},
        // A positive delay counts from the start of the previous entry.
        {Op::Add, "B", false, 0.5f, "A", 25, 0, 1},
        {Op::Advance, nullptr, false, 0.25f, "A", 50, 0, 1},
        {Op::Advance, nullptr, false, 0.25f, "B", 0, 2.5f, 0},
        {Op::Add, "A", false, 0, "B", 0, 2.5f, 1},
        {Op::Set, "A", false, 0, "A", kAny, kAny, 0}, // discards what waited
        {Op::ClearTracks, nullptr, false, 0, "", kAny, kAny, 0},
    });
}

TEST(AnimationState, TimeScaleAndDelayOnAnEmptyTrack) {
    play({
        {Op::StateTimeScale, nullptr, false, 0.5f, "", 0, 0, 0},
        // On an empty track a positive delay still postpones the entry (in scaled time).
        {Op::Add, "A", false, 0.5f, "A", 0, 0, 0},
        {Op::Advance, nullptr, false, 0.75f, "A", 0, 0, 0},
        {Op::Advance, nullptr, false, 0.25f, "A", 0, 0, 0},
        {Op::Advance, nullptr, false, 0.5f, "A", 25, 0, 0},
        {Op::StateTimeScale, nullptr, false, 2, "A", 25, 0, 0},
        {Op::Advance, nullptr, false, 0.25f, "A", 75, 0, 0},
        // A negative delay on an empty track starts at once.
        {Op::ClearTracks, nullptr, false, 0, "", 75, 0, 0},
        {Op::StateTimeScale, nullptr, false, 1, "", 75, 0, 0},
        {Op::Add, "B", false, -3, "B", 75, 0, 0},
        {Op::Advance, nullptr, false, 0.25f, "B", 75, 2.5f, 0},
    });
}

TEST(AnimationState, EntryTimeScaleAndCompletion) {
    StatePlayer player;
    TrackEntry* entry = player.state().setAnimation(0, *player.data().findAnimation("A"), false);
    entry->timeScale = 2;
    player.run({Op::Advance, nullptr, false, 0.25f, "A", 50, 0, 0});
    EXPECT_FALSE(entry->isComplete());
    player.run({Op::Advance, nullptr, false, 0.5f, "A", 100, 0, 0});
    EXPECT_TRUE(entry->isComplete());
    EXPECT_EQ(player.state().setAnimation(-1, *player.data().findAnimation("A"), false), nullptr);
    EXPECT_EQ(player.state().addAnimation(AnimationState::kMaxTracks, *player.data().findAnimation("A"), false, 0),
              nullptr);
}

// A scene that queues a 2 s animation every second for as long as it lives: the waiting line stops
// growing at the bound and the track keeps playing back to back.
TEST(AnimationState, QueueingForeverKeepsMemoryFlatAndPlaysBackToBack) {
    test::LogCapture quiet;
    auto data = test::readJson(kJson);
    Skeleton skeleton(data);
    AnimationState state;
    const Animation& b = *data->findAnimation("B");
    state.setAnimation(0, b, false);
    constexpr float dt = 1.0f / 60;
    std::size_t mostWaiting = 0;
    int frame = 0;
    for (int second = 0; second < 600; ++second) {
        state.addAnimation(0, b, false, 0);
        for (int i = 0; i < 60; ++i, ++frame) {
            state.update(dt);
            state.apply(skeleton);
            ASSERT_NE(state.getCurrent(0), nullptr);
            ASSERT_LT(state.getCurrent(0)->trackTime, 2 + 2 * dt) << "frame " << frame;
        }
        mostWaiting = std::max(mostWaiting, state.waitingCount(0));
    }
    EXPECT_EQ(mostWaiting, AnimationState::kMaxWaiting);
}

// Dropping waiting entries must not shift when the next one starts.
TEST(AnimationState, DroppedEntriesDoNotDelayTheNextOne) {
    StatePlayer player;
    player.run({Op::Set, "A", false, 0, "A", 0, 0, 0});
    for (int i = 0; i < 100; ++i) {
        player.state().addAnimation(0, *player.data().findAnimation("B"), false, 0);
    }
    player.run({Op::Advance, nullptr, false, 1, "A", 100, 0, 64});
    player.run({Op::Advance, nullptr, false, 0.25f, "B", 0, 2.5f, 63});
}

} // namespace
} // namespace skeleton

namespace skeleton {
namespace {

// "A" lasts 1 s with an event at 0.5 s; "B" lasts 0.5 s with events at its start and end.
const char* const kEventsJson = R"({"skeleton": {"spine": "4.2.0"}, "bones": [{"name": "root"}],
    "events": {"step": {"int": 3, "string": "left"}, "tap": {}},
    "animations": {
        "A": {"bones": {"root": {"rotate": [{"value": 0}, {"time": 1, "value": 100}]}},
              "events": [{"time": 0.5, "name": "step", "string": "right"}]},
        "B": {"events": [{"name": "tap"}, {"time": 0.5, "name": "step"}]}}})";

class Recorder {
public:
    explicit Recorder(AnimationState& state) {
        state.setListener([this](TrackEventType type, TrackEntry& entry, const Event* event) {
            static const char* const kNames[] = {"start", "interrupt", "end", "complete", "dispose", "event"};
            heard_ += std::string(heard_.empty() ? "" : ", ") + kNames[static_cast<int>(type)] + " " +
                      entry.animation->name() + (event != nullptr ? " " + event->data->name : "");
        });
    }
    std::string take() { return std::exchange(heard_, {}); }

private:
    std::string heard_;
};

TEST(AnimationState, ListenersHearEveryEntryInTheDocumentedOrder) {
    auto data = test::readJson(kEventsJson);
    Skeleton skeleton(data);
    AnimationState state;
    state.setMix(*data->findAnimation("A"), *data->findAnimation("B"), 0.2f);
    Recorder recorder(state);
    const auto frame = [&](float dt) {
        state.update(dt);
        state.apply(skeleton);
    };
    struct Call {
        std::function<void()> run;
        const char* heard;
    };
    const Call script[] = {
        {[&] { state.setAnimation(0, *data->findAnimation("A"), true); }, "start A"},
        {[&] { frame(0.6f); }, "event A step"},
        {[&] { frame(0.5f); }, "complete A"},
        {[&] { state.setAnimation(0, *data->findAnimation("B"), false); }, "interrupt A, start B"},
        {[&] { frame(0.1f); }, "event B tap"}, // A mixes out without firing
        {[&] { frame(0.15f); }, ""},
        {[&] { frame(0.3f); }, "end A, dispose A, event B step, complete B"},
        {[&] { frame(0.3f); }, ""}, // a finished entry that holds its pose says nothing more
        {[&] {
             state.addAnimation(0, *data->findAnimation("A"), false, 0);
             state.clearTrack(0);
         },
         "end B, dispose B, dispose A"},
    };
    for (std::size_t i = 0; i < std::size(script); ++i) {
        SCOPED_TRACE("call " + std::to_string(i));
        script[i].run();
        EXPECT_EQ(recorder.take(), script[i].heard);
    }
}

TEST(AnimationState, EventsCarryTheKeysValuesOverTheEventsOwn) {
    auto data = test::readJson(kEventsJson);
    const Event& keyed = data->findAnimation("A")->events()[0];
    EXPECT_EQ(keyed.intValue, 3);
    EXPECT_EQ(keyed.stringValue, "right");
    EXPECT_EQ(data->findAnimation("B")->events()[1].stringValue, "left");
}

// An entry's own listener hears first; a listener that replaces the animation on completion is
// heard in the same delivery, and the entry it replaced stays valid until its dispose.
TEST(AnimationState, ListenersMayCallBackIntoTheState) {
    auto data = test::readJson(kEventsJson);
    Skeleton skeleton(data);
    AnimationState state;
    std::vector<std::string> heard;
    state.setListener([&](TrackEventType type, TrackEntry& entry, const Event*) {
        heard.push_back("state " + std::to_string(static_cast<int>(type)) + " " + entry.animation->name());
    });
    TrackEntry* a = state.setAnimation(0, *data->findAnimation("A"), false);
    a->listener = [&](TrackEventType type, TrackEntry& entry, const Event*) {
        heard.push_back("own " + std::to_string(static_cast<int>(type)) + " " + entry.animation->name());
        if (type == TrackEventType::Complete) {
            state.setAnimation(0, *data->findAnimation("B"), false);
        }
    };
    heard.clear();
    state.update(1.25f);
    state.apply(skeleton);
    const std::vector<std::string> expected = {"own 5 A", "state 5 A", "own 3 A", "state 3 A", "own 1 A",
                                               "state 1 A", "state 0 B"};
    EXPECT_EQ(heard, expected);
    ASSERT_NE(state.getCurrent(0), nullptr);
    EXPECT_EQ(state.getCurrent(0)->animation->name(), "B");
}

// Mix durations: the pair's own, else the default; a queued entry takes its mix from the entry
// before it, and its delay of 0 ends the mix when that entry ends.
TEST(AnimationState, MixDurationsComeFromThePairOrTheDefault) {
    auto data = test::readJson(kJson);
    Skeleton skeleton(data);
    AnimationState state;
    const Animation& a = *data->findAnimation("A");
    const Animation& b = *data->findAnimation("B");
    state.setDefaultMix(0.1f);
    state.setMix(a, b, 0.5f);
    EXPECT_FLOAT_EQ(state.setAnimation(0, a, false)->mixDuration, 0); // nothing to mix from
    EXPECT_FLOAT_EQ(state.setAnimation(0, b, false)->mixDuration, 0.5f);
    EXPECT_FLOAT_EQ(state.getMix(b, a), 0.1f);
    state.setAnimation(0, a, false);
    state.update(0.25f);
    state.apply(skeleton);
    const TrackEntry* queued = state.addAnimation(0, b, false, 0);
    EXPECT_FLOAT_EQ(queued->mixDuration, 0.5f);
    EXPECT_FLOAT_EQ(queued->delay, 0.5f);
    for (int frame = 0; frame < 3; ++frame) {
        state.update(0.25f);
        state.apply(skeleton);
    }
    // B took over at A's time 0.5 and is halfway through its mix: A, held at its last key (100°),
    // fades toward setup, as B keys only x.
    EXPECT_EQ(state.getCurrent(0)->animation->name(), "B");
    EXPECT_NEAR(skeleton.bones()[0].pose().rotation, 100 * 0.5f, 1e-3);
}

} // namespace
} // namespace skeleton
