/*
 * Runs the picture-changing action on sprites and checks which texture they show. Textures are
 * compared by pointer, which works because the texture cache hands out the same object for the
 * same file. One test places the action between two scalings to pin down its frame, and the other
 * gives it targets it cannot change.
 */
#include "Classes/ImageChange.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/game/WidgetTestScene.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageChange, BetweenTwoScalesSwapsThePictureExactlyWhenTheFirstEnds) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    engine::Sprite* sprite = engine::Sprite::create("Setting_3_1.png");
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    engine::Texture* before = engine::TextureCache::getInstance().addImage("Setting_3_1.png");
    engine::Texture* after = engine::TextureCache::getInstance().addImage("Setting_3_2.png");
    ASSERT_NE(after, nullptr);

    sprite->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.3F, 2.0F), ImageChange::create("Setting_3_2.png"),
                                  engine::ScaleTo::create(0.3F, 1.0F)}));
    int frame = 0;
    // The frame limit ends the loop should the scaling never reach 2.
    while (sprite->getScaleX() < 2.0F && frame < 30) {
        EXPECT_EQ(sprite->getTexture(), before) << "frame " << frame;
        game.frames(1);
        ++frame;
    }
    // 0.3 s at 60 frames a second is 18 frames. The action takes no time of its own, so the new
    // picture is already there when the scale reaches 2.
    EXPECT_EQ(frame, 18);
    EXPECT_EQ(sprite->getTexture(), after) << "changed in the frame the first scale ended, before the second moved";
    game.advance(1.0);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.0F);
    EXPECT_EQ(sprite->getTexture(), after) << "the sprite keeps the new picture";
}

TEST(ImageChange, AMissingPictureOrANodeThatIsNoSpriteChangesNothing) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    engine::Sprite* sprite = engine::Sprite::create("Setting_3_1.png");
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    engine::Texture* before = sprite->getTexture();
    // Two refusals in one run: a file that cannot be loaded, on a real sprite, and a good file on
    // the scene, which is no sprite.
    sprite->runAction(ImageChange::create("no such picture.png"));
    scene->runAction(ImageChange::create("Setting_3_2.png"));
    game.advance(0.3);
    EXPECT_EQ(sprite->getTexture(), before);
}

} // namespace
