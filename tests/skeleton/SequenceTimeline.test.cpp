/*
 * Checks how a sequence key picks the frame of a flip-book attachment, from the arithmetic to the
 * drawn picture. The first test calls the frame function directly with a key, a time and a frame
 * count. The next loads a small rig, applies its animation at chosen times and reads the frame
 * back from the texture coordinates the drawer emits, so reader, timeline, slot and drawer must
 * agree. The last covers loading when a frame has no atlas region.
 */
#include "skeleton/Animation.h"
#include "skeleton/SequenceTimeline.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonDrawer.h"
#include "skeleton/SkeletonJsonReader.h"
#include "tests/skeleton/SkeletonTestSupport.h"

#include <gtest/gtest.h>

namespace skeleton {
namespace {

TEST(SequenceTimeline, ModesCountFramesFromTheKey) {
    struct Case {
        SequenceMode mode;
        int index;
        std::vector<int> frames; // after 0, 1, 2, ... delays, of a 4-frame sequence
    };
    // Reverse modes count down from the last frame, so index 0 starts at 3. Loop adds the key's
    // index before wrapping: index 1 after three delays gives (1 + 3) % 4 = 0.
    const Case cases[] = {
        {SequenceMode::Hold, 2, {2, 2, 2}},
        {SequenceMode::Once, 0, {0, 1, 2, 3, 3, 3}},
        {SequenceMode::Loop, 1, {1, 2, 3, 0, 1}},
        {SequenceMode::Pingpong, 0, {0, 1, 2, 3, 2, 1, 0, 1}},
        {SequenceMode::OnceReverse, 0, {3, 2, 1, 0, 0}},
        {SequenceMode::LoopReverse, 0, {3, 2, 1, 0, 3}},
        {SequenceMode::PingpongReverse, 0, {3, 2, 1, 0, 1, 2, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        for (std::size_t n = 0; n < c.frames.size(); ++n) {
            // 0.3 s is a hair under three 0.1 s delays in float: the bias still counts it as three.
            EXPECT_EQ(SequenceTimeline::frameAt({0, c.mode, c.index, 0.1f}, static_cast<float>(n) * 0.1f, 4),
                      c.frames[n]);
        }
    }
    // A there-and-back trip over n frames repeats after 2n - 2 delays: 6 for four frames, but 0
    // for one, which cannot serve as a divisor.
    EXPECT_EQ(SequenceTimeline::frameAt({0, SequenceMode::Pingpong, 0, 1}, 5, 1), 0); // one frame: no trip
}

// Three 16 x 16 frames side by side on a 64 x 64 page, numbered with two digits from 1.
std::shared_ptr<SkeletonData> flipBook() {
    std::shared_ptr<const Atlas> atlas = Atlas::parse("page.png\nsize: 64, 64\nflip01\n  bounds: 0, 0, 16, 16\nflip02\n  bounds: 16, 0, 16, 16\n"
                              "flip03\n  bounds: 32, 0, 16, 16\n",
                              "flip.atlas");
    return SkeletonJsonReader::read(R"({"skeleton": {"spine": "4.2.0"}, "bones": [{"name": "root"}],
        "slots": [{"name": "s", "bone": "root", "attachment": "flip"}],
        "skins": [{"name": "default", "attachments": {"s": {
            "flip": {"width": 16, "height": 16, "sequence": {"count": 3, "digits": 2, "setupIndex": 1}},
            "other": {"path": "flip01", "width": 16, "height": 16}}}}],
        "animations": {"play": {"attachments": {"default": {"s": {"flip": {"sequence": [
            {"mode": "loop", "delay": 0.1}, {"time": 1, "index": 2}]}}}}}}})",
                                    atlas, 1, "flip.json");
}

// The left edge of the picture drawn: 0, 0.25 or 0.5 for frames 0, 1 and 2.
float shownU(const Skeleton& skeleton) {
    // The list's address serves merely as a non-null page texture and must not be dereferenced. An
    // empty drawing gives -1, which matches no frame.
    engine::DrawList list;
    SkeletonDrawer drawer;
    drawer.draw(skeleton, {reinterpret_cast<const engine::Texture*>(&list)}, {}, engine::AffineTransform::identity(),
                list);
    return list.vertices().empty() ? -1 : list.vertices()[0].texCoord.x;
}

TEST(SequenceTimeline, SlotsShowTheKeyedFrame) {
    auto data = flipBook();
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    EXPECT_FLOAT_EQ(shownU(skeleton), 0.25f); // the setup frame
    const Animation& play = *data->findAnimation("play");
    // At 0.35 s three delays have passed, so the loop is back at frame 0; at 1.5 s the second key,
    // which names no mode, still holds frame 2.
    const float cases[][2] = {{0.15f, 0.25f}, {0.35f, 0}, {0.55f, 0.5f}, {1.5f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        play.apply(skeleton, c[0], false, 1, MixBlend::Setup);
        EXPECT_FLOAT_EQ(shownU(skeleton), c[1]);
    }
    // This leaves frame 0 showing, so the 0.25 below can only come from the attachment change;
    // going through "other" makes setting "flip" a real change.
    play.apply(skeleton, 0.35f, false, 1, MixBlend::Setup);
    skeleton.setAttachment(0, "other");
    skeleton.setAttachment(0, "flip");
    EXPECT_FLOAT_EQ(shownU(skeleton), 0.25f); // a new attachment starts at its setup frame
}

TEST(SequenceTimeline, AMissingFrameIsLoggedAndNotDrawn) {
    test::LogCapture log;
    auto data = test::readJson(R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
        "skins": [{"name": "default", "attachments": {"s": {"square": {"sequence": {"count": 2}}}}}]})");
    ASSERT_NE(data, nullptr);
    // Without start or digits in the sequence, numbering begins at a plain 1. The skeleton still
    // loads, but the attachment is left out of the skin.
    EXPECT_TRUE(log.contains("needs atlas region 'square1', which is missing"));
    EXPECT_EQ(data->defaultSkin()->find(0, "square"), nullptr);
}

} // namespace
} // namespace skeleton
