// Every entry of the asset manifest exists in the generated asset folder and loads through the
// engine: pictures and atlas pages decode, skeletons load with the bones and animations the
// manifest asks for and every attachment finds its atlas region, particle files load and emit,
// sounds decode (SDL_mixer, as the audio backend does), font families resolve to their own file
// and open, and the string table has every key with one string per language.
#include "tests/game/AssetManifestFile.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/FontCache.h"
#include "engine/scene/ParticleSystem.h"
#include "skeleton/Atlas.h"
#include "skeleton/SkeletonAnimation.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

namespace snuggle_test {
namespace {

// Every key's list must hold this many strings; the English one sits at the zero-based index
// below.
constexpr int kLanguages = 55;
constexpr int kEnglish = 13;

// Each checker returns "" when the entry is fine, else what is wrong with it.
using Checker = std::function<std::string(const ManifestEntry&)>;

std::string checkPicture(const std::string& name)
{
    // A raw pointer into the cache, not owned here; TearDown empties the cache.
    engine::Texture* texture = engine::TextureCache::getInstance().addImage(name);
    if (texture == nullptr) {
        return "does not decode";
    }
    if (texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) {
        return "is empty";
    }
    return "";
}

std::unique_ptr<skeleton::Atlas> readAtlas(const std::string& name)
{
    // May give null, which callers test before use.
    return skeleton::Atlas::parse(readText(generatedAssetPath(name)), name);
}

// Pages decode and match their stated size; regions lie inside their page and never overlap.
std::string checkAtlas(const ManifestEntry& entry)
{
    const auto atlas = readAtlas(entry.name);
    if (atlas == nullptr || atlas->regions().empty()) {
        return "has no page or no region";
    }
    for (const auto& page : atlas->pages()) {
        engine::Texture* texture = engine::TextureCache::getInstance().addImage(page.name);
        if (texture == nullptr || texture->getPixelsWide() != page.width || texture->getPixelsHigh() != page.height) {
            return "page " + page.name + " does not decode at its stated size";
        }
    }
    const auto& regions = atlas->regions();
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const auto& a = regions[i];
        const auto& page = atlas->pages()[static_cast<std::size_t>(a.page)];
        // A rotated region lies on its side, so its width and height trade places on the page: one
        // of 10 by 20 covers 20 by 10.
        const int aw = a.rotated ? a.height : a.width;
        const int ah = a.rotated ? a.width : a.height;
        if (a.x < 0 || a.y < 0 || a.x + aw > page.width || a.y + ah > page.height) {
            return "region " + a.name + " leaves its page";
        }
        // Starting after i visits each pair once and never compares a region with itself.
        for (std::size_t j = i + 1; j < regions.size(); ++j) {
            const auto& b = regions[j];
            const int bw = b.rotated ? b.height : b.width;
            const int bh = b.rotated ? b.width : b.height;
            // Strict comparisons let regions touch: one covering x 0 to 10 does not overlap one
            // starting at 10. Regions on different pages are not compared by position.
            if (a.page == b.page && a.x < b.x + bw && b.x < a.x + aw && a.y < b.y + bh && b.y < a.y + ah) {
                return "regions " + a.name + " and " + b.name + " overlap";
            }
        }
    }
    return "";
}

// The runtime loads the skeleton with every bone and animation asked for; the attachments are
// checked against the atlas by name, since the runtime only logs a missing region.
std::string checkSkeleton(const ManifestEntry& entry)
{
    // Drops the five characters of ".json", so "a.json" gives "a" and the atlas is looked for
    // under the same base name.
    const std::string base = entry.name.substr(0, entry.name.size() - 5);
    auto* node = skeleton::SkeletonAnimation::createWithJsonFile(entry.name, base + ".atlas", 1);
    if (node == nullptr) {
        return "does not load";
    }
    for (const auto& bone : listAfter(entry.requirements, "bones")) {
        if (node->findBone(bone) == nullptr) {
            return "lacks the bone " + bone;
        }
    }
    for (const auto& animation : listAfter(entry.requirements, "animations")) {
        if (node->setAnimation(0, animation, false) == nullptr) {
            return "lacks the animation " + animation;
        }
    }
    // The file is parsed a second time as plain JSON to walk each skin, its slots and their
    // attachments, names the loaded node is not asked for here.
    rapidjson::Document json;
    json.Parse(readText(generatedAssetPath(entry.name)).c_str());
    const auto atlas = readAtlas(base + ".atlas");
    for (const auto& skin : json["skins"].GetArray()) {
        for (const auto& slot : skin["attachments"].GetObject()) {
            for (const auto& attachment : slot.value.GetObject()) {
                // An attachment's own name stands for its region unless it gives a path.
                const std::string region =
                    attachment.value.HasMember("path") ? attachment.value["path"].GetString() : attachment.name.GetString();
                if (atlas == nullptr || atlas->findRegion(region) == nullptr) {
                    return "attachment " + region + " has no region in its atlas";
                }
            }
        }
    }
    return "";
}

std::string checkParticle(const ManifestEntry& entry)
{
    auto* system = engine::ParticleSystem::create(entry.name);
    if (system == nullptr) {
        return "does not load";
    }
    if (system->getTexture() == nullptr) {
        return "has no texture";
    }
    // Starts the emission afresh and then runs sixty steps of 1/60, one second. Some particle must
    // be alive at the end of that second for the entry to pass.
    system->resetSystem();
    for (int frame = 0; frame < 60; ++frame) {
        system->update(1.0F / 60);
    }
    return system->getParticleCount() > 0 ? "" : "emits nothing";
}

std::string checkSound(const ManifestEntry& entry)
{
    // The mixer decodes the whole file and converts it to the format of the open audio device, so
    // the device must have been opened in SetUp.
    Mix_Chunk* chunk = Mix_LoadWAV(generatedAssetPath(entry.name).c_str());
    if (chunk == nullptr) {
        return std::string("does not decode: ") + Mix_GetError();
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // alen counts bytes, and the device is opened with 16-bit samples, hence the 2. In mono at
    // 22050 Hz, 44100 bytes make one second.
    const double seconds = chunk->alen / (2.0 * channels * frequency);
    Mix_FreeChunk(chunk);
    // Judged by length: in mono at 22050 Hz, 0.05 s is 2205 bytes.
    if (seconds < 0.05) {
        return "is silent";
    }
    if (entry.name == "MUSIC.mp3" && (seconds < 30 || seconds > 60)) {
        return "lasts " + std::to_string(seconds) + " s, not 30 to 60 s";
    }
    return "";
}

std::string checkFont(const ManifestEntry& entry)
{
    const std::string resolved = engine::FontCache::getInstance().resolve(entry.name);
    // The resolved path must contain the family's own name followed by a dot, whatever the
    // extension, so a fallback to another font is caught.
    if (resolved.find("fonts/" + entry.name + ".") == std::string::npos) {
        return "resolves to " + resolved + " instead of its own file";
    }
    TTF_Font* font = engine::FontCache::getInstance().font(entry.name, 32);
    int width = 0;
    int height = 0;
    // The null check comes first, so a font that failed to open is never measured. TTF_SizeUTF8
    // returns 0 on success.
    if (font == nullptr || TTF_SizeUTF8(font, "Snuggle Paws Gala", &width, &height) != 0 || width <= 0) {
        return "does not open or renders nothing";
    }
    return "";
}

std::string checkStringTable(const ManifestEntry& entry)
{
    const engine::ValueMap table = engine::FileUtils::getInstance().getValueMapFromFile(entry.name);
    for (const auto& key : listAfter(entry.requirements, "keys")) {
        const auto found = table.find(key);
        // The type is checked before the value is read as a list.
        if (found == table.end() || found->second.getType() != engine::Value::Type::Vector) {
            return "lacks the key " + key;
        }
        const engine::ValueVector& texts = found->second.asValueVector();
        // The size is compared first, so index 13 is read only from a list of 55.
        if (texts.size() != kLanguages || texts[kEnglish].asString().empty()) {
            return key + " has " + std::to_string(texts.size()) + " strings or no English text";
        }
    }
    return "";
}

class AssetManifest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without generated assets the test is skipped, not failed. The skip returns from SetUp at
        // once, but gtest still runs TearDown.
        if (!std::filesystem::exists(generatedAssetPath("MultiLanguage.plist"))) {
            GTEST_SKIP() << "no generated assets in " << SNUGGLE_ASSET_DIR;
        }
        // Must be set before SDL_Init, which picks the audio driver; the dummy one lets this run
        // on machines without sound.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        engine::FileUtils::getInstance().setAssetRoots({SNUGGLE_ASSET_DIR});
    }

    void TearDown() override
    {
        // Objects the checkers left in the pool go first, then the cached textures and fonts, and
        // the audio device and SDL last.
        engine::AutoreleasePool::instance().drain();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::FontCache::getInstance().clear();
        engine::FileUtils::getInstance().setAssetRoots({});
        Mix_CloseAudio();
        SDL_Quit();
    }
};

TEST_F(AssetManifest, EveryEntryExistsAndLoads)
{
    const std::map<std::string, Checker> checkers = {
        {"image", [](const ManifestEntry& entry) { return checkPicture(entry.name); }},
        {"atlas", checkAtlas},
        {"skeleton-json", checkSkeleton},
        {"particle", checkParticle},
        {"sound", checkSound},
        {"font", checkFont},
        {"plist", checkStringTable},
    };
    const auto manifest = readAssetManifest();
    // An empty manifest would make the loop below pass without checking anything.
    ASSERT_FALSE(manifest.empty());
    for (const auto& entry : manifest) {
        const auto checker = checkers.find(entry.kind);
        if (checker == checkers.end()) {
            // An unknown kind counts as a failure, so a new kind of asset cannot go unchecked, and
            // the loop still goes on.
            ADD_FAILURE() << entry.name << " has an unknown kind " << entry.kind;
            continue;
        }
        // Not fatal, so one run reports each faulty entry along with the checker's reason.
        EXPECT_EQ(checker->second(entry), "") << entry.name;
    }
}

} // namespace
} // namespace snuggle_test
