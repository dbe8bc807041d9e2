// DressUpPet: the dressed pets that the character selection and the dress-up scene show. A pet is a
// body picture, a dress picture over it, its dress-up skeleton in front of both, a face picture riding
// on the skeleton's face bone and the goggles, then the cap, hung on that face picture. Pet 3 also
// has a rear instance of its skeleton behind the body, whose own face picture carries the back hair;
// both instances always play the same expression. This class holds the pets' files, bones,
// accessory placements and expressions, assembles a pet on a parent node and reads and stores the
// outfit globals. The scenes give the positions and keep the nodes; it owns nothing.
#pragma once

#include "engine/base/Vec2.h"

#include <string>

namespace engine {
class Node;
class Sprite;
} // namespace engine
namespace skeleton {
class SkeletonAnimation;
}
class SkeletonSprite;

class DressUpPet {
public:
    static constexpr int kPets = 4;
    static constexpr int kExpressions = 4;
    static constexpr int kFirstExpression = 1;

    enum class Category { Dress, Cap, Goggles };

    // Item numbers, 0 for none, 1 to 3 for an item.
    struct Outfit {
        int dress = 0;
        int cap = 0;
        int goggles = 0;
    };

    // Where a scene puts one pet, in design units: picture scale and skeleton factor multiply (sx, sy).
    struct Placement {
        engine::Vec2 body;
        engine::Vec2 dress;
        float pictureScale = 1;
        float skeletonFactor = 1;
        engine::Vec2 skeleton;
        float timeScale = 1;
    };

    // Pet 3's back hair on its rear face picture, in that picture's points.
    struct BackHair {
        engine::Vec2 position;
        int zOrder = 0;
    };

    // WornOnly: a sprite only for an item worn. Always: every item, the unworn ones hidden.
    enum class Items { WornOnly, Always };

    // The order of adding. The z-orders draw the same either way: the rear skeleton behind the body,
    // the dress over the body, the front skeleton over both.
    // BodyFirst: (pet 3's rear skeleton,) body, dress, skeleton. SkeletonsFirst: (pet 3's rear
    // skeleton,) skeleton, body, dress.
    enum class Order { BodyFirst, SkeletonsFirst };

    // The nodes of one pet, children (or grandchildren) of the parent; null where not built or not loaded.
    struct Nodes {
        engine::Sprite* body = nullptr;
        engine::Sprite* dress = nullptr;
        skeleton::SkeletonAnimation* skeleton = nullptr;
        skeleton::SkeletonAnimation* rearSkeleton = nullptr;
        SkeletonSprite* face = nullptr;
        SkeletonSprite* rearFace = nullptr;
        engine::Sprite* goggles = nullptr;
        engine::Sprite* cap = nullptr;
        engine::Sprite* backHair = nullptr;
    };

    // Pet 1 to 4 assembled on `parent`; nothing for another number.
    static Nodes assemble(engine::Node* parent, int pet, const Placement& placement, const Outfit& outfit, Items items,
                          Order order, const BackHair& backHair);

    // "char<pet>_use_<kind>_<item>.png".
    [[nodiscard]] static std::string itemPicture(int pet, Category category, int item);
    // The expression animation of index 0 to 3 (taken modulo 4) of pet 1 to 4.
    [[nodiscard]] static const char* expression(int pet, int index);
    [[nodiscard]] static const char* faceBone(int pet);

    // The outfit globals of pet 1 to 4 (Char<n>Dress, Char<n>Cap, Char<n>Gogal); none for another pet.
    [[nodiscard]] static Outfit storedOutfit(int pet);
    // Writes them; another pet number changes nothing.
    static void storeOutfit(int pet, const Outfit& outfit);
};
