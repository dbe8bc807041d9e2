// Phase 3, from the hub and back: the party table played to the end as a child plays it. The player
// looks at the table: the open thought bubble (the one grown from nothing), the food pictured in it
// (its picture's texture) and the guest it stands by; it takes a piece of that food where no other
// food lies under the finger and drags it, watching the piece, until the piece touches that guest's
// mouth. A wrong pick on the way shows the guests' reaction; after all 25 feedings the settings
// panel's next arrow leads on to the character selection, and the back key home to the hub.
#include "autoplay/Player.h"
#include "autoplay/steps/Steps.h"

#include "Classes/SceneLayer.h"
#include "Classes/SceneNodes.h"
#include "engine/base/Rect.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace steps {

namespace {

constexpr int kFeedings = 25;
constexpr double kFrame = 1.0 / 60;
// A bubble grows (or closes) for 0.5 s; the child reads it once it stands still.
constexpr double kBubbleGrows = 0.6;
// The next bubble opens 3.0 s after a feeding, the first 4.0 s after the table is laid.
constexpr double kBubbleTimeout = 5;
// How far a finger moves in one frame while it carries food.
constexpr float kFingerStep = 24;
constexpr double kCarryTimeout = 3;
constexpr const char* kBubble = "view_3_ popup.png";
constexpr const char* kNextArrow = "setting_next.png";

struct Seat {
    engine::Vec2 bubble; // where the guest's thought bubble stands
    engine::Vec2 mouth;  // the middle of the guest's mouth
};

// Where the guests sit as the table is drawn, in 1024 x 768 design points: the dog, the cat, the
// rabbit, the panda and the girl. The mouth is where each one takes its food.
constexpr std::array<Seat, 5> kSeats = {{
    {{145, 390}, {90, 190}},
    {{320, 540}, {235, 265}},
    {{855, 545}, {770, 365}},
    {{940, 400}, {830, 253}},
    {{515, 655}, {525, 430}},
}};

// Bubble picture and the food on the table it shows, one row per kind.
struct Food {
    const char* wishPicture;
    const char* piece;
};
constexpr std::array<Food, 5> kFoods = {{
    {"view3_popup1.png", "view_3_ cake.png"},
    {"view3_popup2.png", "view_3_ chocolet.png"},
    {"view3_popup3.png", "view_3_cup-cake.png"},
    {"view3_popup4.png", "view_3_ sanwich.png"},
    {"view3_popup5.png", "view_3_ candy.png"},
}};

constexpr std::array<const char*, 4> kComplaints = {"playEffect OOPS SORRY .mp3", "playEffect NOT THIS 1 .mp3",
                                                    "playEffect NO MY DEAR .mp3", "playEffect AWW I AM SO SORRY .mp3"};

// A design point of the table in world space (the layer may sit shifted on a phone).
engine::Vec2 onTable(const Player& p, engine::Vec2 design) {
    const engine::Vec2 layerPoint = SceneNodes::designPoint(design.x, design.y);
    const SceneLayer* layer = p.game().runningLayer();
    return layer != nullptr ? layer->convertToWorldSpace(layerPoint) : layerPoint;
}

float distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

engine::Rect worldBox(const engine::Node& node) {
    const engine::Rect box = node.getBoundingBox();
    const engine::Node* parent = node.getParent();
    if (parent == nullptr) {
        return box;
    }
    const engine::Vec2 low = parent->convertToWorldSpace(box.origin);
    const engine::Vec2 high =
        parent->convertToWorldSpace({box.origin.x + box.size.width, box.origin.y + box.size.height});
    return {low, {high.x - low.x, high.y - low.y}};
}

std::string pictureOf(const engine::Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (sprite == nullptr || sprite->getTexture() == nullptr) {
        return {};
    }
    return std::filesystem::path(sprite->getTexture()->getPath()).filename().string();
}

// A visible node drawn with that picture.
const engine::Node* showing(const Player& p, const std::string& picture) {
    for (const engine::Node* node : p.visibleNodes()) {
        if (pictureOf(*node) == picture) {
            return node;
        }
    }
    return nullptr;
}

std::vector<const engine::Node*> openBubbles(const Player& p) {
    std::vector<const engine::Node*> open;
    for (const engine::Node* node : p.visibleNodes()) {
        if (node->getName() == kBubble) {
            open.push_back(node);
        }
    }
    return open;
}

struct Wish {
    int guest = 0; // 1 to 5
    int kind = 0;  // 1 to 5
};

// What the one open bubble asks, and of whom; nothing (the step failed) when it cannot be read.
std::optional<Wish> readWish(Player& p) {
    // A bubble seen at first may be the last fed guest's, closing: it is gone once the grow is over.
    const double until = p.time() + kBubbleTimeout;
    std::vector<const engine::Node*> open;
    while (open.empty() && p.time() < until) {
        if (openBubbles(p).empty()) {
            p.wait(kFrame);
            continue;
        }
        p.wait(kBubbleGrows);
        open = openBubbles(p);
    }
    if (open.size() != 1) {
        p.fail(std::to_string(open.size()) + " thought bubbles are open");
        return std::nullopt;
    }
    const engine::Node& bubble = *open.front();
    Wish wish;
    const engine::Vec2 at = Player::worldCentre(bubble);
    float nearest = 0;
    for (std::size_t i = 0; i < kSeats.size(); ++i) {
        const float away = distance(at, onTable(p, kSeats[i].bubble));
        if (wish.guest == 0 || away < nearest) {
            wish.guest = static_cast<int>(i) + 1;
            nearest = away;
        }
    }
    const std::string picture = bubble.getChildren().empty() ? "" : pictureOf(*bubble.getChildren().front());
    for (std::size_t i = 0; i < kFoods.size(); ++i) {
        if (picture == kFoods[i].wishPicture) {
            wish.kind = static_cast<int>(i) + 1;
        }
    }
    if (wish.kind == 0) {
        p.fail("the open bubble shows \"" + picture + "\", no food of the table");
        return std::nullopt;
    }
    return wish;
}

struct Grip {
    std::string piece; // the food's node name
    engine::Vec2 finger;
};

// A point on a piece of the kind on the table where no other food lies (pieces of the same kind
// may: the finger lifts one of them).
std::optional<Grip> gripOn(Player& p, int kind) {
    const std::string wanted = kFoods[static_cast<std::size_t>(kind - 1)].piece;
    std::vector<engine::Rect> mine;
    std::vector<engine::Rect> others;
    for (const engine::Node* node : p.visibleNodes()) {
        for (const Food& food : kFoods) {
            if (node->getName() == food.piece) {
                (food.piece == wanted ? mine : others).push_back(worldBox(*node));
            }
        }
    }
    constexpr int kSamples = 8;
    for (const engine::Rect& box : mine) {
        for (int row = 1; row < kSamples; ++row) {
            for (int column = 1; column < kSamples; ++column) {
                const engine::Vec2 point{box.origin.x + box.size.width * static_cast<float>(column) / kSamples,
                                         box.origin.y + box.size.height * static_cast<float>(row) / kSamples};
                if (std::none_of(others.begin(), others.end(),
                                 [&](const engine::Rect& other) { return other.containsPoint(point); })) {
                    return Grip{wanted, point};
                }
            }
        }
    }
    p.fail("no piece of " + wanted + " to take alone");
    return std::nullopt;
}

// The finger goes down on the grip and moves once: the piece that jumps up to it is the one held.
const engine::Node* lift(Player& p, const Grip& grip) {
    std::vector<std::pair<const engine::Node*, engine::Vec2>> before;
    for (const engine::Node* node : p.visibleNodes()) {
        if (node->getName() == grip.piece) {
            before.emplace_back(node, Player::worldCentre(*node));
        }
    }
    p.press(grip.finger);
    p.move(grip.finger);
    p.wait(kFrame);
    const engine::Node* held = nullptr;
    float farthest = 0;
    for (const auto& [node, at] : before) {
        const float moved = distance(at, Player::worldCentre(*node));
        if (moved > farthest) {
            held = node;
            farthest = moved;
        }
    }
    if (held == nullptr) {
        p.fail("no " + grip.piece + " came up with the finger");
    }
    return held;
}

// Carries the gripped piece to the point, steering the finger by where the piece is seen, until
// `arrived` holds; the finger stays down (where it is returned).
engine::Vec2 carry(Player& p, const Grip& grip, engine::Vec2 to, const std::function<bool()>& arrived) {
    engine::Vec2 finger = grip.finger;
    const engine::Node* held = lift(p, grip);
    const double until = p.time() + kCarryTimeout;
    while (held != nullptr && !arrived() && p.time() < until) {
        const engine::Vec2 seen = Player::worldCentre(*held);
        const float dx = to.x - seen.x;
        const float dy = to.y - seen.y;
        const float length = std::hypot(dx, dy);
        const float step = length > kFingerStep ? kFingerStep / length : 1.0F;
        finger = {finger.x + dx * step, finger.y + dy * step};
        p.move(finger);
        p.wait(kFrame);
    }
    return finger;
}

// Another food than the bubble's, held up a little so the guests' reaction shows with it in the
// air; let go, it goes home, and one complaint follows.
void wrongPick(Player& p) {
    const std::optional<Wish> wish = readWish(p);
    const std::optional<Grip> grip = wish ? gripOn(p, wish->kind % kFoods.size() + 1) : std::nullopt;
    if (!grip) {
        return;
    }
    if (lift(p, *grip) == nullptr) {
        return;
    }
    engine::Vec2 finger = grip->finger;
    for (int frame = 0; frame < 10; ++frame) {
        finger.y += 6;
        p.move(finger);
        p.wait(kFrame);
    }
    p.wait(0.3);
    p.shot("refreshments: a wrong pick's reaction");
    p.release(finger);
    p.wait(1.0);
    bool complained = false;
    for (const char* voice : kComplaints) {
        complained = complained || p.sawSinceStepBegan(TraceKind::Sound, voice);
    }
    if (!complained) {
        p.fail("no complaint voice after the wrong pick");
    }
}

Step feeding(int count) {
    const std::string done = "done....." + std::to_string(count);
    return {"refreshments: feeding " + std::to_string(count),
            [done](Player& p) {
                const std::optional<Wish> wish = readWish(p);
                const std::optional<Grip> grip = wish ? gripOn(p, wish->kind) : std::nullopt;
                if (!grip) {
                    return;
                }
                const engine::Vec2 mouth = onTable(p, kSeats[static_cast<std::size_t>(wish->guest - 1)].mouth);
                p.release(carry(p, *grip, mouth, [&] { return p.sawSinceStepBegan(TraceKind::Log, done); }));
            },
            Expectation::trace(TraceKind::Log, done, 0.5), count == 1 ? "refreshments: a guest eating" : "", 0.25};
}

StepList feedEveryone() {
    StepList list;
    for (int count = 1; count <= kFeedings; ++count) {
        list.push_back(feeding(count));
    }
    return list;
}

} // namespace

StepList eating() {
    StepList list{
        openPhase(3, "View3_Eating_View"),
        {"refreshments: the first bubble", [](Player& p) { readWish(p); }, Expectation::node("Tovimbo Hand.png", 1),
         "refreshments: the first bubble and the hint hand", 0.3},
        {"refreshments: a wrong pick", wrongPick, Expectation::sound("playEffect unlike.mp3", 0.1), "", 0},
    };
    for (Step& step : feedEveryone()) {
        list.push_back(std::move(step));
    }
    list.push_back({"refreshments: the end", nullptr,
                    Expectation::sound("playEffect HOPE YOU LOVE ALL THE REFRESHMENTS.mp3", 3.5),
                    "refreshments: the end, confetti and the next arrow pulsing", 1.0});
    list.push_back({"refreshments: next arrow",
                    [](Player& p) {
                        const engine::Node* arrow = showing(p, kNextArrow);
                        if (arrow == nullptr) {
                            p.fail("no next arrow on the settings panel");
                            return;
                        }
                        p.tap(Player::worldCentre(*arrow));
                    },
                    Expectation::scene("Charecter_Selection", 3), "", 0});
    for (Step& step : backKeyToHub("Charecter_Selection")) {
        list.push_back(std::move(step));
    }
    return list;
}

} // namespace steps
