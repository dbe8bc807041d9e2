/*
 * Builds the bedroom by adding its pictures one after another to the parent, so that later ones
 * draw over earlier ones, and hands back the sprite pointers in a plain struct. add() places the
 * pieces at design points and passes the curtains and the picture frame through hang(), which
 * gives them a top anchor and an endless motion from sway() or swing().
 */
#include "Classes/PillowRoom.h"

#include "Classes/Globals.h"
#include "Classes/SceneNodes.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"

namespace {

// Curtains: a slow sway of one degree each way, then a rest.
engine::Action* sway() {
    // The four turns add up to zero (-1 + 1 + 1 - 1), so the curtain ends a round at its starting
    // angle; an unbalanced set would tilt it further with each repeat.
    return engine::RepeatForever::create(engine::Sequence::create({
        engine::RotateBy::create(1, -1),
        engine::RotateBy::create(1, 1),
        engine::RotateBy::create(1, 1),
        engine::RotateBy::create(1, -1),
        engine::DelayTime::create(1),
    }));
}

// The picture frame: a rest, then a quicker swing of one degree each way.
engine::Action* swing() {
    return engine::RepeatForever::create(engine::Sequence::create({
        engine::DelayTime::create(3),
        engine::RotateBy::create(0.5F, -1),
        engine::RotateBy::create(0.5F, 1),
        engine::RotateBy::create(0.5F, 1),
        engine::RotateBy::create(0.5F, -1),
    }));
}

// Hung from its top edge, so that it turns about where it hangs.
engine::Sprite* hang(engine::Sprite* sprite, engine::Action* motion) {
    if (sprite != nullptr) {
        // The anchor is changed after placing, so the design point given to addSprite becomes the
        // top middle of the picture, not its centre.
        sprite->setAnchorPoint({0.5F, 1.0F});
        sprite->runAction(motion);
    }
    return sprite;
}

} // namespace

PillowRoom PillowRoom::add(engine::Node* parent, bool phone) {
    const engine::Vec2 scaled = SceneNodes::designScale();
    const auto at = SceneNodes::designPoint;
    PillowRoom room;
    room.background =
        SceneNodes::addSprite(parent, phone ? "PillowBg_iphone_background.png" : "PillowBg_ipad_background.png",
                              {My_ScreenSize.width / 2, My_ScreenSize.height / 2}, phone ? engine::Vec2{1, 1} : scaled);
    room.window = SceneNodes::addSprite(parent, "PillowBg_windows.png", at(381, 607), scaled);
    room.leftCurtain = hang(SceneNodes::addSprite(parent, "PillowBg_curtain_left.png", at(288, 770), scaled), sway());
    room.rightCurtain = hang(SceneNodes::addSprite(parent, "PillowBg_curtain_right.png", at(472, 770), scaled), sway());
    room.pictureFrame = hang(SceneNodes::addSprite(parent, "PillowBg_frem.png", at(768, 622), scaled), swing());
    room.lampShadow = SceneNodes::addSprite(parent, "PillowBg_light_shadow.png", at(108, 313), scaled);
    room.lamp = SceneNodes::addSprite(parent, "PillowBg_light.png", at(86, 317), scaled);
    room.sideTable = SceneNodes::addSprite(parent, "PillowBg_table.png", at(908, 294), scaled);
    return room;
}
