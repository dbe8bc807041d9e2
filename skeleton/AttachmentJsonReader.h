// AttachmentJsonReader: turns one attachment object of a skin into a drawable Attachment against its
// atlas region. Regions become four-vertex meshes; mesh UVs are mapped into the page.
#pragma once

#include "skeleton/Atlas.h"
#include "skeleton/Attachment.h"
#include "skeleton/JsonFormat.h"
#include "skeleton/JsonValues.h"

#include <functional>
#include <optional>
#include <string>

namespace skeleton {

class AttachmentJsonReader {
public:
    AttachmentJsonReader(const Atlas& atlas, const JsonFormat& format, int boneCount)
        : atlas_(atlas), format_(format), boneCount_(boneCount) {}

    // Empty (logged) when the attachment cannot be drawn.
    [[nodiscard]] std::optional<Attachment> readRegion(const json::Value& object, const std::string& key) const;
    [[nodiscard]] std::optional<Attachment> readMesh(const json::Value& object, const std::string& key) const;
    [[nodiscard]] std::optional<Attachment> readPath(const json::Value& object, const std::string& key) const;
    // `endSlot` is the slot index of the `end` key (-1: none).
    [[nodiscard]] std::optional<Attachment> readClipping(const json::Value& object, const std::string& key,
                                                         int endSlot) const;
    // A linked mesh: the parent's geometry with UVs of the linked mesh's own region.
    [[nodiscard]] std::optional<Attachment> link(const json::Value& object, const std::string& key,
                                                 const Attachment& parent) const;

private:
    using PlaceFrame = std::function<void(const AtlasRegion& region, Attachment& attachment)>;
    [[nodiscard]] const AtlasRegion* findRegion(const std::string& key, const std::string& path) const;
    [[nodiscard]] bool resolveRegions(const json::Value& object, const std::string& key, Attachment& attachment,
                                      const PlaceFrame& placeFrame) const;
    void placeQuad(const json::Value& object, const AtlasRegion& region, Attachment& quad) const;
    [[nodiscard]] bool readVertices(const json::Value& object, Attachment& mesh) const;
    void mapUVs(const AtlasRegion& region, Attachment& mesh) const;

    const Atlas& atlas_;
    const JsonFormat& format_;
    int boneCount_;
};

} // namespace skeleton
