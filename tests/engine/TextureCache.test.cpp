/*
 * Checks what the texture cache loads, refuses, keeps and lets go of, using pictures written to a
 * scratch directory. Each test points the asset roots there, asks the cache or a sprite for
 * pictures, and looks at the textures and log lines that result. The cache, the asset roots and
 * the director are singletons, so each test empties or resets the ones it used before it ends.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionRoundFade.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/ScratchDirectory.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

// The sprite is held by a RefPtr, and its hold on the texture must be enough once the cache has
// dropped its own.
TEST(TextureCache, DroppingAllTexturesKeepsTheOnesNodesStillUse) {
    ScratchDirectory dir;
    dir.writePng("card_1.png", 4, 4, {255, 0, 0, 255});
    engine::FileUtils::getInstance().setAssetRoots({dir.path()});
    auto& cache = engine::TextureCache::getInstance();
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create("card_1.png");
    ASSERT_TRUE(sprite);
    const engine::Texture* before = sprite->getTexture();
    cache.removeAllTextures();
    EXPECT_EQ(cache.getTextureForKey("card_1.png"), nullptr);
    ASSERT_EQ(sprite->getTexture(), before);
    EXPECT_EQ(before->getPixels()[0], 255) << "the pixels are still there";
    engine::DrawList list;
    sprite->visit(list, {});
    ASSERT_EQ(list.batches().size(), 1U);
    EXPECT_EQ(list.batches()[0].texture, before);
    // Comparing addresses is sound here: the sprite still keeps the old texture alive, so a new
    // one cannot take its place in memory.
    EXPECT_NE(cache.addImage("card_1.png"), before) << "a later request loads the file again";
    cache.removeAllTextures();
    sprite = nullptr;
    engine::AutoreleasePool::instance().drain();
    engine::FileUtils::getInstance().setAssetRoots({});
}

namespace {
// Returns void because ASSERT_NE needs that. A failed assertion leaves only this helper, not the
// test calling it.
void writeJpeg(const std::string& path, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 40, 40));
    EXPECT_EQ(IMG_SaveJPG(surface, path.c_str(), 90), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}
} // namespace

// Sizes one past the limit are tried in both directions and in two formats, and a picture exactly
// at the limit must still load without a log line.
TEST(TextureCache, APictureThatIsEmptyTooLargeOrUnreadableGivesNullWithOneLogLine) {
    ScratchDirectory dir;
    constexpr int kOver = engine::Texture::kMaximumSide + 1;
    dir.write("empty.png", "");
    dir.writePng("wide.png", kOver, 1, {255, 0, 0, 255});
    dir.writePng("tall.png", 1, kOver, {255, 0, 0, 255});
    // Joined without a separator, so path() has to end in one.
    writeJpeg(dir.path() + "wide.jpg", kOver, 1);
    dir.writePng("widest allowed.png", engine::Texture::kMaximumSide, 1, {255, 0, 0, 255});
    struct Case {
        std::string root;
        const char* name;
        const char* logged; // null: the picture loads
    };
    // The texts spell out 8193, which is kMaximumSide + 1 for a limit of 8192; they must change
    // along with the limit.
    const Case cases[] = {
        {dir.path(), "empty.png", "is empty"},       {dir.path(), "wide.png", "8193 x 1"},
        {dir.path(), "tall.png", "1 x 8193"},        {dir.path(), "wide.jpg", "8193 x 1"},
        {"/proc/self/", "mem", "cannot read"}, // an I/O error on the first read
        {dir.path(), "widest allowed.png", nullptr},
    };
    auto& cache = engine::TextureCache::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, since one of them reads from a different root.
        engine::FileUtils::getInstance().setAssetRoots({c.root});
        enginetest::LogCapture log;
        const engine::Texture* texture = cache.addImage(c.name);
        if (c.logged == nullptr) {
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->getPixelsWide(), engine::Texture::kMaximumSide);
            EXPECT_TRUE(log.lines.empty());
            // The picture that loads skips the checks for null and for the single log line.
            continue;
        }
        EXPECT_EQ(texture, nullptr);
        ASSERT_EQ(log.lines.size(), 1U);
        EXPECT_EQ(log.count(c.logged), 1U) << log.lines[0];
    }
    cache.removeAllTextures();
    engine::AutoreleasePool::instance().drain();
    engine::FileUtils::getInstance().setAssetRoots({});
}

// Pictures decode on the cache's worker threads: many at once come back with their own pixels, and one
// whose header reads but whose body does not is said once, where its pixels are first asked for, and
// stays a clear picture of its header's size rather than nothing.
TEST(TextureCache, PicturesDecodedOffTheFrameThreadKeepTheirSizeAndPixels) {
    // Requests come first and pixels later: sizes must be right at once, while a broken body may
    // only show when getPixels is called.
    ScratchDirectory dir;
    constexpr int kPictures = 12;
    for (int i = 0; i < kPictures; ++i) {
        // Width and red value both depend on i, from 3 and 0 up to 14 and 220, so pictures that
        // got mixed up would be noticed. The red value still fits a byte.
        dir.writePng("p" + std::to_string(i) + ".png", 3 + i, 2, {static_cast<uint8_t>(i * 20), 7, 9, 255});
    }
    dir.writePng("whole.png", 40, 30, {1, 2, 3, 255});
    std::ifstream whole(dir.path() + "whole.png", std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    // A PNG signature and header chunk take 8 + 25 = 33 bytes, so 40 keeps the size readable and
    // cuts off within the next chunk.
    dir.write("cut short.png", bytes.substr(0, 40)); // the header and a little more
    engine::FileUtils::getInstance().setAssetRoots({dir.path()});
    auto& cache = engine::TextureCache::getInstance();
    enginetest::LogCapture log;
    std::vector<engine::Texture*> textures;
    for (int i = 0; i < kPictures; ++i) {
        textures.push_back(cache.addImage("p" + std::to_string(i) + ".png"));
        ASSERT_NE(textures.back(), nullptr);
        EXPECT_EQ(textures.back()->getPixelsWide(), 3 + i) << "the size is known before the pixels";
    }
    engine::Texture* cut = cache.addImage("cut short.png");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->getPixelsWide(), 40);
    EXPECT_TRUE(log.lines.empty()) << "nothing is said before the pixels are needed";
    // Asked for in the reverse of the order requested, so a right answer cannot depend on taking
    // the pictures in turn.
    for (int i = kPictures - 1; i >= 0; --i) {
        EXPECT_EQ(textures[static_cast<std::size_t>(i)]->getPixels()[0], i * 20) << i;
    }
    const uint8_t* clear = cut->getPixels();
    EXPECT_EQ(clear[3], 0);
    // Alpha of the last of the 1200 pixels; with the first one above it shows that the clear
    // picture has its full size.
    EXPECT_EQ(clear[(40 * 30 - 1) * 4 + 3], 0);
    ASSERT_EQ(log.lines.size(), 1U);
    EXPECT_EQ(log.count("cannot decode 'cut short.png'"), 1U) << log.lines[0];
    (void)cut->getPixels();
    EXPECT_EQ(log.lines.size(), 1U) << "said once";
    cache.removeAllTextures();
    engine::AutoreleasePool::instance().drain();
    engine::FileUtils::getInstance().setAssetRoots({});
}

// When a fade has handed over, the cache lets go of the pictures only the scene left behind showed:
// a picture both scenes show stays the same texture; during the fade, and after a change without a
// fade (a benchmark's warm build), every picture stays cached.
TEST(TextureCache, AFadeThatHandsOverLetsGoOfThePicturesOnlyTheSceneLeftBehindShowed) {
    // The scenes are built so that each picture has one role: left behind, shared, arriving, or
    // shown after a plain change.
    ScratchDirectory dir;
    for (const char* name : {"left.png", "both.png", "next.png", "direct.png"}) {
        dir.writePng(name, 2, 2, {9, 9, 9, 255});
    }
    engine::FileUtils::getInstance().setAssetRoots({dir.path()});
    auto& cache = engine::TextureCache::getInstance();
    auto& director = engine::Director::getInstance();
    // Starts without a scene from an earlier test.
    director.reset();
    const auto sceneShowing = [](std::initializer_list<const char*> names) {
        engine::Scene* scene = engine::Scene::create();
        for (const char* name : names) {
            scene->addChild(engine::Sprite::create(name));
        }
        return scene;
    };
    // Steps of 1/60 s, so the frame counts below translate directly into fade time.
    const auto frames = [&director](int count) {
        for (int i = 0; i < count; ++i) {
            director.drawScene(1.0F / 60);
        }
    };
    director.runWithScene(sceneShowing({"left.png", "both.png"}));
    frames(1);
    const engine::Texture* shared = cache.getTextureForKey("both.png");
    director.replaceScene(engine::TransitionRoundFade::create(1.0F, sceneShowing({"both.png", "next.png"})));
    // 59 steps are about 0.98 s, just short of the 1 s fade; the two that follow bring it to about
    // 1.02 s, past the end.
    frames(59);
    EXPECT_NE(cache.getTextureForKey("left.png"), nullptr) << "shown until the fade ends";
    frames(2);
    EXPECT_EQ(cache.getTextureForKey("left.png"), nullptr);
    // The same pointer as before the fade, so the shared picture was kept and not loaded again.
    EXPECT_EQ(cache.getTextureForKey("both.png"), shared);
    EXPECT_NE(cache.getTextureForKey("next.png"), nullptr);

    director.replaceScene(sceneShowing({"direct.png"}));
    frames(2);
    EXPECT_NE(cache.getTextureForKey("next.png"), nullptr) << "kept without a fade";
    EXPECT_NE(cache.getTextureForKey("direct.png"), nullptr);
    // The scenes go first, then the cache's textures, then the root they were loaded from.
    director.reset();
    cache.removeAllTextures();
    engine::FileUtils::getInstance().setAssetRoots({});
}
