/*
 * Makes, drags, drops and clears sticker sprites in a scene, finding each one again by its tag. A
 * touch creates a sticker or picks up placed ones, moves what is held, then drops it. The drag
 * flags decide which tag is held, and the tags must stay below sticker_count without gaps, since
 * the loops and the next new tag rely on that.
 */
#include "Classes/CardStickers.h"

#include "Classes/DesignScale.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace {
const engine::Vec2 kParked{10000, 10000};
}

bool CardStickers::hasRoom() const {
    if (sticker_count < kMaxStickers) {
        return true;
    }
    engine::log("Card_View: %d stickers on the card already; no more are made", kMaxStickers);
    return false;
}

bool CardStickers::create(int number, engine::Vec2 point) {
    if (!hasRoom()) {
        return false;
    }
    const std::string picture = "card_sticker_" + std::to_string(number) + ".png";
    engine::Sprite* made = engine::Sprite::create(picture);
    if (made == nullptr) {
        return false;
    }
    made->setName(picture);
    made->setPosition(point);
    made->setScale(designScaleX(), designScaleY());
    // The count before the increment is the new tag: with 3 stickers made, this one gets tag 3 and
    // the count becomes 4.
    scene->addChild(made, kNewZOrder, sticker_count);
    createdTag = sticker_count;
    ++sticker_count;
    dragging_new = true;
    return true;
}

int CardStickers::pickUp(engine::Vec2 point) {
    int raised = 0;
    for (int tag = 0; tag < sticker_count; ++tag) {
        engine::Sprite* placed = sticker(tag);
        if (placed == nullptr || !placed->getBoundingBox().containsPoint(point)) {
            continue;
        }
        dragging_placed = true;
        dragging_new = false;
        // Later tags overwrite earlier ones: with tags 2 and 5 under the point both are raised and
        // 5 ends up held.
        dragged_index = tag;
        scene->reorderChild(placed, kHeldZOrder);
        ++raised;
    }
    return raised;
}

int CardStickers::heldTag() const {
    if (dragging_new) {
        return sticker_count - 1;
    }
    return dragging_placed ? dragged_index : -1;
}

void CardStickers::moveHeld(engine::Vec2 position) {
    if (engine::Sprite* held = sticker(heldTag())) {
        held->setPosition(position);
    }
}

StickerDrop CardStickers::drop(engine::Vec2 position) {
    // Read before clearDrag(), after which heldTag() gives -1.
    const int tag = heldTag();
    if (tag < 0) {
        return StickerDrop::NothingHeld;
    }
    clearDrag();
    engine::Sprite* held = sticker(tag);
    if (held == nullptr) {
        return StickerDrop::NothingHeld;
    }
    scene->reorderChild(held, kPlacedZOrder);
    if (onCard(held->getPosition())) {
        held->setPosition(position);
        return StickerDrop::Accepted;
    }
    // createdTag is tested, not dragging_new, because pickUp() may have taken the new sticker in
    // the same touch and cleared that flag.
    if (tag == createdTag && tag == sticker_count - 1) {
        held->removeFromParent();
        --sticker_count;
    } else {
        // A parked sticker keeps its tag and still counts towards the limit.
        held->setPosition(kParked);
    }
    createdTag = -1;
    return StickerDrop::Refused;
}

void CardStickers::clearDrag() {
    dragging_placed = false;
    dragging_new = false;
}

void CardStickers::removeAll() {
    for (int tag = 0; tag < sticker_count; ++tag) {
        scene->removeChildByTag(tag);
    }
    sticker_count = 0;
    createdTag = -1;
    clearDrag();
}

bool CardStickers::onCard(engine::Vec2 position) {
    const float sx = designScaleX();
    const float sy = designScaleY();
    return position.x > 140 * sx && position.x < 890 * sx && position.y > 200 * sy && position.y < 700 * sy;
}

engine::Sprite* CardStickers::sticker(int tag) const {
    if (tag < 0 || tag >= sticker_count) {
        return nullptr;
    }
    return dynamic_cast<engine::Sprite*>(scene->getChildByTag(tag));
}
