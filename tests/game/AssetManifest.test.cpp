// Every entry of the asset manifest exists in the generated asset folder and loads: pictures and
// atlas pages decode through the engine's texture loader, skeletons have the bones and animations
// the manifest asks for and every attachment finds its atlas region, particle files parse with a
// usable texture, sounds decode, fonts open and render, and the string table has every key with
// one string per language.
#include "tests/game/AssetManifestFile.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <rapidjson/document.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <set>

namespace snuggle_test {
namespace {

constexpr int kLanguages = 55;
constexpr int kEnglish = 13;

// Each checker returns "" when the entry is fine, else what is wrong with it.
using Checker = std::function<std::string(const ManifestEntry&)>;

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string checkPicture(const std::string& name)
{
    engine::Texture* texture = engine::TextureCache::getInstance().addImage(name);
    if (texture == nullptr) {
        return "does not decode";
    }
    if (texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) {
        return "is empty";
    }
    return "";
}

struct AtlasFile {
    std::set<std::string> regions;
    std::vector<std::string> pages;
};

// Legacy and 4.0 layouts alike: a line without a colon is a page (after a blank line or at the
// start) or a region.
AtlasFile readAtlas(const std::string& path)
{
    AtlasFile atlas;
    std::stringstream in(readText(path));
    std::string line;
    bool expectPage = true;
    while (std::getline(in, line)) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) {
            expectPage = true;
            continue;
        }
        line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        if (line.find(':') != std::string::npos) {
            continue;
        }
        if (expectPage) {
            atlas.pages.push_back(line);
        } else {
            atlas.regions.insert(line);
        }
        expectPage = false;
    }
    return atlas;
}

std::string checkAtlas(const ManifestEntry& entry)
{
    const AtlasFile atlas = readAtlas(generatedAssetPath(entry.name));
    if (atlas.pages.empty() || atlas.regions.empty()) {
        return "has no page or no region";
    }
    for (const auto& page : atlas.pages) {
        if (const std::string problem = checkPicture(page); !problem.empty()) {
            return "page " + page + " " + problem;
        }
    }
    return "";
}

std::string checkSkeleton(const ManifestEntry& entry)
{
    rapidjson::Document json;
    json.Parse(readText(generatedAssetPath(entry.name)).c_str());
    if (json.HasParseError() || !json.IsObject() || !json.HasMember("bones") || !json.HasMember("animations")) {
        return "is not a skeleton file";
    }
    std::set<std::string> bones;
    for (const auto& bone : json["bones"].GetArray()) {
        bones.insert(bone["name"].GetString());
    }
    for (const auto& bone : listAfter(entry.requirements, "bones")) {
        if (bones.count(bone) == 0) {
            return "lacks the bone " + bone;
        }
    }
    for (const auto& animation : listAfter(entry.requirements, "animations")) {
        if (!json["animations"].HasMember(animation.c_str())) {
            return "lacks the animation " + animation;
        }
    }
    const std::string base = entry.name.substr(0, entry.name.size() - 5);
    const AtlasFile atlas = readAtlas(generatedAssetPath(base + ".atlas"));
    for (const auto& skin : json["skins"].GetArray()) {
        for (const auto& slot : skin["attachments"].GetObject()) {
            for (const auto& attachment : slot.value.GetObject()) {
                const std::string region =
                    attachment.value.HasMember("path") ? attachment.value["path"].GetString() : attachment.name.GetString();
                if (atlas.regions.count(region) == 0) {
                    return "attachment " + region + " has no region in " + base + ".atlas";
                }
            }
        }
    }
    return "";
}

std::string checkParticle(const ManifestEntry& entry)
{
    pugi::xml_document document;
    if (!document.load_file(generatedAssetPath(entry.name).c_str())) {
        return "is not XML";
    }
    std::map<std::string, std::string> values;
    for (auto child = document.child("plist").child("dict").child("key"); child; child = child.next_sibling("key")) {
        values[child.text().get()] = child.next_sibling().text().get();
    }
    for (const char* key : {"maxParticles", "duration", "particleLifespan", "startParticleSize", "emitterType",
                            "blendFuncSource", "blendFuncDestination"}) {
        if (values.count(key) == 0) {
            return std::string("lacks ") + key;
        }
    }
    if (std::atof(values["maxParticles"].c_str()) < 1) {
        return "emits nothing";
    }
    if (values["textureImageData"].empty()) {
        return "has no embedded texture";
    }
    return checkPicture(values["textureFileName"]);
}

std::string checkSound(const ManifestEntry& entry)
{
    Mix_Chunk* chunk = Mix_LoadWAV(generatedAssetPath(entry.name).c_str());
    if (chunk == nullptr) {
        return std::string("does not decode: ") + Mix_GetError();
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const double seconds = chunk->alen / (2.0 * channels * frequency);
    Mix_FreeChunk(chunk);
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
    TTF_Font* font = TTF_OpenFont(generatedAssetPath("fonts/" + entry.name + ".ttf").c_str(), 32);
    if (font == nullptr) {
        return std::string("does not open: ") + TTF_GetError();
    }
    int width = 0;
    int height = 0;
    const bool measured = TTF_SizeUTF8(font, "Snuggle Paws Gala", &width, &height) == 0 && width > 0;
    TTF_CloseFont(font);
    return measured ? "" : "renders nothing";
}

std::string checkStringTable(const ManifestEntry& entry)
{
    pugi::xml_document document;
    if (!document.load_file(generatedAssetPath(entry.name).c_str())) {
        return "is not XML";
    }
    const auto dict = document.child("plist").child("dict");
    for (const auto& key : listAfter(entry.requirements, "keys")) {
        pugi::xml_node array;
        for (auto child = dict.child("key"); child; child = child.next_sibling("key")) {
            if (key == child.text().get()) {
                array = child.next_sibling();
            }
        }
        if (std::string(array.name()) != "array") {
            return "lacks the key " + key;
        }
        std::vector<std::string> texts;
        for (auto text = array.child("string"); text; text = text.next_sibling("string")) {
            texts.push_back(text.text().get());
        }
        if (texts.size() != kLanguages || texts[kEnglish].empty()) {
            return key + " has " + std::to_string(texts.size()) + " strings or no English text";
        }
    }
    return "";
}

class AssetManifest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(generatedAssetPath("MultiLanguage.plist"))) {
            GTEST_SKIP() << "no generated assets in " << SNUGGLE_ASSET_DIR;
        }
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        engine::FileUtils::getInstance().setAssetRoots({SNUGGLE_ASSET_DIR});
    }

    void TearDown() override
    {
        engine::TextureCache::getInstance().removeAllTextures();
        engine::AutoreleasePool::instance().drain();
        if (TTF_WasInit() != 0) {
            TTF_Quit();
        }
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
    ASSERT_FALSE(manifest.empty());
    for (const auto& entry : manifest) {
        const auto checker = checkers.find(entry.kind);
        if (checker == checkers.end()) {
            ADD_FAILURE() << entry.name << " has an unknown kind " << entry.kind;
            continue;
        }
        EXPECT_EQ(checker->second(entry), "") << entry.name;
    }
}

} // namespace
} // namespace snuggle_test
