/*
 * Reads geometry from JSON and, for regions and meshes, ties it to the atlas through
 * resolveRegions, which calls a placement function (placeQuad or mapUVs) for the single region or
 * for each frame of a sequence. Placement overwrites the page and UVs of the one Attachment being
 * built, so each frame is copied out before the next is placed. Paths and clipping polygons skip
 * the atlas but share readVertices with meshes; it needs vertexCount set first. On failure the
 * half-built Attachment is dropped and the caller gets an empty optional.
 */
#include "skeleton/AttachmentJsonReader.h"

#include "engine/base/Log.h"
#include "skeleton/DegreeMath.h"

#include <algorithm>
#include <cmath>

namespace skeleton {

namespace {
// Appends to `out`, and may leave it partly filled when a value that is not a number ends the read
// with false; callers then give up the whole attachment.
bool readFloats(const json::Value& object, const char* key, std::vector<float>& out) {
    const json::Value* array = json::member(object, key);
    if (array == nullptr || !array->IsArray()) {
        return false;
    }
    out.reserve(array->Size());
    for (const auto& v : array->GetArray()) {
        if (!v.IsNumber()) {
            return false;
        }
        out.push_back(static_cast<float>(v.GetDouble()));
    }
    return true;
}

// An integer in [0, limit), however the number was written.
bool asIndex(float value, int limit, int& out) {
    // The negated comparison also rejects NaN, and the range is checked before the cast, which
    // would be undefined for a float too big for int. 3.0 passes, 2.5 does not.
    if (!(value >= 0) || value >= static_cast<float>(limit) || value != std::floor(value)) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

// A sequence's frame count, first number, zero padding and setup frame; count 0 without one.
struct Sequence {
    int count = 0, start = 1, digits = 0, setupIndex = 0;
};

Sequence sequenceOf(const json::Value& object) {
    const json::Value* sequence = json::member(object, "sequence");
    if (sequence == nullptr || !sequence->IsObject()) {
        return {};
    }
    const float count = json::number(*sequence, "count", 0), start = json::number(*sequence, "start", 1);
    const float digits = json::number(*sequence, "digits", 0), setup = json::number(*sequence, "setupIndex", 0);
    // Each range is tested in negated form so that NaN fails as well. A rejected sequence gives
    // count 0, and resolveRegions then looks up the plain path as if there were no sequence.
    if (!(count >= 1 && count <= 1000) || !(start >= 0 && start < 1e6f) || !(digits >= 0 && digits < 16) ||
        !(setup >= 0 && setup < count)) {
        return {};
    }
    return {static_cast<int>(count), static_cast<int>(start), static_cast<int>(digits), static_cast<int>(setup)};
}

// "path" then the frame's number, zero-padded to `digits`.
std::string framePath(const std::string& path, const Sequence& sequence, int frame) {
    // With path "run_", start 1 and digits 2, frame 0 gives "run_01". A number longer than
    // `digits` is kept whole.
    std::string number = std::to_string(sequence.start + frame);
    const auto width = static_cast<std::size_t>(sequence.digits);
    if (number.size() < width) {
        number.insert(0, width - number.size(), '0');
    }
    return path + number;
}
} // namespace

// Logs a miss here, so resolveRegions and its callers return without a message of their own. The
// region stays owned by the atlas.
const AtlasRegion* AttachmentJsonReader::findRegion(const std::string& key, const std::string& path) const {
    const AtlasRegion* region = atlas_.findRegion(path);
    if (region == nullptr) {
        engine::log("skeleton %s: attachment '%s' needs atlas region '%s', which is missing; it is not drawn",
                    format_.nameForLog.c_str(), key.c_str(), path.c_str());
    }
    return region;
}

// The setup region, and every frame of a sequence through `placeFrame`; false (logged) when any is
// missing.
bool AttachmentJsonReader::resolveRegions(const json::Value& object, const std::string& key, Attachment& attachment,
                                          const PlaceFrame& placeFrame) const {
    attachment.name = json::string(object, "name", key);
    // The lookup falls back from `path` to `name` to the key in the skin.
    const std::string path = json::string(object, "path", attachment.name);
    const Sequence sequence = sequenceOf(object);
    if (sequence.count == 0) {
        const AtlasRegion* region = findRegion(key, path);
        if (region != nullptr) {
            placeFrame(*region, attachment);
        }
        return region != nullptr;
    }
    // Collected apart from the attachment, so one missing frame leaves `frames` unset and fails
    // the whole attachment.
    std::vector<SequenceFrame> frames;
    for (int i = 0; i < sequence.count; ++i) {
        const AtlasRegion* region = findRegion(key, framePath(path, sequence, i));
        if (region == nullptr) {
            return false;
        }
        placeFrame(*region, attachment);
        // Copied at once, since the next placeFrame overwrites these fields. A mesh keeps no
        // vertices per frame because its geometry is the same for all of them.
        frames.push_back({attachment.page, attachment.isRegion ? attachment.vertices : std::vector<float>{},
                          attachment.uvs});
    }
    // After the loop the attachment still holds the last frame, so the setup frame is put back.
    // `setup` refers into `frames` and is read before the move below.
    const SequenceFrame& setup = frames[static_cast<std::size_t>(sequence.setupIndex)];
    attachment.page = setup.page;
    attachment.uvs = setup.uvs;
    if (attachment.isRegion) {
        attachment.vertices = setup.vertices;
    }
    attachment.frames = std::move(frames);
    attachment.setupFrame = sequence.setupIndex;
    return true;
}

std::optional<Attachment> AttachmentJsonReader::readRegion(const json::Value& object, const std::string& key) const {
    Attachment quad;
    // Set before resolveRegions, which checks it to decide whether each frame keeps its own
    // corners.
    quad.isRegion = true;
    quad.color = json::color(object, "color", {});
    // Same corner order as in placeQuad: bottom-left, top-left, top-right, bottom-right, with v
    // pointing down. The two triangles share the diagonal from corner 0 to corner 2.
    quad.regionUVs = {0, 1, 0, 0, 1, 0, 1, 1};
    quad.triangles = {0, 1, 2, 2, 3, 0};
    quad.vertexCount = 4;
    const auto place = [&](const AtlasRegion& region, Attachment& out) { placeQuad(object, region, out); };
    if (!resolveRegions(object, key, quad, place)) {
        return std::nullopt;
    }
    return quad;
}

void AttachmentJsonReader::placeQuad(const json::Value& object, const AtlasRegion& region, Attachment& quad) const {
    const float s = format_.scale;
    const float x = json::number(object, "x", 0) * s, y = json::number(object, "y", 0) * s;
    const float rotation = json::number(object, "rotation", 0);
    const float kx = json::number(object, "scaleX", 1), ky = json::number(object, "scaleY", 1);
    const float width = json::number(object, "width", 32) * s, height = json::number(object, "height", 32) * s;
    quad.page = region.page;

    // Corners of the packed image inside the original one, which `width` x `height` covers.
    const float scaleX = width / static_cast<float>(std::max(region.originalWidth, 1)) * kx;
    const float scaleY = height / static_cast<float>(std::max(region.originalHeight, 1)) * ky;
    // For width 100 over an original 50 wide, scaleX is 2; with offsetX 5 and a packed width of
    // 40, x1 is -50 + 10 = -40 and x2 is -40 + 80 = 40. The origin stays at the centre of the
    // original image, not of the packed one.
    const float x1 = -width / 2 * kx + static_cast<float>(region.offsetX) * scaleX;
    const float y1 = -height / 2 * ky + static_cast<float>(region.offsetY) * scaleY;
    const float x2 = x1 + static_cast<float>(region.width) * scaleX;
    const float y2 = y1 + static_cast<float>(region.height) * scaleY;
    const float corners[8] = {x1, y1, x1, y2, x2, y2, x2, y1}; // bottom-left, top-left, top-right, bottom-right
    float sinR, cosR;
    sinCosDegrees(rotation, sinR, cosR);
    // A sequence calls this once per frame on the same quad, so the corners of the previous frame
    // must go first.
    quad.vertices.clear();
    for (int i = 0; i < 4; ++i) {
        const float px = corners[i * 2], py = corners[i * 2 + 1];
        // Scale is already in the corners; rotation comes next and the offset x, y last, so the
        // offset itself is not turned.
        quad.vertices.push_back(px * cosR - py * sinR + x);
        quad.vertices.push_back(px * sinR + py * cosR + y);
    }
    const float u = region.u, v = region.v, u2 = region.u2, v2 = region.v2;
    if (region.rotated) {
        // Up in the image is left on the page and right in the image is up, so the bottom-left
        // corner samples (u2, v2) and the top-left one (u, v2).
        quad.uvs = {u2, v2, u, v2, u, v, u2, v};
    } else {
        quad.uvs = {u, v2, u, v, u2, v, u2, v2};
    }
}

std::optional<Attachment> AttachmentJsonReader::readMesh(const json::Value& object, const std::string& key) const {
    Attachment mesh;
    std::vector<float> triangles;
    if (!readFloats(object, "uvs", mesh.regionUVs) || !readFloats(object, "triangles", triangles) ||
        mesh.regionUVs.empty() || mesh.regionUVs.size() % 2 != 0 || triangles.size() % 3 != 0) {
        engine::log("skeleton %s: mesh '%s' has unusable uvs or triangles; it is not drawn",
                    format_.nameForLog.c_str(), key.c_str());
        return std::nullopt;
    }
    // The UVs alone fix the vertex count; the triangle check and readVertices below both measure
    // against it.
    mesh.vertexCount = static_cast<int>(mesh.regionUVs.size() / 2);
    for (float index : triangles) {
        int vertex = 0;
        if (!asIndex(index, mesh.vertexCount, vertex)) {
            engine::log("skeleton %s: mesh '%s' has a triangle outside its vertices; it is not drawn",
                        format_.nameForLog.c_str(), key.c_str());
            return std::nullopt;
        }
        mesh.triangles.push_back(vertex);
    }
    if (!readVertices(object, mesh)) {
        engine::log("skeleton %s: mesh '%s' has vertices that do not match its uvs; it is not drawn",
                    format_.nameForLog.c_str(), key.c_str());
        return std::nullopt;
    }
    mesh.color = json::color(object, "color", {});
    if (!resolveRegions(object, key, mesh, [&](const AtlasRegion& region, Attachment& out) { mapUVs(region, out); })) {
        return std::nullopt;
    }
    return mesh;
}

std::optional<Attachment> AttachmentJsonReader::link(const json::Value& object, const std::string& key,
                                                     const Attachment& parent) const {
    Attachment mesh = parent;
    // The copied frames carry UVs of the parent's regions, and resolveRegions fills `frames` only
    // when this mesh has a sequence of its own.
    mesh.frames.clear();
    mesh.setupFrame = 0;
    if (!resolveRegions(object, key, mesh, [&](const AtlasRegion& region, Attachment& out) { mapUVs(region, out); })) {
        return std::nullopt;
    }
    // 4.1 renamed the flag that makes a linked mesh follow its parent's deform keys.
    const bool followsParent = json::boolean(object, "timelines", json::boolean(object, "deform", true));
    // deformSource skips over a parent that itself follows another mesh, so a chain of links
    // points straight at the one holding the keys. The address is stored, so that mesh must stay
    // where it is.
    mesh.timelineParent = followsParent ? parent.deformSource() : nullptr;
    mesh.color = json::color(object, "color", {});
    return mesh;
}

std::optional<Attachment> AttachmentJsonReader::readPath(const json::Value& object, const std::string& key) const {
    Attachment path;
    path.name = key;
    path.isPath = true;
    path.closed = json::boolean(object, "closed", false);
    path.constantSpeed = json::boolean(object, "constantSpeed", true);
    const float count = json::number(object, "vertexCount", 0);
    path.vertexCount = count >= 3 && count <= 1e6f ? static_cast<int>(count) : 0;
    const bool read = path.vertexCount % 3 == 0 && path.vertexCount > 0 && readVertices(object, path) &&
                      readFloats(object, "lengths", path.lengths);
    // Twelve vertices are four points: three curves when open, four when closed. With a vertex
    // count of 0 an open path wraps around here, but `read` is already false then.
    const std::size_t curves = static_cast<std::size_t>(path.vertexCount / 3) - (path.closed ? 0 : 1);
    if (!read || path.lengths.size() != curves || curves == 0) {
        engine::log("skeleton %s: path '%s' has unusable vertices or lengths; it is not applied",
                    format_.nameForLog.c_str(), key.c_str());
        return std::nullopt;
    }
    for (float& length : path.lengths) {
        // Vertices were scaled in readVertices, so lengths need the same factor to match them.
        length *= format_.scale;
    }
    return path;
}

std::optional<Attachment> AttachmentJsonReader::readClipping(const json::Value& object, const std::string& key,
                                                             int endSlot) const {
    Attachment clip;
    clip.name = key;
    clip.isClipping = true;
    clip.clipEnd = endSlot;
    const float count = json::number(object, "vertexCount", 0);
    // Fewer than three vertices make no polygon; such a count becomes 0 and is refused below.
    clip.vertexCount = count >= 3 && count <= 1e6f ? static_cast<int>(count) : 0;
    if (clip.vertexCount == 0 || !readVertices(object, clip)) {
        engine::log("skeleton %s: clipping '%s' has unusable vertices; it does not clip",
                    format_.nameForLog.c_str(), key.c_str());
        return std::nullopt;
    }
    return clip;
}

// Weighted iff the vertex array is not simply x, y per uv pair.
bool AttachmentJsonReader::readVertices(const json::Value& object, Attachment& mesh) const {
    std::vector<float> raw;
    if (!readFloats(object, "vertices", raw)) {
        return false;
    }
    const float s = format_.scale;
    // A weighted vertex takes 1 + 4n numbers, at least five once it has a bone, so it does not
    // pass for a plain x, y pair.
    if (raw.size() == static_cast<std::size_t>(mesh.vertexCount) * 2) {
        for (float v : raw) {
            mesh.vertices.push_back(v * s);
        }
        return true;
    }
    std::size_t i = 0;
    for (int vertex = 0; vertex < mesh.vertexCount; ++vertex) {
        int influences = 0;
        // The order matters: the bounds test guards the read, and the read moves `i` past the
        // count before the rest is measured. A count of 2 needs eight more numbers: bone, x, y and
        // weight, twice.
        if (i >= raw.size() || !asIndex(raw[i++], boneCount_ + 1, influences) || raw.size() - i < influences * 4u) {
            return false;
        }
        mesh.bones.push_back(influences);
        for (int k = 0; k < influences; ++k, i += 4) {
            int bone = 0;
            if (!asIndex(raw[i], boneCount_, bone)) {
                return false;
            }
            mesh.bones.push_back(bone);
            mesh.vertices.push_back(raw[i + 1] * s);
            mesh.vertices.push_back(raw[i + 2] * s);
            // A weight is a share, not a distance, so it is not scaled.
            mesh.vertices.push_back(raw[i + 3]);
        }
    }
    // Numbers left over mean the array does not fit the vertex count.
    return i == raw.size();
}

// Mesh UVs span the original image; the page holds the packed (maybe stripped, maybe turned) part.
void AttachmentJsonReader::mapUVs(const AtlasRegion& region, Attachment& mesh) const {
    const AtlasPage& page = atlas_.pages()[region.page];
    const float pw = static_cast<float>(std::max(page.width, 1));
    const float ph = static_cast<float>(std::max(page.height, 1));
    const float w = static_cast<float>(region.width), h = static_cast<float>(region.height);
    const float ow = static_cast<float>(region.originalWidth), oh = static_cast<float>(region.originalHeight);
    const float ox = static_cast<float>(region.offsetX), oy = static_cast<float>(region.offsetY);
    mesh.page = region.page;
    mesh.uvs.resize(mesh.regionUVs.size());
    for (std::size_t i = 0; i + 1 < mesh.regionUVs.size(); i += 2) {
        const float u = mesh.regionUVs[i], v = mesh.regionUVs[i + 1];
        if (region.rotated) {
            // On a turned region page u follows image v, and page v runs against image u. offsetY
            // counts from the bottom and offsetX from the left, so the strips at the top and right
            // are what remains: oh - oy - h and ow - ox - w.
            mesh.uvs[i] = region.u - (oh - oy - h) / pw + v * oh / pw;
            mesh.uvs[i + 1] = region.v - (ow - ox - w) / ph + (1 - u) * ow / ph;
        } else {
            // With region.u 0.2 on a page 100 wide, ox 5 and ow 50, u 0 maps to 0.15, in the
            // stripped margin, and u 0.1 maps to 0.2, the packed edge.
            mesh.uvs[i] = region.u - ox / pw + u * ow / pw;
            mesh.uvs[i + 1] = region.v - (oh - oy - h) / ph + v * oh / ph;
        }
    }
}

} // namespace skeleton
