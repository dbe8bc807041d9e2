/*
 * Checks how keyed bone timelines turn into pose values at a given time. skeletonWith writes a
 * small skeleton as JSON, the support code loads it, Animation::apply writes the local pose and
 * the tests read that pose back, so no world update is needed. The table covers the 3.8 and 4.x
 * encodings; the other tests cover repeated queries, two timelines on one value and partial
 * weights. The bone's setup rotation of 10 is part of the expected rotations.
 */
#include "skeleton/Skeleton.h"
#include "tests/skeleton/SkeletonTestSupport.h"

#include <gtest/gtest.h>

namespace skeleton {
namespace {

// A one-bone skeleton whose animation "a" keys `timeline` with `keys`; the bone's setup rotation
// is 10, so rotate results show that keys are offsets.
std::string skeletonWith(const std::string& version, const std::string& timeline, const std::string& keys) {
    // Both arguments are pasted in as they stand: `timeline` without quotes, `keys` as a complete
    // JSON array. The five closing braces end root, bones, a, animations and the whole document,
    // so a change to the nesting must change their number.
    return R"({"skeleton": {"spine": ")" + version + R"("}, "bones": [{"name": "root", "rotation": 10}],
        "animations": {"a": {"bones": {"root": {")" + timeline + R"(": )" + keys + "}}}}}";
}

struct CurveCase {
    const char* name;
    // Picks the key format: the 3.8 rotate cases write "angle" and the 4.x ones "value", and curve
    // handles are written differently too.
    const char* version;
    const char* timeline;
    const char* keys;
    float time;
    Property property;
    // The full local pose value, not the bare key value. For "3.8 linear" the key gives 100 * 0.25
    // = 25 and the setup rotation adds 10, making 35.
    float expected;
    // The scale handed to the loader. It applies to translations and their curve handles alike, so
    // the translate case that gives 15.850467 at scale 1 gives 31.700935 at scale 2.
    float scale;
};

// Expectations follow the ten-piece flattening of each Bézier (not an exact cubic solve).
const CurveCase kCases[] = {
    {"3.8 linear", "3.8.99", "rotate", R"([{"angle": 0}, {"time": 1, "angle": 100}])", 0.25f, Property::Rotate, 35, 1},
    {"3.8 stepped holds", "3.8.99", "rotate", R"([{"angle": 0, "curve": "stepped"}, {"time": 1, "angle": 100}])", 0.9f, Property::Rotate, 10, 1},
    {"3.8 stepped reaches the next key", "3.8.99", "rotate", R"([{"angle": 0, "curve": "stepped"}, {"time": 1, "angle": 100}])", 1, Property::Rotate, 110, 1},
    {"3.8 default handles, quarter", "3.8.99", "rotate", R"([{"angle": 0, "curve": 0.25}, {"time": 1, "angle": 100}])", 0.25f, Property::Rotate, 10 + 14.835644f, 1},
    {"3.8 default handles, half", "3.8.99", "rotate", R"([{"angle": 0, "curve": 0.25}, {"time": 1, "angle": 100}])", 0.5f, Property::Rotate, 10 + 39.626168f, 1},
    {"3.8 full handles", "3.8.99", "translate", R"([{"x": 0, "curve": 0.375, "c2": 0.5, "c3": 0.75}, {"time": 2, "x": 40}])", 0.5f, Property::X, 13.166856f, 1},
    {"3.8 full handles, later", "3.8.99", "translate", R"([{"x": 0, "curve": 0.375, "c2": 0.5, "c3": 0.75}, {"time": 2, "x": 40}])", 1.2f, Property::X, 29.695921f, 1},
    {"3.8 rotation turns the short way", "3.8.99", "rotate", R"([{"angle": 170}, {"time": 1, "angle": -170}])", 0.5f, Property::Rotate, 10 + 180, 1},
    {"4.x rotation is not wrapped", "4.1.20", "rotate", R"([{"value": 170}, {"time": 1, "value": -170}])", 0.5f, Property::Rotate, 10, 1},
    {"4.x absolute handles match 3.8", "4.2.11", "rotate", R"([{"curve": [0.25, 0, 1, 100]}, {"time": 1, "value": 100}])", 0.25f, Property::Rotate, 10 + 14.835644f, 1},
    {"4.x translate y uses the second handles", "4.0.64", "translate", R"([{"curve": [0.1, 0, 0.2, 0, 0.5, 0, 2, 40]}, {"time": 2, "x": 0, "y": 40}])", 1, Property::Y, 15.850467f, 1},
    {"4.x translate handles follow the loader scale", "4.0.64", "translate", R"([{"curve": [0.1, 0, 0.2, 0, 0.5, 0, 2, 40]}, {"time": 2, "x": 0, "y": 40}])", 1, Property::Y, 31.700935f, 2},
    {"4.x split timeline", "4.1.20", "translatex", R"([{"value": 4}, {"time": 1, "value": 8}])", 0.5f, Property::X, 6, 1},
    {"exactly at a key", "4.1.20", "rotate", R"([{"value": 0}, {"time": 1, "value": 50}, {"time": 2, "value": 0}])", 1, Property::Rotate, 60, 1},
    {"before the first key: setup", "4.1.20", "rotate", R"([{"time": 0.5, "value": 50}, {"time": 1, "value": 0}])", 0.25f, Property::Rotate, 10, 1},
    {"after the last key: last value", "4.1.20", "rotate", R"([{"value": 0}, {"time": 1, "value": 50}])", 5, Property::Rotate, 60, 1},
    {"scale keys multiply setup", "3.8.99", "scale", R"([{}, {"time": 1, "x": 3}])", 0.5f, Property::ScaleX, 2, 1},
    {"empty keys use defaults", "4.2.11", "shear", R"([{}, {"time": 1, "y": 30}])", 0.5f, Property::ShearY, 15, 1},
    // Every value of every bone timeline lands in its own field.
    {"scale y multiplies setup", "3.8.99", "scale", R"([{}, {"time": 1, "y": 3}])", 0.5f, Property::ScaleY, 2, 1},
    {"shear x", "4.2.11", "shear", R"([{}, {"time": 1, "x": 30}])", 0.5f, Property::ShearX, 15, 1},
    {"4.x split translate y", "4.1.20", "translatey", R"([{"value": 4}, {"time": 1, "value": 8}])", 0.5f, Property::Y, 6, 1},
    {"4.x split scale x", "4.1.20", "scalex", R"([{"value": 2}, {"time": 1, "value": 4}])", 0.5f, Property::ScaleX, 3, 1},
    {"4.x split scale y", "4.1.20", "scaley", R"([{"value": 2}, {"time": 1, "value": 4}])", 0.5f, Property::ScaleY, 3, 1},
    {"4.x split shear x", "4.1.20", "shearx", R"([{"value": 4}, {"time": 1, "value": 8}])", 0.5f, Property::ShearX, 6, 1},
    {"4.x split shear y", "4.1.20", "sheary", R"([{"value": 4}, {"time": 1, "value": 8}])", 0.5f, Property::ShearY, 6, 1},
};

// Rotation is the default branch, so a property added to the table without a case here would
// silently be compared with the rotation.
float poseValue(const BonePose& pose, Property property) {
    switch (property) {
    case Property::X: return pose.x;
    case Property::Y: return pose.y;
    case Property::ScaleX: return pose.scaleX;
    case Property::ScaleY: return pose.scaleY;
    case Property::ShearX: return pose.shearX;
    case Property::ShearY: return pose.shearY;
    default: return pose.rotation;
    }
}

TEST(CurveEvaluation, TableOfEncodingsAndQueryTimes) {
    for (const CurveCase& c : kCases) {
        SCOPED_TRACE(c.name);
        auto data = test::readJson(skeletonWith(c.version, c.timeline, c.keys), c.scale);
        ASSERT_NE(data, nullptr);
        Skeleton skeleton(data);
        // At weight 1 from Setup the result depends on the setup pose and the keys alone. Before
        // the first key this leaves the setup value, which the rotate case at 0.25 s expects as
        // 10.
        data->findAnimation("a")->apply(skeleton, c.time, false, 1, MixBlend::Setup);
        EXPECT_NEAR(poseValue(skeleton.bones()[0].pose(), c.property), c.expected, 1e-3);
    }
}

// Evaluation remembers the segment it found last time; whatever order times come in (forward,
// back, on a key, past the ends), the pose must be the one a fresh load gives.
TEST(CurveEvaluation, TheRememberedSegmentNeverChangesTheResult) {
    // Packs the awkward segments into one timeline: linear, Bézier from 0.5 s, stepped from 1 s,
    // and two keys sharing the time 1.5 s, a segment of zero length. The first four curve numbers
    // shape x and the last four y.
    const std::string json = skeletonWith("4.2.11", "translate", R"([
        {"x": 0, "y": 0},
        {"time": 0.5, "x": 10, "y": -10, "curve": [0.6, 10, 0.9, 30, 0.6, -10, 0.9, -20]},
        {"time": 1, "x": 30, "y": -20, "curve": "stepped"},
        {"time": 1.5, "x": 40, "y": 5},
        {"time": 1.5, "x": 45, "y": 6},
        {"time": 2, "x": 0, "y": 0}])");
    auto remembering = test::readJson(json);
    ASSERT_NE(remembering, nullptr);
    Skeleton skeleton(remembering);
    // Starts with neighbouring times in one segment (0.1 then 0.2, 0.7 then 0.75), then lands on
    // keys, jumps back from 1.7 to 0.3, and leaves the range at both ends. The step from 0.5 to
    // 0.49 crosses a key backwards by a hair.
    for (const float time : {0.1f, 0.2f, 0.7f, 0.75f, 1.0f, 1.2f, 1.5f, 1.7f, 0.3f, 2.0f, 9.0f, -1.0f, 0.5f, 0.49f, 1.99f}) {
        SCOPED_TRACE(time);
        // The same animation and skeleton are used for every time, so a segment remembered from
        // one pass is carried into the next.
        remembering->findAnimation("a")->apply(skeleton, time, false, 1, MixBlend::Setup);
        // Loads the data again instead of only making a new skeleton, so no remembered segment can
        // be shared with the animation under test.
        auto fresh = test::readJson(json);
        Skeleton expected(fresh);
        fresh->findAnimation("a")->apply(expected, time, false, 1, MixBlend::Setup);
        // Exact equality is intended: a remembered segment may save the search but must lead to
        // the very same arithmetic.
        EXPECT_EQ(skeleton.bones()[0].pose().x, expected.bones()[0].pose().x);
        EXPECT_EQ(skeleton.bones()[0].pose().y, expected.bones()[0].pose().y);
    }
}

// Two timelines of one bone keying the same value: the later one in the file wins, whatever the
// batching of bone timelines does to their order.
TEST(CurveEvaluation, OfTwoTimelinesKeyingOneValueTheLaterWins) {
    // The same two timelines in both file orders. With a single order the test could pass just
    // because one kind of timeline is applied after the other.
    const struct {
        const char* timelines;
        float x;
    } kOrders[] = {
        {R"("translate": [{"x": 10}], "translatex": [{"value": 20}])", 20},
        {R"("translatex": [{"value": 20}], "translate": [{"x": 10}])", 10},
    };
    for (const auto& order : kOrders) {
        SCOPED_TRACE(order.timelines);
        auto data = test::readJson(std::string(R"({"skeleton": {"spine": "4.2.11"}, "bones": [{"name": "root"}],
            "animations": {"a": {"bones": {"root": {)") + order.timelines + "}}}}}");
        ASSERT_NE(data, nullptr);
        Skeleton skeleton(data);
        // Each timeline has one key, at time 0, so full weight writes 10 or 20 outright and x
        // shows which write came last.
        data->findAnimation("a")->apply(skeleton, 0, false, 1, MixBlend::Setup);
        EXPECT_EQ(skeleton.bones()[0].pose().x, order.x);
    }
}

// The key is an offset of 100 on a setup rotation of 10, so the full-weight target is 110. The
// three calls build on one another: each starts with the pose the last one left, and reordering
// them changes the expected numbers.
TEST(CurveEvaluation, PartialWeightsBlendFromSetupOrFromTheCurrentPose) {
    auto data = test::readJson(skeletonWith("4.2.11", "rotate", R"([{"value": 100}])"));
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    const Animation& animation = *data->findAnimation("a");
    // Moves the pose away from the setup value, so that Replace and Setup cannot give the same
    // answer.
    skeleton.bone(0).pose().rotation = 50;
    animation.apply(skeleton, 0, false, 0.5f, MixBlend::Replace);
    EXPECT_NEAR(skeleton.bones()[0].pose().rotation, 80, 1e-4); // 50 toward 110
    // The 80 left by the previous call is ignored: the blend starts at 10 and goes half of the
    // remaining 100, to 60.
    animation.apply(skeleton, 0, false, 0.5f, MixBlend::Setup);
    EXPECT_NEAR(skeleton.bones()[0].pose().rotation, 60, 1e-4); // 10 toward 110
    animation.apply(skeleton, 0, false, 0.5f, MixBlend::Add);
    EXPECT_NEAR(skeleton.bones()[0].pose().rotation, 110, 1e-4); // 60 + half of 100
}

} // namespace
} // namespace skeleton
