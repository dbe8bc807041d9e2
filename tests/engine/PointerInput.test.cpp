/*
 * Checks how mouse and finger events of a web page become touches for the game. play() feeds a
 * list of events to a PointerInput and writes each touch that comes back as a short word, so a
 * whole gesture is compared as one string. The mouse has touch id 0 and fingers count from 1; an
 * event that yields no touch leaves no trace in the string.
 */
#include "platform/web/PointerInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::TouchPhase;

// One page event: 'D'/'M'/'U' mouse down, move, up; 'd'/'m'/'u' finger down, move, up; at a time.
struct Event {
    char kind;
    double atMs;
    int64_t finger = 7;
};

// What reaches the game, as "B0 M0 E0" (phase letter and touch id).
std::string play(platform::PointerInput& input, const std::vector<Event>& events) {
    std::string out;
    const auto note = [&out](const std::optional<platform::PointerTouch>& touch) {
        if (!touch) {
            return;
        }
        // Indexed by TouchPhase, so the letters must stay in the order of that enum.
        const char phase[] = {'B', 'M', 'E', 'C'};
        out += (out.empty() ? "" : " ") + std::string(1, phase[static_cast<int>(touch->phase)]) +
               std::to_string(touch->point.id);
    };
    // One point serves every event, as these tests look at phases and ids, not at positions.
    const engine::Vec2 at{10, 20};
    for (const Event& e : events) {
        switch (e.kind) {
        case 'D': note(input.mouseDown(at, e.atMs)); break;
        case 'M': note(input.mouseMove(at, e.atMs)); break;
        case 'U': note(input.mouseUp(at, e.atMs)); break;
        case 'd': note(input.fingerDown(e.finger, at, e.atMs)); break;
        case 'm': note(input.fingerMove(e.finger, at, e.atMs)); break;
        case 'u': note(input.fingerUp(e.finger, at, e.atMs)); break;
        default: ADD_FAILURE() << "unknown event " << e.kind;
        }
    }
    return out;
}

TEST(PointerInput, EachTapReachesTheGameOnce) {
    struct Case {
        const char* what;
        std::vector<Event> events;
        const char* expected;
    };
    // The mouse press 20 ms after a finger's lift is swallowed as an echo, while one 960 ms after
    // it is a real click. In the last case finger 1 lifts and finger 3 gets touch id 1, though
    // finger 2 still holds 2.
    const Case cases[] = {
        {"a click", {{'D', 0}, {'M', 5}, {'U', 10}}, "B0 M0 E0"},
        {"moving without a button does nothing", {{'M', 0}, {'U', 5}}, ""},
        {"a tap and the browser's mouse echo of it", {{'d', 0}, {'u', 40}, {'D', 60}, {'U', 61}}, "B1 E1"},
        {"mouse events while a finger is down", {{'d', 0}, {'D', 2000}, {'M', 2001}, {'u', 2500}}, "B1 E1"},
        {"a click well after a tap counts", {{'d', 0}, {'u', 40}, {'D', 1000}, {'U', 1010}}, "B1 E1 B0 E0"},
        {"two fingers are two touches", {{'d', 0, 1}, {'d', 5, 2}, {'m', 9, 2}, {'u', 10, 1}, {'u', 12, 2}},
         "B1 B2 M2 E1 E2"},
        {"a finger id seen twice begins once", {{'d', 0}, {'d', 1}, {'u', 2}, {'u', 3}}, "B1 E1"},
        {"a freed touch id is used again", {{'d', 0, 1}, {'d', 1, 2}, {'u', 2, 1}, {'d', 3, 3}}, "B1 B2 E1 B1"},
    };
    for (const Case& c : cases) {
        // A new object for each case, so that no held touch or recent tap carries over into the
        // next one.
        platform::PointerInput input;
        EXPECT_EQ(play(input, c.events), c.expected) << c.what;
    }
}

TEST(PointerInput, HidingThePageCancelsEveryTouchStillDown) {
    platform::PointerInput input;
    EXPECT_EQ(play(input, {{'D', 0}}), "B0");
    platform::PointerInput fingers;
    EXPECT_EQ(play(fingers, {{'d', 0, 1}, {'d', 0, 2}}), "B1 B2");
    const auto cancelled = fingers.cancelAll();
    ASSERT_EQ(cancelled.size(), 2U);
    EXPECT_EQ(cancelled[0].phase, TouchPhase::Cancelled);
    EXPECT_EQ(input.cancelAll().size(), 1U);
    EXPECT_TRUE(input.cancelAll().empty()) << "cancelled once";
    // cancelAll() has already ended finger 1's touch, so its late lift has nothing left to report.
    EXPECT_EQ(play(fingers, {{'u', 10, 1}}), "") << "a cancelled finger's lift is not an end";
}

} // namespace
