#include "skeleton/AttachmentJsonReader.h"

#include "engine/base/Log.h"
#include "skeleton/DegreeMath.h"

#include <algorithm>
#include <cmath>

namespace skeleton {

namespace {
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
    if (!(value >= 0) || value >= static_cast<float>(limit) || value != std::floor(value)) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

std::string sequenceSuffix(const json::Value& object) {
    const json::Value* sequence = json::member(object, "sequence");
    if (sequence == nullptr || !sequence->IsObject()) {
        return {};
    }
    const float frame = json::number(*sequence, "start", 1) + json::number(*sequence, "setupIndex", 0);
    const float digits = json::number(*sequence, "digits", 0);
    if (!(frame >= 0 && frame < 1e6f) || !(digits >= 0 && digits < 16)) {
        return {};
    }
    std::string text = std::to_string(static_cast<int>(frame));
    const auto width = static_cast<std::size_t>(digits);
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}
} // namespace

const AtlasRegion* AttachmentJsonReader::regionFor(const json::Value& object, const std::string& key,
                                                   std::string& name) const {
    name = json::string(object, "name", key);
    const std::string path = json::string(object, "path", name) + sequenceSuffix(object);
    const AtlasRegion* region = atlas_.findRegion(path);
    if (region == nullptr) {
        engine::log("skeleton %s: attachment '%s' needs atlas region '%s', which is missing; it is not drawn",
                    format_.nameForLog.c_str(), key.c_str(), path.c_str());
    }
    return region;
}

std::optional<Attachment> AttachmentJsonReader::readRegion(const json::Value& object, const std::string& key) const {
    Attachment quad;
    const AtlasRegion* region = regionFor(object, key, quad.name);
    if (region == nullptr) {
        return std::nullopt;
    }
    const float s = format_.scale;
    const float x = json::number(object, "x", 0) * s, y = json::number(object, "y", 0) * s;
    const float rotation = json::number(object, "rotation", 0);
    const float kx = json::number(object, "scaleX", 1), ky = json::number(object, "scaleY", 1);
    const float width = json::number(object, "width", 32) * s, height = json::number(object, "height", 32) * s;
    quad.color = json::color(object, "color", {});
    quad.page = region->page;

    // Corners of the packed image inside the original one, which `width` x `height` covers.
    const float scaleX = width / static_cast<float>(std::max(region->originalWidth, 1)) * kx;
    const float scaleY = height / static_cast<float>(std::max(region->originalHeight, 1)) * ky;
    const float x1 = -width / 2 * kx + static_cast<float>(region->offsetX) * scaleX;
    const float y1 = -height / 2 * ky + static_cast<float>(region->offsetY) * scaleY;
    const float x2 = x1 + static_cast<float>(region->width) * scaleX;
    const float y2 = y1 + static_cast<float>(region->height) * scaleY;
    const float corners[8] = {x1, y1, x1, y2, x2, y2, x2, y1}; // bottom-left, top-left, top-right, bottom-right
    float sinR, cosR;
    sinCosDegrees(rotation, sinR, cosR);
    quad.vertexCount = 4;
    for (int i = 0; i < 4; ++i) {
        const float px = corners[i * 2], py = corners[i * 2 + 1];
        quad.vertices.push_back(px * cosR - py * sinR + x);
        quad.vertices.push_back(px * sinR + py * cosR + y);
    }
    const float u = region->u, v = region->v, u2 = region->u2, v2 = region->v2;
    if (region->rotated) {
        quad.uvs = {u2, v2, u, v2, u, v, u2, v};
    } else {
        quad.uvs = {u, v2, u, v, u2, v, u2, v2};
    }
    quad.regionUVs = {0, 1, 0, 0, 1, 0, 1, 1};
    quad.triangles = {0, 1, 2, 2, 3, 0};
    quad.isRegion = true;
    return quad;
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
    const AtlasRegion* region = regionFor(object, key, mesh.name);
    if (region == nullptr) {
        return std::nullopt;
    }
    mesh.color = json::color(object, "color", {});
    mapUVs(*region, mesh);
    return mesh;
}

std::optional<Attachment> AttachmentJsonReader::link(const json::Value& object, const std::string& key,
                                                     const Attachment& parent) const {
    Attachment mesh = parent;
    const AtlasRegion* region = regionFor(object, key, mesh.name);
    if (region == nullptr) {
        return std::nullopt;
    }
    // 4.1 renamed the flag that makes a linked mesh follow its parent's deform keys.
    const bool followsParent = json::boolean(object, "timelines", json::boolean(object, "deform", true));
    mesh.timelineParent = followsParent ? parent.deformSource() : nullptr;
    mesh.color = json::color(object, "color", {});
    mapUVs(*region, mesh);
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
    const std::size_t curves = static_cast<std::size_t>(path.vertexCount / 3) - (path.closed ? 0 : 1);
    if (!read || path.lengths.size() != curves || curves == 0) {
        engine::log("skeleton %s: path '%s' has unusable vertices or lengths; it is not applied",
                    format_.nameForLog.c_str(), key.c_str());
        return std::nullopt;
    }
    for (float& length : path.lengths) {
        length *= format_.scale;
    }
    return path;
}

// Weighted iff the vertex array is not simply x, y per uv pair.
bool AttachmentJsonReader::readVertices(const json::Value& object, Attachment& mesh) const {
    std::vector<float> raw;
    if (!readFloats(object, "vertices", raw)) {
        return false;
    }
    const float s = format_.scale;
    if (raw.size() == static_cast<std::size_t>(mesh.vertexCount) * 2) {
        for (float v : raw) {
            mesh.vertices.push_back(v * s);
        }
        return true;
    }
    std::size_t i = 0;
    for (int vertex = 0; vertex < mesh.vertexCount; ++vertex) {
        int influences = 0;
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
            mesh.vertices.push_back(raw[i + 3]);
        }
    }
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
            mesh.uvs[i] = region.u - (oh - oy - h) / pw + v * oh / pw;
            mesh.uvs[i + 1] = region.v - (ow - ox - w) / ph + (1 - u) * ow / ph;
        } else {
            mesh.uvs[i] = region.u - ox / pw + u * ow / pw;
            mesh.uvs[i + 1] = region.v - (oh - oy - h) / ph + v * oh / ph;
        }
    }
}

} // namespace skeleton
