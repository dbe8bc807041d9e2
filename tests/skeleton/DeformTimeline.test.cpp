#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonDrawer.h"
#include "tests/skeleton/SkeletonTestSupport.h"

#include <gtest/gtest.h>

namespace skeleton {
namespace {

// Slot "s": a triangle mesh (0,0) (10,0) (0,10) on the root, with a linked mesh that follows its
// keys and one that does not. Slot "w": a weighted triangle whose second vertex sits halfway
// between the root and bone "b" (at x 100), at x 10. "push" moves the unweighted second vertex
// right by 4 at 0 s and 8 at 1 s; "nudge" by 10; "bulge" moves both influences of the weighted
// second vertex by 6 from 0.5 s on.
std::string rig(bool legacy) {
    const std::string keys = R"("s": {"mesh": DEFORM_PUSH}, "w": {"weighted": DEFORM_BULGE})";
    std::string push = R"([{"time": 0, "offset": 2, "vertices": [4]}, {"time": 1, "offset": 2, "vertices": [8]}])";
    std::string bulge = R"([{"time": 0.5, "offset": 2, "vertices": [6, 0, 6, 0]}])";
    std::string nudge = R"([{"offset": 2, "vertices": [10]}])";
    const auto wrap = [&](const std::string& k) { return legacy ? k : R"({"deform": )" + k + "}"; };
    const std::string section = legacy ? "deform" : "attachments";
    return std::string(R"({"skeleton": {"spine": ")") + (legacy ? "3.8.99" : "4.2.0") + R"("},
      "bones": [{"name": "root"}, {"name": "b", "parent": "root", "x": 100}],
      "slots": [{"name": "s", "bone": "root", "attachment": "mesh"}, {"name": "w", "bone": "root", "attachment": "weighted"}],
      "skins": [{"name": "default", "attachments": {
        "s": {"mesh": {"type": "mesh", "path": "square", "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2],
                       "vertices": [0, 0, 10, 0, 0, 10]},
              "follow": {"type": "linkedmesh", "path": "square", "parent": "mesh"},
              "own": {"type": "linkedmesh", "path": "square", "parent": "mesh", ")" +
           (legacy ? "deform" : "timelines") + R"(": false}},
        "w": {"weighted": {"type": "mesh", "path": "square", "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2],
              "vertices": [1, 0, 0, 0, 1, 2, 0, 10, 0, 0.5, 1, -90, 0, 0.5, 1, 1, 0, 10, 1]}}}}],
      "animations": {
        "push": {")" + section + R"(": {"default": {"s": {"mesh": )" + wrap(push) + R"(}}}},
        "nudge": {")" + section + R"(": {"default": {"s": {"mesh": )" + wrap(nudge) + R"(}}}},
        "bulge": {")" + section + R"(": {"default": {"w": {"weighted": )" + wrap(bulge) + R"(}}}}}})";
}

float secondVertexX(Skeleton& skeleton, const char* slot) {
    skeleton.updateWorldTransform();
    std::vector<float> world;
    SkeletonDrawer::computeVertices(skeleton, skeleton.slots()[skeleton.data().findSlot(slot)], world);
    return world[2];
}

struct DeformCase {
    const char* name;
    const char* animation;
    float time;
    const char* slot;
    const char* attachment; // shown on the slot before applying
    float expectedX;
};

// The setup second vertex is at x 10 on both slots.
const DeformCase kCases[] = {
    {"unweighted, between keys", "push", 0.5f, "s", "mesh", 16},
    {"unweighted, after the last key", "push", 3, "s", "mesh", 18},
    {"linked mesh following its parent", "push", 0.5f, "s", "follow", 16},
    {"linked mesh with keys of its own", "push", 0.5f, "s", "own", 10},
    {"weighted, every influence moves", "bulge", 0.5f, "w", "weighted", 16},
    {"weighted, before the first key", "bulge", 0.25f, "w", "weighted", 10},
};

TEST(DeformTimeline, ReshapesMeshesInBothLayouts) {
    for (bool legacy : {false, true}) {
        auto data = test::readJson(rig(legacy));
        ASSERT_NE(data, nullptr);
        for (const DeformCase& c : kCases) {
            SCOPED_TRACE(std::string(c.name) + (legacy ? " (3.8)" : " (4.2)"));
            Skeleton skeleton(data);
            const int slot = data->findSlot(c.slot);
            skeleton.setAttachment(slot, c.attachment);
            data->findAnimation(c.animation)->apply(skeleton, c.time, false, 1, MixBlend::Setup);
            EXPECT_NEAR(secondVertexX(skeleton, c.slot), c.expectedX, 1e-4);
        }
    }
}

TEST(DeformTimeline, BeforeTheFirstKeyTheBaseTrackShowsTheSetupShapeAgain) {
    auto data = test::readJson(rig(false));
    Skeleton skeleton(data);
    const Animation& bulge = *data->findAnimation("bulge");
    bulge.apply(skeleton, 0.5f, false, 1, MixBlend::Setup);
    ASSERT_NEAR(secondVertexX(skeleton, "w"), 16, 1e-4);
    bulge.apply(skeleton, 0.25f, false, 1, MixBlend::Setup);
    EXPECT_NEAR(secondVertexX(skeleton, "w"), 10, 1e-4);
    bulge.apply(skeleton, 0.25f, false, 1, MixBlend::Replace); // higher tracks leave it alone
    EXPECT_NEAR(secondVertexX(skeleton, "w"), 10, 1e-4);
}

TEST(DeformTimeline, AddingAccumulatesOffsetsFromSetup) {
    auto data = test::readJson(rig(false));
    Skeleton skeleton(data);
    data->findAnimation("push")->apply(skeleton, 0, false, 1, MixBlend::Setup);
    data->findAnimation("nudge")->apply(skeleton, 0, false, 0.5f, MixBlend::Add);
    EXPECT_NEAR(secondVertexX(skeleton, "s"), 10 + 4 + 10 * 0.5f, 1e-4);
}

// Two linked meshes of one parent share its keys, so 4.x keeps the deform when switching between
// them; 3.8 starts from the setup shape on every switch.
TEST(DeformTimeline, SwitchingBetweenMeshesOfOneParentKeepsTheDeformOnlyIn4x) {
    for (bool legacy : {false, true}) {
        SCOPED_TRACE(legacy ? "3.8" : "4.2");
        auto data = test::readJson(rig(legacy));
        Skeleton skeleton(data);
        data->findAnimation("push")->apply(skeleton, 0.5f, false, 1, MixBlend::Setup);
        skeleton.setAttachment(data->findSlot("s"), "follow");
        EXPECT_NEAR(secondVertexX(skeleton, "s"), legacy ? 10 : 16, 1e-4);
        skeleton.setAttachment(data->findSlot("s"), "own"); // not driven by the same keys
        EXPECT_NEAR(secondVertexX(skeleton, "s"), 10, 1e-4);
    }
}

} // namespace
} // namespace skeleton
