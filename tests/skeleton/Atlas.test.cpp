/*
 * Checks how atlas text becomes pages and regions, and what a refused text gives back. Two
 * fixtures in different layouts go through one set of expectations, with expectRegion comparing a
 * region's fields. Small inline texts then cover defaults, numbered frames, unknown keys and input
 * without a page. Parsing yields null on refusal, so the tests assert on the pointer before they
 * look inside.
 */
#include "skeleton/Atlas.h"
#include "tests/skeleton/SkeletonTestSupport.h"

#include <gtest/gtest.h>

namespace skeleton {
namespace {

void expectRegion(const AtlasRegion& r, int page, int x, int y, int w, int h, int ox, int oy, int ow, int oh,
                  bool rotated) {
    // The checks below report the same lines for every region, so the trace names the one that
    // failed.
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.page, page);
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(r.y, y);
    EXPECT_EQ(r.width, w);
    EXPECT_EQ(r.height, h);
    EXPECT_EQ(r.offsetX, ox);
    EXPECT_EQ(r.offsetY, oy);
    EXPECT_EQ(r.originalWidth, ow);
    EXPECT_EQ(r.originalHeight, oh);
    EXPECT_EQ(r.rotated, rotated);
}

// Both layouts describe the same two pages; they must read alike (apart from the pma flag).
TEST(Atlas, LegacyAndNewLayoutsReadTheSamePagesAndRegions) {
    for (const char* file : {"rig.atlas", "rig42.atlas"}) {
        SCOPED_TRACE(file);
        auto atlas = Atlas::parse(test::readFixture(file), file);
        ASSERT_NE(atlas, nullptr);
        ASSERT_EQ(atlas->pages().size(), 2u);
        EXPECT_EQ(atlas->pages()[0].name, "rig.png");
        EXPECT_EQ(atlas->pages()[0].width, 64);
        EXPECT_EQ(atlas->pages()[1].name, "rig2.png");
        EXPECT_EQ(atlas->pages()[1].height, 32);
        // Wrapping in std::string compares the characters; comparing two char pointers would
        // compare addresses.
        EXPECT_EQ(atlas->pages()[0].premultipliedAlpha, std::string(file) == "rig42.atlas");
        ASSERT_EQ(atlas->regions().size(), 5u);
        expectRegion(*atlas->findRegion("body"), 0, 0, 0, 16, 32, 2, 0, 20, 32, false);
        expectRegion(*atlas->findRegion("arm"), 0, 16, 0, 8, 16, 0, 0, 8, 16, true);
        expectRegion(*atlas->findRegion("hat-red"), 1, 8, 0, 8, 8, 0, 0, 8, 8, false);

        // A rotated region occupies height x width on the page.
        const AtlasRegion& arm = *atlas->findRegion("arm");
        // On a 64-pixel-wide page u is 16/64 and u2 is (16 + 16)/64, because the region's height
        // of 16 runs across the page. Its width of 8 runs down it, giving v2 = 8/64.
        EXPECT_FLOAT_EQ(arm.u, 0.25f);
        EXPECT_FLOAT_EQ(arm.v, 0);
        EXPECT_FLOAT_EQ(arm.u2, 0.5f);
        EXPECT_FLOAT_EQ(arm.v2, 0.125f);
        EXPECT_EQ(atlas->findRegion("missing"), nullptr);
    }
}

TEST(Atlas, DefaultsSequencesAndUnknownKeys) {
    // The same key means different things by position: size gives the page size under the page
    // name but the region size under a region name. The frames of "run" are listed with index 2
    // first, so text order alone would give the wrong first frame.
    const std::string text = "atlasLevel: ignored\n\n"
                             "frames.png\nsize: 32,16\nscale: 0.5\nunknown: 1, 2\n"
                             "run\nbounds: 0, 0, 8, 8\nindex: 2\nrotate: false\nsplit: 1, 2, 3, 4\n"
                             "run\nxy: 8, 0\nsize: 8, 8\nindex: 1\ncustom: 7\n"
                             "still\nbounds: 16, 0, 4, 4\nrotate: 90\n";
    auto atlas = Atlas::parse(text, "frames.atlas");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->regions().size(), 3u);
    const AtlasRegion& first = *atlas->findRegion("run");
    EXPECT_EQ(first.index, 1); // the lowest frame of a sequence
    EXPECT_EQ(first.originalWidth, 8); // no offsets: original = packed
    // "still" has no index line, and -1 marks a region outside any sequence.
    EXPECT_EQ(atlas->regions()[2].index, -1);
    EXPECT_TRUE(atlas->regions()[2].rotated);
    EXPECT_FALSE(atlas->pages()[0].premultipliedAlpha);
}

TEST(Atlas, TextWithoutPagesIsRefusedWithALogLine) {
    // The last text has key lines but no name line, so nothing in it opens a page.
    for (const char* text : {"", "\n\n", "size: 4, 4\nfilter: Linear\n"}) {
        test::LogCapture log;
        EXPECT_EQ(Atlas::parse(text, "empty.atlas"), nullptr);
        EXPECT_TRUE(log.contains("empty.atlas: no page"));
    }
}

} // namespace
} // namespace skeleton
