/*
 * Loads atlases and skeletons once and shares them as read-only assets between callers. load goes
 * through loadAtlas first, so skeletons using the same atlas file also share the parsed atlas.
 * Only successful results are stored, so a failed load is tried again on the next call.
 */
#include "skeleton/SkeletonCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "skeleton/SkeletonJsonReader.h"

namespace skeleton {

SkeletonCache& SkeletonCache::getInstance() {
    static SkeletonCache cache;
    return cache;
}

std::shared_ptr<const Atlas> SkeletonCache::loadAtlas(const std::string& atlasFile) {
    if (const auto found = atlases_.find(atlasFile); found != atlases_.end()) {
        return found->second;
    }
    const std::string text = engine::FileUtils::getInstance().getStringFromFile(atlasFile);
    if (text.empty()) {
        engine::log("skeleton: atlas '%s' is missing or empty", atlasFile.c_str());
        return nullptr;
    }
    std::shared_ptr<const Atlas> atlas = Atlas::parse(text, atlasFile);
    if (atlas) {
        atlases_[atlasFile] = atlas;
    }
    return atlas;
}

std::shared_ptr<const SkeletonAsset> SkeletonCache::load(const std::string& jsonFile, const std::string& atlasFile,
                                                         float scale) {
    // The line breaks keep the parts apart, so that different pairs of names cannot run together
    // into one key. Scale belongs to the key because it is passed to the reader and shapes the
    // data.
    const std::string key = jsonFile + '\n' + atlasFile + '\n' + std::to_string(scale);
    if (const auto found = skeletons_.find(key); found != skeletons_.end()) {
        return found->second;
    }
    auto atlas = loadAtlas(atlasFile);
    if (!atlas) {
        return nullptr;
    }
    const std::string json = engine::FileUtils::getInstance().getStringFromFile(jsonFile);
    if (json.empty()) {
        engine::log("skeleton: '%s' is missing or empty", jsonFile.c_str());
        return nullptr;
    }
    auto asset = std::make_shared<SkeletonAsset>();
    asset->data = SkeletonJsonReader::read(json, atlas, scale, jsonFile);
    if (!asset->data) {
        return nullptr;
    }
    // Page images sit beside the atlas file.
    const auto slash = atlasFile.find_last_of('/');
    // Keeps the slash: "a/b.atlas" gives "a/", and a name without a slash gives an empty folder.
    const std::string folder = slash == std::string::npos ? std::string() : atlasFile.substr(0, slash + 1);
    for (const AtlasPage& page : atlas->pages()) {
        const std::string file = folder + page.name;
        const bool present = engine::FileUtils::getInstance().isFileExist(file);
        if (!present) {
            engine::log("skeleton %s: atlas page image '%s' is missing; its attachments are not drawn",
                        jsonFile.c_str(), file.c_str());
        }
        // One entry per page, in atlas order; an empty name marks a missing image and keeps later
        // pages at their index.
        asset->pageFiles.push_back(present ? file : std::string());
    }
    skeletons_[key] = asset;
    return asset;
}

// Assets still held elsewhere live on through their shared pointers, but a later load builds a
// separate copy.
void SkeletonCache::purge() {
    atlases_.clear();
    skeletons_.clear();
}

} // namespace skeleton
