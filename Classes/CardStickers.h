// CardStickers: the stickers the child drags onto the invitation card. Each is a sprite
// "card_sticker_<n>.png", a direct child of the card scene, tagged with its creation number (0 to
// count() - 1) and drawn above the card while held. This class keeps the drag state: which sticker the
// finger holds and whether the current touch created it; the scene adds the sounds and the panel.
// Beyond the game's own description: a sticker that the current touch created and that is then
// refused is removed again (it holds the highest tag, so tags stay 0 to count() - 1); at most
// kMaxStickers exist; a held sticker that has gone (the card was changed meanwhile) is ignored.
#pragma once

#include "engine/base/Vec2.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

enum class StickerDrop { NothingHeld, Accepted, Refused };

class CardStickers {
public:
    static constexpr int kMaxStickers = 200;
    static constexpr int kHeldZOrder = 16;
    static constexpr int kNewZOrder = 15;
    static constexpr int kPlacedZOrder = 2;

    // `scene` holds the stickers; it must outlive this object (the scene owns both).
    explicit CardStickers(engine::Node* scene) : scene(scene) {}

    // A new touch has begun: it has created no sticker yet.
    void beginTouch() { createdTag = -1; }
    // Another sticker may be made; false (logged) at the limit.
    [[nodiscard]] bool hasRoom() const;
    // Creates sticker `number` (1 to 30) at `point` and makes it the held one; false at the limit
    // (logged) or when the picture cannot be loaded.
    bool create(int number, engine::Vec2 point);
    // Raises every sticker under `point`; the one with the highest tag ends up held. Returns how many.
    int pickUp(engine::Vec2 point);
    // The held sticker follows the finger.
    void moveHeld(engine::Vec2 position);
    // Lets go of the held sticker at `position`: on the card it stays there, elsewhere it is parked
    // off-screen, or removed when the current touch created it.
    StickerDrop drop(engine::Vec2 position);
    // Lets go without moving anything.
    void clearDrag();
    // Removes every sticker (tags 0 to count() - 1) and lets go.
    void removeAll();

    // Strictly inside 140..890 by 200..700 (times sx, sy).
    [[nodiscard]] static bool onCard(engine::Vec2 position);
    [[nodiscard]] int count() const { return sticker_count; }
    [[nodiscard]] bool isDraggingPlaced() const { return dragging_placed; }
    [[nodiscard]] bool isDraggingNew() const { return dragging_new; }
    [[nodiscard]] int getDraggedIndex() const { return dragged_index; }
    // Null for a tag that has no sticker.
    [[nodiscard]] engine::Sprite* sticker(int tag) const;

private:
    [[nodiscard]] int heldTag() const;

    engine::Node* scene; // not owning
    int sticker_count = 0;
    bool dragging_placed = false;
    int dragged_index = 0;
    bool dragging_new = false;
    int createdTag = -1; // the sticker the current touch created, or -1
};
