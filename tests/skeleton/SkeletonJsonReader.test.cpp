/*
 * Checks that the reader turns skeleton JSON into the right data, using two fixture rigs and a set
 * of small broken snippets. The fixture tests load data, build a Skeleton from it and compare
 * bones, slots, attachments and world vertices with fixed numbers; looping over both rigs holds
 * the two formats to the same expectations. The bad-input table checks instead whether loading
 * gives null and which single line is logged. Tests share only constant tables, and each case
 * loads data of its own.
 */
#include "skeleton/SkeletonDrawer.h"
#include "skeleton/SkeletonJsonReader.h"
#include "tests/skeleton/SkeletonTestSupport.h"

#include <gtest/gtest.h>

namespace skeleton {
namespace {

// Gives the slot's vertices as x, y pairs in world space, taken from the skeleton's current pose.
// The name must exist in the data, because the index found for it subscripts slots() directly: a
// skeleton's slots stand in the same order as its data's.
std::vector<float> worldVertices(const Skeleton& skeleton, const std::string& slot) {
    std::vector<float> out;
    SkeletonDrawer::computeVertices(skeleton, skeleton.slots()[skeleton.data().findSlot(slot)], out);
    return out;
}

// Compares sizes first, so that one counter can index both lists. The fatal check ends only this
// helper, not the calling test, which goes on to its next expectation.
void expectFloats(const std::vector<float>& actual, const std::vector<float>& expected, float tolerance) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "at " << i;
    }
}

struct Fixture {
    const char* json;
    const char* atlas;
};
// Each JSON file goes with its own atlas. A test that loops over this table holds both rigs to one
// set of numbers, so a change to one rig has to be matched in the other.
const Fixture kFixtures[] = {{"rig38.json", "rig.atlas"}, {"rig42.json", "rig42.atlas"}};

TEST(SkeletonJsonReader, BothVersionsGiveTheSameSetupPoseAndGeometry) {
    for (const Fixture& f : kFixtures) {
        SCOPED_TRACE(f.json);
        auto data = test::loadFixture(f.json, f.atlas);
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(data->bones.size(), 5u);
        EXPECT_EQ(data->bones[2].inherit, Inherit::NoScale);
        EXPECT_EQ(data->bones[3].inherit, Inherit::OnlyTranslation);
        EXPECT_EQ(data->slots[1].blend, BlendMode::Additive);
        EXPECT_NEAR(data->slots[1].color.a, 128 / 255.0f, 1e-6);
        EXPECT_TRUE(data->slots[2].hasDarkColor);
        EXPECT_NEAR(data->slots[2].darkColor.r, 64 / 255.0f, 1e-6);

        // The vertices below are read straight after construction, with no updateWorldTransform()
        // call, so the constructor has to leave the bones posed.
        Skeleton skeleton(data);
        // Region "body": the original 40 x 64 image, stripped 2 px at the left, 20 above the body bone at (0, 50).
        expectFloats(worldVertices(skeleton, "bodySlot"), {-16, 38, -16, 102, 16, 102, 16, 38}, 1e-4f);
        const Attachment& body = *skeleton.slots()[0].attachment;
        // Corners run bottom left, top left, top right, bottom right, while v grows downwards: the
        // corner at (-16, 38) has v 0.5 and the one at (-16, 102) has v 0.
        expectFloats(body.uvs, {0, 0.5f, 0, 0, 0.25f, 0, 0.25f, 0.5f}, 1e-6f);
        // Unweighted mesh on the arm, turned 90° at (30, 50), with a rotated region.
        expectFloats(worldVertices(skeleton, "armSlot"), {34, 50, 34, 66, 26, 66, 26, 50}, 1e-4f);
        // The first two vertices lie 16 units apart along the arm, from (34, 50) to (34, 66), yet
        // only v changes between them, from 0.125 to 0, because the region lies turned on the
        // page.
        expectFloats(skeleton.slots()[1].attachment->uvs, {0.5f, 0.125f, 0.5f, 0, 0.25f, 0, 0.25f, 0.125f}, 1e-6f);
        // Weighted mesh: the last vertex is shared half and half by body and head.
        expectFloats(worldVertices(skeleton, "headSlot"), {-8, 42, 8, 42, 0, 78}, 1e-4f);
        // The hat's bone is listed only by the "red" skin.
        EXPECT_FALSE(skeleton.findBone("hatBone")->isActive());
    }
}

// setSkin() alone must swap the slot's attachment and switch on the bone that the skin lists; no
// further call comes between it and the checks. A skin name that the data lacks gives false.
TEST(SkeletonJsonReader, SkinsSwitchAttachmentsAndBones) {
    for (const Fixture& f : kFixtures) {
        SCOPED_TRACE(f.json);
        auto data = test::loadFixture(f.json, f.atlas);
        ASSERT_NE(data, nullptr);
        Skeleton skeleton(data);
        const int hatSlot = data->findSlot("hatSlot");
        // Compared by address: the slot must point at the very attachment that the default skin
        // finds.
        EXPECT_EQ(skeleton.slots()[hatSlot].attachment, data->defaultSkin()->find(hatSlot, "hat"));
        ASSERT_TRUE(skeleton.setSkin("red"));
        EXPECT_TRUE(skeleton.findBone("hatBone")->isActive());
        const Attachment* redHat = skeleton.slots()[hatSlot].attachment;
        ASSERT_NE(redHat, nullptr);
        EXPECT_EQ(redHat->page, 1);
        EXPECT_FLOAT_EQ(redHat->uvs[0], 0.25f); // hat-red starts 8 px into the 32 px page
        EXPECT_FALSE(skeleton.setSkin("blue"));
    }
}

TEST(SkeletonJsonReader, LinkedMeshSharesGeometryWithItsOwnRegion) {
    auto data = test::loadFixture("rig38.json", "rig.atlas");
    ASSERT_NE(data, nullptr);
    const int headSlot = data->findSlot("headSlot");
    const Attachment* parent = data->defaultSkin()->find(headSlot, "head");
    const Attachment* linked = data->findSkin("red")->find(headSlot, "head");
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->vertices, parent->vertices);
    EXPECT_EQ(linked->bones, parent->bones);
    EXPECT_EQ(linked->page, 1);
    // Index 4 is the u of the third vertex, which sits midway between the other two. The region
    // starts at 0.25 and is 0.25 wide, so its middle is at 0.375.
    EXPECT_FLOAT_EQ(linked->uvs[4], 0.25f + 0.5f * 0.25f); // middle of hat-red
}

// At scale 2 the arm's x of 30 becomes 60 and the body corner (-16, 38) becomes (-32, 76), while
// the rotation stays at 90 degrees.
TEST(SkeletonJsonReader, LoaderScaleMultipliesLengthsButNotAngles) {
    auto data = test::loadFixture("rig42.json", "rig42.atlas", 2);
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->bones[2].x, 60);
    EXPECT_FLOAT_EQ(data->bones[2].rotation, 90);
    Skeleton skeleton(data);
    expectFloats(worldVertices(skeleton, "bodySlot"), {-32, 76, -32, 204, 32, 204, 32, 76}, 1e-3f);
}

TEST(SkeletonJsonReader, AnimationsOfBothVersionsPoseAlike) {
    for (const Fixture& f : kFixtures) {
        SCOPED_TRACE(f.json);
        auto data = test::loadFixture(f.json, f.atlas);
        ASSERT_NE(data, nullptr);
        const Animation& walk = *data->findAnimation("walk");
        EXPECT_FLOAT_EQ(walk.duration(), 1.5f); // the event at 1.5 counts
        Skeleton skeleton(data);
        // Setup blending at full weight makes each sample stand alone, so the one at 0.75 further
        // down does not build on this one.
        walk.apply(skeleton, 0.25f, false, 1, MixBlend::Setup);
        EXPECT_NEAR(skeleton.findBone("body")->pose().rotation, 14.835644f, 1e-3);
        EXPECT_NEAR(skeleton.findBone("body")->pose().x, 5, 1e-4);
        EXPECT_EQ(skeleton.slots()[0].attachment, data->defaultSkin()->find(0, "body"));
        EXPECT_EQ(skeleton.drawOrder(), (std::vector<int>{0, 1, 2, 3}));

        walk.apply(skeleton, 0.75f, false, 1, MixBlend::Setup);
        EXPECT_NEAR(skeleton.findBone("body")->pose().x, 10, 1e-4); // stepped
        EXPECT_EQ(skeleton.slots()[0].attachment, nullptr);
        // Entries are slot indexes in drawing order: slot 0 has moved two places later, after
        // slots 1 and 2 but still before slot 3.
        EXPECT_EQ(skeleton.drawOrder(), (std::vector<int>{1, 2, 0, 3}));
        const BonePose& arm = skeleton.findBone("arm")->pose();
        EXPECT_NEAR(arm.scaleX, 1.75f, 1e-4);
        EXPECT_NEAR(arm.scaleY, 0.625f, 1e-4);
        EXPECT_NEAR(arm.shearX, 7.5f, 1e-4);
        EXPECT_NEAR(skeleton.slots()[1].color.a, 0.25f, 1e-4);
    }
}

// One broken input and its expected outcome. The logged text is matched as part of a line, so a
// row needs only the telling words, not the whole message.
struct BadInput {
    const char* name;
    const char* json;
    bool loads; // false: the reader gives null
    const char* logged;
};

// The first five rows break the JSON itself, or the bones and slots that the rest hangs on, and
// give null. In the other rows one constraint, attachment or timeline is faulty and the skeleton
// loads without it. In the weighted mesh row each vertex is a bone count, then bone, x, y and
// weight, so its 15 numbers do fit 3 vertices, but the first names bone 9 in a skeleton whose only
// bone is 0.
const BadInput kBadInputs[] = {
    {"malformed JSON", R"({"bones": [{"name": "root"})", false, "malformed JSON"},
    {"not an object", R"([1, 2])", false, "not an object"},
    {"no bones", R"({"slots": []})", false, "no bones"},
    {"missing parent", R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "ghost"}]})", false,
     "bone 'arm' has missing parent 'ghost'"},
    {"slot on a missing bone", R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "ghost"}]})", false,
     "slot 's' is on missing bone 'ghost'"},
    {"unknown attachment type",
     R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "a"}],
        "skins": [{"name": "default", "attachments": {"s": {"a": {"type": "hologram"}}}}]})",
     true, "attachment 'a' has unknown type 'hologram'"},
    {"missing atlas region",
     R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "a"}],
        "skins": [{"name": "default", "attachments": {"s": {"a": {"path": "nowhere"}}}}]})",
     true, "needs atlas region 'nowhere', which is missing"},
    {"mesh triangle out of range",
     R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "a"}],
        "skins": [{"name": "default", "attachments": {"s": {"a": {"type": "mesh", "path": "square",
        "uvs": [0, 0, 1, 1], "triangles": [0, 1, 7], "vertices": [0, 0, 1, 1]}}}}]})",
     true, "triangle outside its vertices"},
    {"weighted mesh naming a missing bone",
     R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "a"}],
        "skins": [{"name": "default", "attachments": {"s": {"a": {"type": "mesh", "path": "square",
        "uvs": [0, 0, 1, 1, 0, 1], "triangles": [0, 1, 2], "vertices": [1, 9, 0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 1]}}}}]})",
     true, "vertices that do not match"},
    {"physics constraint without its bone", R"({"bones": [{"name": "root"}], "physics": [{"name": "p", "bone": "x"}]})",
     true, "physics constraint 'p' needs a bone and a positive fps"},
    {"physics constraint stepping at 0 fps",
     R"({"bones": [{"name": "root"}], "physics": [{"name": "p", "bone": "root", "fps": 0}]})",
     true, "physics constraint 'p' needs a bone and a positive fps"},
    {"path constraint without its slot", R"({"bones": [{"name": "root"}], "path": [{"name": "p", "bones": ["root"]}]})",
     true, "path constraint 'p' needs a target slot and bones"},
    {"path with too few lengths",
     R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
        "skins": [{"name": "default", "attachments": {"s": {"p": {"type": "path", "vertexCount": 6, "lengths": [],
        "vertices": [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 3, 3]}}}}]})",
     true, "path 'p' has unusable vertices or lengths"},
    {"transform constraint without its target",
     R"({"bones": [{"name": "root"}], "transform": [{"name": "t", "bones": ["root"], "target": "x"}]})",
     true, "transform constraint 't' needs a target and bones"},
    {"IK without its target", R"({"bones": [{"name": "root"}], "ik": [{"name": "k", "bones": ["root"], "target": "x"}]})",
     true, "IK constraint 'k' needs a target"},
    {"clipping without vertices",
     R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
        "skins": [{"name": "default", "attachments": {"s": {"c": {"type": "clipping", "end": "s"}}}}]})",
     true, "clipping 'c' has unusable vertices"},
    {"deform of a missing skin",
     R"({"bones": [{"name": "root"}], "animations": {"a": {"deform": {"default": {"s": {"m": [{"time": 2}]}}}}}})",
     true, "deforms meshes of missing skin 'default'"},
    {"deform of a region",
     R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
        "skins": [{"name": "default", "attachments": {"s": {"square": {}}}}],
        "animations": {"a": {"attachments": {"default": {"s": {"square": {"deform": [{"time": 2}]}}}}}}})",
     true, "deforms 'square', which is not a mesh of slot 's'"},
};

TEST(SkeletonJsonReader, BadInputIsLoggedOnceAndNeverCrashes) {
    for (const BadInput& c : kBadInputs) {
        SCOPED_TRACE(c.name);
        // Made afresh for each row and before the read, so it holds that row's lines alone.
        test::LogCapture log;
        auto data = test::readJson(c.json);
        EXPECT_EQ(data != nullptr, c.loads);
        EXPECT_TRUE(log.contains(c.logged)) << (log.lines().empty() ? "(no log)" : log.lines()[0]);
        // Counted before the Skeleton is built, so this covers what was logged while reading.
        EXPECT_EQ(log.lines().size(), 1u);
        if (data) {
            Skeleton skeleton(data); // the skeleton still poses, without the missing part
            // The empty() test comes first because some rows have no slots, and slots()[0] must
            // not be evaluated for them.
            EXPECT_TRUE(skeleton.slots().empty() || skeleton.slots()[0].attachment == nullptr);
        }
    }
}

// The data has no skin named "default", so the deform timeline cannot be kept; its only key, at
// time 2, still sets the animation's length.
TEST(SkeletonJsonReader, SkippedTimelinesStillCountTowardTheDuration) {
    auto data = test::readJson(
        R"({"bones": [{"name": "root"}], "animations": {"a": {"deform": {"default": {"s": {"m": [{"time": 2}]}}}}}})");
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->findAnimation("a")->duration(), 2);
}

} // namespace
} // namespace skeleton
