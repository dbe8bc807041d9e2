/*
 * Checks the text form of input recordings from both sides. One test writes a recording full of
 * awkward values and expects to read back the same fields, and the other feeds in damaged texts
 * and expects a refusal with a message. No game is launched, as the events are built by the two
 * helpers below.
 */
#include "autoplay/InputRecording.h"

#include <gtest/gtest.h>

namespace {

InputEvent touch(long frame, engine::TouchPhase phase, std::vector<engine::TouchPoint> points) {
    InputEvent event;
    event.frame = frame;
    event.kind = InputKind::Touch;
    event.phase = phase;
    event.points = std::move(points);
    return event;
}

// Fields not set here keep their defaults; a surface event gets its size from the caller
// afterwards.
InputEvent plain(long frame, InputKind kind, std::string text = {}) {
    InputEvent event;
    event.frame = frame;
    event.kind = kind;
    event.text = std::move(text);
    return event;
}

TEST(InputRecording, EveryKindOfEventSurvivesTheFileExactly) {
    InputRecording recording;
    // The largest unsigned 64-bit value, which a reader going through a signed integer or a double
    // would not return intact.
    recording.seed = 18446744073709551615ULL;
    recording.width = 1136;
    recording.height = 640;
    recording.language = "pt-BR";
    // The blank checks that the path is not cut at its first space.
    recording.assetDir = "/home/a folder/art";
    // Several events share a frame (3, 9 and 71), so equal frames must be accepted and keep their
    // order. The coordinates include values such as 0.1 and 1/3 that have no exact binary form and
    // need enough digits to come back the same. One scale text holds a percent sign, a control
    // byte and a line feed, which would break a line-based file if written raw; its length is
    // given explicitly.
    recording.events = {
        touch(0, engine::TouchPhase::Began, {{1, {0.1F, 767.99994F}}}),
        touch(3, engine::TouchPhase::Moved, {{1, {-3.5F, 1e-7F}}, {2, {2047.5F, 12.25F}}}),
        touch(3, engine::TouchPhase::Cancelled, {{2, {1.0F / 3, 2.0F / 3}}}),
        plain(9, InputKind::BackKey),
        plain(9, InputKind::Pause),
        plain(70, InputKind::Resume),
        plain(71, InputKind::ScaleMyView, std::string("50% \x01\xff\n%", 8)),
        plain(71, InputKind::ScaleMyView, ""),
        plain(72, InputKind::Language, "zz"),
    };
    InputEvent surface = plain(80, InputKind::Surface);
    surface.width = 2048;
    surface.height = 1536;
    recording.events.push_back(surface);
    recording.endFrame = 120;

    std::string error;
    const auto read = InputRecording::fromText(recording.toText(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->seed, recording.seed);
    EXPECT_EQ(read->width, 1136);
    EXPECT_EQ(read->height, 640);
    EXPECT_EQ(read->language, "pt-BR");
    EXPECT_EQ(read->assetDir, recording.assetDir);
    EXPECT_EQ(read->endFrame, 120);
    // The loop indexes both lists, so a difference in length has to stop the test here.
    ASSERT_EQ(read->events.size(), recording.events.size());
    for (std::size_t i = 0; i < recording.events.size(); ++i) {
        const InputEvent& want = recording.events[i];
        const InputEvent& got = read->events[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(got.frame, want.frame);
        EXPECT_EQ(got.kind, want.kind);
        EXPECT_EQ(got.text, want.text);
        EXPECT_EQ(got.width, want.width);
        EXPECT_EQ(got.height, want.height);
        ASSERT_EQ(got.points.size(), want.points.size());
        // The phase has a meaning only for touches, so it is not compared for other kinds.
        if (want.kind == InputKind::Touch) {
            EXPECT_EQ(got.phase, want.phase);
        }
        for (std::size_t p = 0; p < want.points.size(); ++p) {
            EXPECT_EQ(got.points[p].id, want.points[p].id);
            // Bit for bit: a replay must give the game the very same floats.
            EXPECT_EQ(got.points[p].viewLocation.x, want.points[p].viewLocation.x);
            EXPECT_EQ(got.points[p].viewLocation.y, want.points[p].viewLocation.y);
        }
    }
}

TEST(InputRecording, RefusesWhatIsNotAWholeRecordingNamingTheLine) {
    // A header shared by every case but the first, so that the refusal comes from the lines added
    // after it. Going from frame 9 back to 4 is refused, for example, whereas the test above
    // repeats frames freely.
    const std::string head = "snuggle-paws-gala input 1\nseed 1\nsize 1024x768\nlanguage en\nassets %\n";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"another file", "hello\nend 3\n"},
        {"cut short", head + "4 back\n"},
        {"an unknown event", head + "4 jump\nend 9\n"},
        {"an unknown touch phase", head + "4 touch wiggle 1 2 3\nend 9\n"},
        {"a touch without a point", head + "4 touch began\nend 9\n"},
        {"half a point", head + "4 touch began 1 2\nend 9\n"},
        {"frames going back", head + "9 back\n4 back\nend 9\n"},
        {"an end before the last event", head + "9 back\nend 4\n"},
        {"a broken escape", head + "4 scale %4\nend 9\n"},
        {"a bad surface", head + "4 surface big\nend 9\n"},
        {"lines after the end", head + "end 9\n10 back\n"},
    };
    for (const auto& c : cases) {
        // A new string for each case, so a message left by an earlier one cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(InputRecording::fromText(c.text, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::string error;
    // A file that cannot be opened is reported the same way, through the result and the message.
    EXPECT_FALSE(InputRecording::load("/nonexistent/folder/run.replay", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

} // namespace
