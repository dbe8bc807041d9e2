// Phase 1, from the hub and back: the story intro, its next button, then the invitation card played
// to completion by touch: every card design with its first wording, a wording picked, the sticker
// shelf opened and paged, three stickers placed, one moved and one dropped beside the card; then the
// settings panel's next arrow leads on to the pillow fight and the back key home to the hub.
//
// What the steps check is what a child sees: which picture the card shows, where the words stand,
// which stickers lie on the card, the hint hand and the beating arrow.
#include "autoplay/Player.h"
#include "autoplay/steps/Steps.h"
#include "engine/base/Rect.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

namespace steps {

namespace {

constexpr const char* kCardPicture = "card_1.png"; // the card keeps its first picture's name
constexpr const char* kPut = "playEffect put sound.mp3";
constexpr const char* kPick = "playEffect Tap button.mp3";
constexpr const char* kShelfClick = "playEffect Other button.mp3";
constexpr const char* kCelebration = "playEffect particle 2.mp3";
constexpr const char* kHand = "Tovimbo Hand.png";
constexpr const char* kNextArrow = "setting_next.png";
// The flip takes 0.6 s; a text tap locks the buttons for 0.3 s and writes the words after 0.2 s.
constexpr double kFlip = 0.7;
constexpr double kWording = 0.5;
// The sparkle over the card fades before a picture is taken.
constexpr double kSparkleFades = 1.2;
// The old page's thumbnails shrink away and the new page's grow in, 0.2 s each way.
constexpr double kPageTurns = 0.3;
// The shelf and the button bar take a second to change places.
constexpr double kShelfSlides = 1.1;
// A sticker is held this far above the finger, in units of the design's y scale.
constexpr float kHeldAbove = 50;
constexpr int kDesigns = 5;
constexpr int kTransitionFrames = 120;
// Alpha at or below this counts as see-through when finding a picture's drawn part.
constexpr uint8_t kSeeThrough = 16;
constexpr int kPickedWording = 3;
// Thumbnails of the second shelf page, where the stickers are taken from.
constexpr std::array<int, 3> kPlaced = {6, 7, 8};
constexpr int kMoved = 7;
constexpr int kRefused = 9;

std::string numbered(const char* prefix, int number) {
    return prefix + std::to_string(number) + ".png";
}

std::string pictureOf(const engine::Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (sprite == nullptr || sprite->getTexture() == nullptr) {
        return {};
    }
    return std::filesystem::path(sprite->getTexture()->getPath()).filename().string();
}

// The first visible sprite showing that picture, whatever its name.
const engine::Node* showing(const Player& p, const std::string& picture) {
    for (const engine::Node* node : p.visibleNodes()) {
        if (pictureOf(*node) == picture) {
            return node;
        }
    }
    return nullptr;
}

engine::Rect worldBox(const engine::Node& node) {
    const engine::Rect box = node.getBoundingBox();
    const engine::Node* parent = node.getParent();
    if (parent == nullptr) {
        return box;
    }
    const engine::Vec2 low = parent->convertToWorldSpace(box.origin);
    const engine::Vec2 high = parent->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

// The part of a sprite's picture that is drawn (not see-through), in world space; the whole box for
// anything else. A label's box is its wrapping width, its ink only the words.
engine::Rect inkBox(const engine::Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    const engine::Texture* texture = sprite != nullptr ? sprite->getTexture() : nullptr;
    const uint8_t* pixels = texture != nullptr ? texture->getPixels() : nullptr;
    if (pixels == nullptr) {
        return worldBox(node);
    }
    const int wide = texture->getPixelsWide();
    const int high = texture->getPixelsHigh();
    int left = wide;
    int right = -1;
    int top = high;
    int bottom = -1;
    for (int row = 0; row < high; ++row) {
        for (int column = 0; column < wide; ++column) {
            if (pixels[(static_cast<std::size_t>(row) * wide + column) * 4 + 3] > kSeeThrough) {
                left = std::min(left, column);
                right = std::max(right, column);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    const engine::Size size = node.getContentSize();
    const float perColumn = size.width / static_cast<float>(wide);
    const float perRow = size.height / static_cast<float>(high);
    const engine::Vec2 low = node.convertToWorldSpace(
        {static_cast<float>(left) * perColumn, static_cast<float>(high - 1 - bottom) * perRow});
    const engine::Vec2 highCorner = node.convertToWorldSpace(
        {static_cast<float>(right + 1) * perColumn, static_cast<float>(high - top) * perRow});
    return {std::min(low.x, highCorner.x), std::min(low.y, highCorner.y), std::abs(highCorner.x - low.x),
            std::abs(highCorner.y - low.y)};
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

std::string describe(const engine::Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.getMinX())) + ", " + std::to_string(static_cast<int>(r.getMinY())) +
           ") to (" + std::to_string(static_cast<int>(r.getMaxX())) + ", " +
           std::to_string(static_cast<int>(r.getMaxY())) + ")";
}

const engine::Node* card(Player& p) {
    const engine::Node* picture = p.findNode(kCardPicture);
    if (picture == nullptr) {
        p.fail("the card picture is not on screen");
    }
    return picture;
}

void cardShows(Player& p, int design) {
    const engine::Node* picture = card(p);
    if (picture != nullptr && pictureOf(*picture) != numbered("card_", design)) {
        p.fail("the card shows " + pictureOf(*picture) + ", not design " + std::to_string(design));
    }
}

// Every line of wording `layout` stands on the card, and no other wording does.
void wordingOnCard(Player& p, int layout) {
    const engine::Node* picture = card(p);
    if (picture == nullptr) {
        return;
    }
    const engine::Rect cardBox = worldBox(*picture);
    const std::string shown = "wording_" + std::to_string(layout);
    int lines = 0;
    for (const engine::Node* node : p.visibleNodes()) {
        const engine::Node* layer = node->getParent();
        if (layer == nullptr || layer->getName().rfind("wording_", 0) != 0) {
            continue;
        }
        const engine::Rect box = inkBox(*node);
        const bool onCard = box.intersectsRect(cardBox);
        if (layer->getName() != shown) {
            if (onCard) {
                p.fail(layer->getName() + " is still on the card beside " + shown);
            }
            continue;
        }
        ++lines;
        if (!inside(box, cardBox)) {
            p.fail("\"" + node->getName() + "\" of " + shown + " stands at " + describe(box) +
                   ", beyond the card at " + describe(cardBox));
        }
    }
    if (lines != 3) {
        p.fail(shown + " shows " + std::to_string(lines) + " lines, not 3");
    }
}

// Where a finger lets go so that the sticker it holds above itself lands `across` and `up` from the
// card's middle, in fractions of the card's size.
engine::Vec2 fingerFor(Player& p, float across, float up) {
    const engine::Node* picture = card(p);
    if (picture == nullptr) {
        return {};
    }
    const engine::Rect box = worldBox(*picture);
    const float sy = picture->getScaleY(); // the card stands at the design's y scale
    return {box.getMidX() + across * box.size.width, box.getMidY() + up * box.size.height - kHeldAbove * sy};
}

void stickerOnCard(Player& p, int number) {
    const std::string name = numbered("card_sticker_", number);
    const engine::Node* sticker = p.findNode(name);
    const engine::Node* picture = card(p);
    if (sticker == nullptr) {
        p.fail("no " + name + " on the screen");
    } else if (picture != nullptr && !worldBox(*picture).containsPoint(Player::worldCentre(*sticker))) {
        p.fail(name + " lies beside the card");
    }
}

void transitionOver(Player& p) {
    for (int frame = 0; frame < kTransitionFrames && p.game().isTransitionRunning(); ++frame) {
        p.game().frames(1);
    }
    if (p.game().isTransitionRunning()) {
        p.fail("the transition into the card does not end");
    }
}

Step cardDesign(int design) {
    return {"card: design " + std::to_string(design),
            [design](Player& p) {
                p.tapNode("Card_card_button.png");
                p.wait(kFlip);
                cardShows(p, design);
            },
            Expectation::sound("playEffect card selection.mp3", 1), "", 0};
}

Step firstWording(int design) {
    return {"card: design " + std::to_string(design) + " with the first wording",
            [](Player& p) {
                p.tapNode("Card_text_button.png");
                p.wait(kWording);
                wordingOnCard(p, 1);
            },
            Expectation::sound("playEffect lettler selection.mp3", 1),
            "card design " + std::to_string(design) + " with the first wording", kSparkleFades};
}

Step shelfPage(const std::string& name, const char* arrow, int firstThumbnail) {
    return {"card: " + name,
            [arrow, firstThumbnail](Player& p) {
                p.tapNode(arrow);
                p.wait(kPageTurns);
                p.waitForNode(numbered("card_thum_sticker_", firstThumbnail), 1);
            },
            Expectation::sound(kShelfClick, 0.5), "", 0};
}

Step placeSticker(int number, float across, float up) {
    return {"card: sticker " + std::to_string(number) + " on the card",
            [number, across, up](Player& p) {
                p.dragNode(numbered("card_thum_sticker_", number), fingerFor(p, across, up));
                stickerOnCard(p, number);
            },
            Expectation::sound(kPut, 0.5), "", 0};
}

// The arrow beats: its size changes within a second.
void arrowBeats(Player& p) {
    float smallest = 0;
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const engine::Node* arrow = showing(p, kNextArrow);
        if (arrow == nullptr) {
            p.fail("the settings panel's next arrow is not on screen");
            return;
        }
        const float width = worldBox(*arrow).size.width;
        smallest = frame == 0 ? width : std::min(smallest, width);
        largest = std::max(largest, width);
        p.game().frames(1);
    }
    if (largest < smallest * 1.02F) {
        p.fail("the settings panel's next arrow does not beat");
    }
}

StepList cardPlay() {
    StepList list{
        // The scene takes no touch until its transition is over, a frame after she starts to speak.
        {"card: the girl asks for help", [](Player& p) { transitionOver(p); },
         Expectation::sound("playEffect CAN YOU HELP ME DESIGN THIS INVITATION .mp3", 2), "", 0},
    };
    for (int design = 1; design <= kDesigns; ++design) {
        list.push_back(cardDesign(design));
        list.push_back(firstWording(design));
    }
    list.push_back({"card: pick a wording",
                    [](Player& p) {
                        for (int layout = 2; layout <= kPickedWording; ++layout) {
                            p.tapNode("Card_text_button.png");
                            p.wait(kWording);
                        }
                        wordingOnCard(p, kPickedWording);
                    },
                    Expectation::sound("playEffect lettler selection.mp3", 1), "", 0});
    list.push_back({"card: the sticker shelf opens", [](Player& p) { p.tapNode("Card_sticker_button.png"); },
                    Expectation::sound("playEffect pannel open.mp3", 1), "sticker shelf with the hint hand", 1.0});
    list.push_back({"card: the hint hand shows the way",
                    [](Player& p) {
                        const engine::Node* hand = showing(p, kHand);
                        if (hand == nullptr || hand->getOpacity() == 0) {
                            p.fail("no hint hand over the open shelf");
                        }
                    },
                    Expectation::node("card_thum_sticker_1.png", 0.5), "", 0});
    list.push_back(shelfPage("the next shelf page", "card_next.png", 6));
    list.push_back(shelfPage("the page after", "card_next.png", 11));
    list.push_back(shelfPage("a page back", "card_Pre.png", 6));
    // Spots beside the words of the last design: on the tent, the top and the bottom right corner.
    // The first completes the card's three steps.
    list.push_back(placeSticker(kPlaced[0], -0.25F, 0.05F));
    list.push_back({"card: the invitation is complete", nullptr, Expectation::sound(kCelebration, 1.5), "", 0});
    list.push_back(placeSticker(kPlaced[1], 0.38F, 0.3F));
    list.push_back(placeSticker(kPlaced[2], 0.36F, -0.32F));
    list.push_back({"card: a sticker moved",
                    [](Player& p) {
                        const std::string name = numbered("card_sticker_", kMoved);
                        const auto before = p.centreOf(name);
                        p.dragNode(name, fingerFor(p, -0.3F, -0.2F));
                        const auto after = p.centreOf(name);
                        if (before && after && after->y >= before->y - 1) {
                            p.fail(name + " did not move down the card");
                        }
                        stickerOnCard(p, kMoved);
                    },
                    Expectation::sound(kPut, 0.5), "", 0});
    list.push_back({"card: a sticker dropped beside the card",
                    [](Player& p) {
                        const auto from = p.centreOf(numbered("card_thum_sticker_", kRefused));
                        if (!from) {
                            p.fail("no thumbnail " + std::to_string(kRefused) + " on the shelf");
                            return;
                        }
                        p.drag(*from, {from->x, 2});
                        if (p.sawSinceStepBegan(TraceKind::Sound, kPut)) {
                            p.fail("the sticker dropped beside the card was put down");
                        }
                        if (p.findNode(numbered("card_sticker_", kRefused)) != nullptr) {
                            p.fail("the sticker dropped beside the card is still on the screen");
                        }
                    },
                    Expectation::sound(kPick, 0.5), "", 0});
    list.push_back({"card: the shelf closes", [](Player& p) { p.tapNode("card_close.png"); },
                    Expectation::sound(kShelfClick, 0.5), "", 0});
    list.push_back({"card: the finished card",
                    [](Player& p) {
                        p.wait(kShelfSlides);
                        for (const int number : kPlaced) {
                            stickerOnCard(p, number);
                        }
                        wordingOnCard(p, kPickedWording);
                        arrowBeats(p);
                        if (p.game().count(TraceKind::Sound, kCelebration) != 1) {
                            p.fail("the invitation was celebrated " + std::to_string(p.game().count(TraceKind::Sound, kCelebration)) + " times, not once");
                        }
                    },
                    Expectation::node("Card_text_button.png", 0.5), "finished card with stickers", 0.5});
    list.push_back({"card: the next arrow",
                    [](Player& p) {
                        const engine::Node* arrow = showing(p, kNextArrow);
                        if (arrow == nullptr) {
                            p.fail("the settings panel's next arrow is not on screen");
                            return;
                        }
                        p.tap(Player::worldCentre(*arrow));
                    },
                    Expectation::scene("Pillow_View", 3), "", 0});
    return list;
}

} // namespace

StepList card() {
    StepList list{
        openPhase(1, "Story_Screen"),
        {"story: the girl speaks", nullptr,
         Expectation::sound("playEffect I WISH TO INVITE ALL THE GLIMMERKINS FOR NIGHTFROLIC.mp3", 2),
         "story with the hand", 1.6},
        {"story: next", [](Player& p) { p.tapNode("Main_next_bitton.png"); }, Expectation::scene("Card_View", 3), "",
         0},
    };
    for (StepList part : {cardPlay(), backKeyToHub("Pillow_View")}) {
        list.insert(list.end(), part.begin(), part.end());
    }
    return list;
}

} // namespace steps
