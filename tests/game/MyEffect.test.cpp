/*
 * Runs SimpleJelly on a sprite at two design sizes and reads its scale after each step, then
 * checks that the effect ends at the mean design scale and leaves another running action alone.
 */
#include "Classes/MyEffect.h"
#include "Classes/DesignScale.h"
#include "Classes/Globals.h"
#include "engine/actions/MoveTo.h"
#include "engine/scene/Sprite.h"
#include "tests/game/WidgetTestScene.h"

#include <gtest/gtest.h>

namespace {

struct JellyCase {
    engine::Size design;
};

TEST(MyEffect, SimpleJellySquashesInFiveStepsAndEndsAtTheUniformDesignScale) {
    for (const JellyCase& c : {JellyCase{{1024, 768}}, JellyCase{{480, 320}}}) {
        SCOPED_TRACE(c.design.width);
        GameDriver game;
        WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
        ASSERT_NE(scene, nullptr);
        // Set before designScaleMean is read, so that the expected scales belong to this case's
        // screen.
        My_ScreenSize = c.design;
        const float sm = designScaleMean();
        engine::Sprite* sprite = engine::Sprite::create("Setting_1_1.png");
        ASSERT_NE(sprite, nullptr);
        scene->addChild(sprite);
        // An uneven start scale shows that the steps are absolute: scaling relative to 2.0 and 0.5
        // would miss the values below.
        sprite->setScale(2.0F, 0.5F);
        sprite->runAction(engine::MoveTo::create(1.0F, {300, 200}));

        MyEffect::SimpleJelly(sprite, 0.1F, 0.1F);
        const std::pair<float, float> steps[] = {
            {1.2F * sm, sm}, {sm, 1.2F * sm}, {1.2F * sm, sm}, {sm, 1.2F * sm}, {sm, sm}};
        for (const auto& [x, y] : steps) {
            game.advance(0.1);
            EXPECT_FLOAT_EQ(sprite->getScaleX(), x);
            EXPECT_FLOAT_EQ(sprite->getScaleY(), y);
        }
        // Five steps of 0.1 s and this 0.5 s make up the full second the move needs.
        game.advance(0.5);
        EXPECT_EQ(sprite->getPosition(), (engine::Vec2{300, 200})) << "the move it was running went on";
        EXPECT_FLOAT_EQ(sprite->getScaleX(), sm);
        EXPECT_FLOAT_EQ(sprite->getScaleY(), sm);
    }
}

TEST(MyEffect, SimpleJellySkipsANullNode) {
    // Passes when the call simply returns.
    MyEffect::SimpleJelly(nullptr, 0.1F, 0.1F);
}

} // namespace
