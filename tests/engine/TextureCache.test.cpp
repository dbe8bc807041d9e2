#include "engine/render/TextureCache.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/ScratchDirectory.h"

#include <gtest/gtest.h>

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
    EXPECT_NE(cache.addImage("card_1.png"), before) << "a later request loads the file again";
    cache.removeAllTextures();
    sprite = nullptr;
    engine::AutoreleasePool::instance().drain();
    engine::FileUtils::getInstance().setAssetRoots({});
}
