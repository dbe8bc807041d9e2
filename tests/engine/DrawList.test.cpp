/*
 * Checks how a draw list gathers quads and triangles into batches and how it numbers their
 * indices. Vertices and indices each go into one shared array, and a batch is a run of indices
 * with one texture and one blend mode. The test works out every offset by hand, then clears the
 * list and fills it far enough to make its storage grow.
 */
#include "engine/render/DrawList.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <vector>

using engine::BlendFunc;
using engine::DrawList;
using engine::Texture;
using engine::Vertex;

namespace {

engine::RefPtr<Texture> smallTexture() {
    const std::vector<uint8_t> pixels(4 * 4 * 4, 255);
    engine::RefPtr<Texture> texture = Texture::createFromPixels(4, 4, pixels.data());
    // No director frame runs in this test, so the pool is drained by hand; the RefPtr keeps the
    // texture alive.
    engine::AutoreleasePool::instance().drain();
    return texture;
}

void addQuad(DrawList& list, const Texture* texture, BlendFunc blend) {
    // All vertices are zero, because only batching and index numbering are checked.
    const Vertex quad[4] = {};
    list.addQuad(texture, blend, quad);
}

// Every quad's six indices name its own four vertices, wherever triangles came between.
void expectQuadIndicesAt(const DrawList& list, std::size_t firstIndex, int firstVertex) {
    // Two triangles that share the edge between vertices 1 and 2.
    const int expected[6] = {0, 1, 2, 2, 1, 3};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(list.indices()[firstIndex + i], firstVertex + expected[i]) << "index " << firstIndex + i;
    }
}

} // namespace

// Quads join the batch before them only while texture and blend match, also after triangles were added
// to it, after the list was cleared, and while the storage grows.
TEST(DrawList, QuadsJoinTheLastBatchOnlyWhileTextureAndBlendMatch) {
    // The two textures have equal pixels, so only their identity can separate the batches.
    const engine::RefPtr<Texture> first = smallTexture();
    const engine::RefPtr<Texture> second = smallTexture();
    DrawList list;
    addQuad(list, first.get(), BlendFunc::alpha());
    addQuad(list, first.get(), BlendFunc::alpha());
    const Vertex triangle[3] = {};
    const int triangleIndices[3] = {0, 1, 2};
    list.addTriangles(first.get(), BlendFunc::alpha(), triangle, 3, triangleIndices, 3);
    addQuad(list, first.get(), BlendFunc::alpha());
    addQuad(list, second.get(), BlendFunc::alpha());
    addQuad(list, second.get(), BlendFunc::additive());
    // Differs from the batch before it in blend mode alone. The additive quad after it must open a
    // fifth batch, since only the last batch can be joined.
    list.addTriangles(second.get(), BlendFunc::alpha(), triangle, 3, triangleIndices, 3);
    addQuad(list, second.get(), BlendFunc::additive());

    const auto& batches = list.batches();
    ASSERT_EQ(batches.size(), 5u);
    EXPECT_EQ(batches[0].texture, first.get());
    // Two quads, a triangle and a quad: 6 + 6 + 3 + 6.
    EXPECT_EQ(batches[0].indexCount, 21u);
    EXPECT_EQ(batches[1].texture, second.get());
    EXPECT_EQ(batches[1].indexCount, 6u);
    EXPECT_EQ(batches[2].blend, BlendFunc::additive());
    EXPECT_EQ(batches[3].blend, BlendFunc::alpha());
    EXPECT_EQ(batches[4].blend, BlendFunc::additive());
    // The indices of the four batches before it: 21 + 6 + 6 + 3.
    EXPECT_EQ(batches[4].firstIndex, 36u);
    // The quad after the triangle: 6 + 6 + 3 indices and 4 + 4 + 3 vertices come before it.
    expectQuadIndicesAt(list, 15, 11);
    // The last quad: 15 vertices in the first batch, then 4, 4 and 3 make 26.
    expectQuadIndicesAt(list, 36, 26);
    EXPECT_EQ(list.vertices().size(), 30u);

    list.clear();
    addQuad(list, second.get(), BlendFunc::additive());
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].firstIndex, 0u);
    expectQuadIndicesAt(list, 0, 0);

    constexpr int kMany = 1000; // beyond what the first frames allocated: the room grows on the way
    // Starts at 1 because one quad was already added after the clear.
    for (int i = 1; i < kMany; ++i) {
        addQuad(list, second.get(), BlendFunc::additive());
    }
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].indexCount, 6u * kMany);
    EXPECT_EQ(list.vertices().size(), 4u * kMany);
    for (int i = 0; i < kMany; ++i) {
        expectQuadIndicesAt(list, 6u * i, 4 * i);
    }
}
