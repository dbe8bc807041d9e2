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
