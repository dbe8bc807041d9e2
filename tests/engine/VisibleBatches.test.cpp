/*
 * Checks how the batches of one draw list are compared with another's, to find which window areas
 * must be drawn again, and how batches are looked up by area. Squares are turned into quads in a
 * draw list, and the visible batches are built from that list and a window size. The comparison
 * gives a list of areas, or no value when the screen cannot be treated as the old picture plus
 * additions.
 */
#include "engine/render/VisibleBatches.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

using engine::BlendFunc;
using engine::DrawList;
using engine::PixelArea;
using engine::Texture;
using engine::Vertex;
using engine::VisibleBatches;

namespace {

constexpr int kWide = 100;
constexpr int kHigh = 80;

// A square of `side` window pixels from (x, y), in a batch of its own picture.
struct Square {
    // Index into the fixture's five pictures, so 0 to 4.
    int picture;
    float x;
    float y;
    float side;
};

class VisibleBatchesTest : public ::testing::Test {
protected:
    // The RefPtr members hold their own references, so the pictures outlive the draining of the
    // pool.
    VisibleBatchesTest() {
        const std::vector<uint8_t> pixels(4 * 4 * 4, 255);
        for (engine::RefPtr<Texture>& picture : pictures_) {
            picture = Texture::createFromPixels(4, 4, pixels.data());
        }
        engine::AutoreleasePool::instance().drain();
    }

    // Appends to the caller's list, which should start empty and stays alive beside the result.
    // Neighbouring squares use different pictures, so each keeps a batch of its own and its place
    // in the list equals its place in the input.
    [[nodiscard]] VisibleBatches batchesOf(const std::vector<Square>& squares, DrawList& list, int wide = kWide) const {
        const engine::Color4B white{255, 255, 255, 255};
        for (const Square& s : squares) {
            const Vertex quad[4] = {{{s.x, s.y + s.side}, white, {0, 1}},
                                    {{s.x + s.side, s.y + s.side}, white, {1, 1}},
                                    {{s.x, s.y}, white, {0, 0}},
                                    {{s.x + s.side, s.y}, white, {1, 0}}};
            list.addQuad(pictures_[static_cast<std::size_t>(s.picture)].get(), BlendFunc::alpha(), quad);
        }
        return VisibleBatches(list, list.vertices(), wide, kHigh);
    }

    std::array<engine::RefPtr<Texture>, 5> pictures_;
};

void expectSameArea(const PixelArea& actual, const PixelArea& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
}

} // namespace

// A picture's batches, all found in order among a screen's, leave only the screen's others to draw
// again, each with a pixel all round; anything else about the screen means drawing it whole.
TEST_F(VisibleBatchesTest, OnlyBatchesAddedAroundThePicturesOwnAreDrawnAgain) {
    const std::vector<Square> picture = {{0, 0, 0, 100}, {2, 30, 20, 10}, {3, 60, 40, 10}};
    struct Case {
        const char* name;
        std::vector<Square> screen;
        int screenWide;
        // An empty list means nothing needs drawing again; no value means the whole screen does.
        std::optional<std::vector<PixelArea>> added;
    };
    // Areas are rounded outwards to whole pixels and then widened by one on each side. The button
    // at x 10.5 with side 8 covers 10.5 to 18.5, so 10 to 19, then 9 to 20: x 9, width 11. Its y
    // range 5 to 13 becomes 4 to 14, height 10.
    const Case cases[] = {
        {"the same", picture, kWide, std::vector<PixelArea>{}},
        {"a button under the others and one over them",
         {{0, 0, 0, 100}, {1, 10.5F, 5, 8}, {2, 30, 20, 10}, {3, 60, 40, 10}, {4, 90, 70, 5}},
         kWide,
         std::vector<PixelArea>{{9, 4, 11, 10}, {89, 69, 7, 7}}},
        {"a button parked outside the window", {{0, 0, 0, 100}, {1, 500, 5, 8}, {2, 30, 20, 10}, {3, 60, 40, 10}},
         kWide, std::vector<PixelArea>{}},
        {"a batch moved by a fraction", {{0, 0, 0, 100}, {2, 30.25F, 20, 10}, {3, 60, 40, 10}}, kWide, std::nullopt},
        {"a batch missing", {{0, 0, 0, 100}, {3, 60, 40, 10}}, kWide, std::nullopt},
        {"two batches swapped", {{0, 0, 0, 100}, {3, 60, 40, 10}, {2, 30, 20, 10}}, kWide, std::nullopt},
        {"another window size", picture, kWide + 1, std::nullopt},
    };
    DrawList pictureList;
    const VisibleBatches drawn = batchesOf(picture, pictureList);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList screenList;
        const std::optional<std::vector<PixelArea>> added =
            drawn.areasAddedIn(batchesOf(c.screen, screenList, c.screenWide));
        // Presence is compared first, since the sizes below may be read only when both sides hold
        // a list.
        ASSERT_EQ(added.has_value(), c.added.has_value());
        if (!added) {
            continue;
        }
        ASSERT_EQ(added->size(), c.added->size());
        for (std::size_t i = 0; i < added->size(); ++i) {
            expectSameArea((*added)[i], (*c.added)[i]);
        }
    }
}

// The batches reaching into an area, by their place in the list, skipping one outside the window.
TEST_F(VisibleBatchesTest, BatchesMeetingAnAreaAreNamedByTheirPlaceInTheList) {
    DrawList list;
    const VisibleBatches batches =
        batchesOf({{0, 0, 0, 100}, {1, -50, 5, 8}, {2, 30, 20, 10}, {3, 60, 40, 10}, {4, 35, 25, 2}}, list);
    // The area spans 32 to 36 by 22 to 26. It meets the squares at (30, 20) and (35, 25) and the
    // one filling the window. The square at x -50 is skipped but still takes place 1, so the
    // results are 0, 2 and 4.
    EXPECT_EQ(batches.batchesMeeting({32, 22, 4, 4}), (std::vector<std::size_t>{0, 2, 4}));
    EXPECT_EQ(batches.batchesMeeting({0, 0, 1, 1}), (std::vector<std::size_t>{0}));
}
