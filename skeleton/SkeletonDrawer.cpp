/*
 * Turns a posed skeleton into triangle batches for the draw list. draw() walks the slots in
 * drawing order and either hands an attachment to drawSlot() or, for a clipping attachment, starts
 * the shared clipper, which then masks later slots until the end slot is reached. Positions are
 * computed and clipped in skeleton space, and toWorld is applied last. The member vectors are
 * scratch space reused from slot to slot, so one drawer must not serve two draws at the same time.
 */
#include "skeleton/SkeletonDrawer.h"

#include "engine/render/BlendFunc.h"

#include <algorithm>
#include <cmath>

namespace skeleton {

namespace {
using engine::BlendFunc;

// With premultiplied pages the colour already contains alpha, so the source factor becomes ONE in
// normal and additive mode. Multiply and screen use the same factors for both kinds of page.
BlendFunc blendFor(BlendMode mode, bool premultiplied) {
    const uint32_t source = premultiplied ? BlendFunc::ONE : BlendFunc::SRC_ALPHA;
    switch (mode) {
    case BlendMode::Additive: return {source, BlendFunc::ONE};
    case BlendMode::Multiply: return {BlendFunc::DST_COLOR, BlendFunc::ONE_MINUS_SRC_ALPHA};
    case BlendMode::Screen: return {BlendFunc::ONE, BlendFunc::ONE_MINUS_SRC_COLOR};
    case BlendMode::Normal: break;
    }
    return {source, BlendFunc::ONE_MINUS_SRC_ALPHA};
}

// NaN-safe: a pose driven to nonsense draws transparent rather than invoking undefined conversions.
uint8_t toByte(float v) { return v > 0 ? (v < 1 ? static_cast<uint8_t>(v * 255.0f + 0.5f) : 255) : 0; }
} // namespace

void SkeletonDrawer::computeVertices(const Skeleton& skeleton, const Slot& slot, std::vector<float>& out) {
    const Attachment& attachment = *slot.attachment;
    const auto& bones = skeleton.bones();
    out.resize(static_cast<std::size_t>(attachment.vertexCount) * 2);
    // A deform of a different length, such as one made for another attachment, is ignored in
    // favour of the attachment's own vertices.
    const bool deformed = !slot.deform.empty() && slot.deform.size() == attachment.deformLength();
    if (!attachment.isWeighted()) {
        const SequenceFrame* frame = attachment.isRegion ? attachment.frame(slot.sequenceIndex) : nullptr;
        // For unweighted attachments the deform holds complete positions that replace the
        // vertices, whereas weighted ones below add it as offsets. A region without a deform takes
        // its vertices from the current sequence frame, if there is one.
        const float* v = deformed ? slot.deform.data()
                         : frame != nullptr ? frame->vertices.data()
                                            : attachment.vertices.data();
        const Bone& bone = bones[slot.data->bone];
        const float a = bone.getA(), b = bone.getB(), c = bone.getC(), d = bone.getD();
        const float x = bone.getWorldX(), y = bone.getWorldY();
        for (int i = 0; i < attachment.vertexCount; ++i, v += 2) {
            out[i * 2] = a * v[0] + b * v[1] + x;
            out[i * 2 + 1] = c * v[0] + d * v[1] + y;
        }
        return;
    }
    const float* v = attachment.vertices.data();
    const float* offset = deformed ? slot.deform.data() : nullptr;
    // A run per vertex: the number of bones, then their indices. {2, 0, 3, 1, 4} means bones 0 and
    // 3 for the first vertex and bone 4 for the second, which uses three x, y, weight triples.
    const int* influence = attachment.bones.data();
    for (int i = 0; i < attachment.vertexCount; ++i) {
        float wx = 0, wy = 0;
        const int count = *influence++;
        for (int k = 0; k < count; ++k, v += 3) {
            const Bone& bone = bones[*influence++];
            float bx = v[0], by = v[1];
            if (offset != nullptr) {
                bx += offset[0];
                by += offset[1];
                // Offsets come in pairs per influence, not per vertex, so this pointer advances
                // with `v`.
                offset += 2;
            }
            wx += (bone.getA() * bx + bone.getB() * by + bone.getWorldX()) * v[2];
            wy += (bone.getC() * bx + bone.getD() * by + bone.getWorldY()) * v[2];
        }
        out[i * 2] = wx;
        out[i * 2 + 1] = wy;
    }
}

void SkeletonDrawer::draw(const Skeleton& skeleton, const std::vector<const engine::Texture*>& pages,
                          engine::Color4F tint, const engine::AffineTransform& toWorld, engine::DrawList& list) {
    // Holds a slot index, not a place in the drawing order; -1 matches no slot.
    int clipEnd = -1;
    for (int index : skeleton.drawOrder()) {
        const Slot& slot = skeleton.slots()[index];
        const Attachment* attachment = slot.attachment;
        if (attachment != nullptr && skeleton.bones()[slot.data->bone].isActive()) {
            if (!attachment->isClipping) {
                drawSlot(skeleton, slot, pages, tint, toWorld, list);
            } else if (!clipper_.isActive()) { // one clip at a time: a second one inside it is ignored
                // The clipper keeps its own copy of the polygon, so drawSlot() can overwrite
                // positions_ while clipping is active.
                computeVertices(skeleton, slot, positions_);
                clipper_.start(positions_);
                clipEnd = attachment->clipEnd;
                continue; // a clip that ends at its own slot lasts to the end
            }
        }
        // The end slot ends clipping even when it draws nothing.
        if (index == clipEnd) {
            clipper_.stop();
        }
    }
    // Ends a clip whose end slot did not come up after it, so that it does not carry over into the
    // next draw.
    clipper_.stop();
}

void SkeletonDrawer::drawSlot(const Skeleton& skeleton, const Slot& slot,
                              const std::vector<const engine::Texture*>& pages, engine::Color4F tint,
                              const engine::AffineTransform& toWorld, engine::DrawList& list) {
    const Attachment* attachment = slot.attachment;
    const SequenceFrame* frame = attachment->frame(slot.sequenceIndex);
    const int page = frame != nullptr ? frame->page : attachment->page;
    // `pages` must match the atlas page for page, because the same index is used on atlas->pages()
    // below without another check.
    if (page < 0 || static_cast<std::size_t>(page) >= pages.size() || pages[page] == nullptr) {
        return;
    }
    const bool premultiplied = skeleton.data().atlas->pages()[page].premultipliedAlpha;
    const engine::Color4F& s = slot.color;
    const engine::Color4F& k = attachment->color;
    const float alpha = tint.a * s.a * k.a;
    // Premultiplied colours are scaled by the combined alpha: full red at alpha 0.5 becomes 1 *
    // 0.5 * 255 + 0.5 = 128.
    const float rgbScale = premultiplied ? alpha : 1;
    const engine::Color4B color{toByte(tint.r * s.r * k.r * rgbScale), toByte(tint.g * s.g * k.g * rgbScale),
                                toByte(tint.b * s.b * k.b * rgbScale), toByte(alpha)};
    if (color.a == 0) {
        return;
    }
    computeVertices(skeleton, slot, positions_);
    if (!std::all_of(positions_.begin(), positions_.end(), [](float v) { return std::isfinite(v); })) {
        return; // a pose driven to nonsense is not handed to the renderer
    }
    const float* positions = positions_.data();
    const float* uvs = frame != nullptr ? frame->uvs.data() : attachment->uvs.data();
    const int* triangles = attachment->triangles.data();
    std::size_t vertexCount = static_cast<std::size_t>(attachment->vertexCount);
    std::size_t indexCount = attachment->triangles.size();
    if (clipper_.isActive()) {
        clipper_.clip(positions, uvs, triangles, indexCount, clippedPositions_, clippedUVs_, clippedTriangles_);
        // The new indices refer to the clipped corners, so positions, texture coordinates, indices
        // and both counts have to change together.
        positions = clippedPositions_.data();
        uvs = clippedUVs_.data();
        triangles = clippedTriangles_.data();
        vertexCount = clippedPositions_.size() / 2;
        indexCount = clippedTriangles_.size();
        if (indexCount == 0) {
            return;
        }
    }
    vertices_.resize(vertexCount);
    for (std::size_t i = 0; i < vertexCount; ++i) {
        // The transform comes after clipping because the clipping polygon is in skeleton space as
        // well.
        vertices_[i] = {toWorld.apply({positions[i * 2], positions[i * 2 + 1]}), color, {uvs[i * 2], uvs[i * 2 + 1]}};
    }
    list.addTriangles(pages[page], blendFor(slot.data->blend, premultiplied), vertices_.data(),
                      vertices_.size(), triangles, indexCount);
}

void SkeletonDrawer::drawBones(const Skeleton& skeleton, const engine::AffineTransform& toWorld,
                               engine::DrawList& list) {
    static constexpr int kWedge[3] = {0, 1, 2};
    const engine::Color4B red{255, 0, 0, 255};
    for (const Bone& bone : skeleton.bones()) {
        if (!bone.isActive()) {
            continue;
        }
        // Bones shorter than 4 units, including those of length 0, are drawn 4 units long so that
        // they remain visible.
        const float length = std::max(bone.getData().length, 4.0f);
        const engine::Vec2 origin{bone.getWorldX(), bone.getWorldY()};
        const engine::Vec2 tip = origin + engine::Vec2{bone.getA(), bone.getC()} * length;
        // The bone's second axis gives the wedge its width, 2 units to either side of the origin
        // before the bone's own scale.
        const engine::Vec2 side = engine::Vec2{bone.getB(), bone.getD()} * 2.0f;
        const engine::Vertex wedge[3] = {{toWorld.apply(origin + side), red, {}},
                                         {toWorld.apply(origin - side), red, {}},
                                         {toWorld.apply(tip), red, {}}};
        list.addTriangles(nullptr, BlendFunc::alpha(), wedge, 3, kWedge, 3);
    }
}

} // namespace skeleton
