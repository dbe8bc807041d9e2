// Phase 2, from the hub and back: the pillow fight played to its end by touch. The hint stage first
// (pet 1 under the ring), then fifteen counted hits with a few misses on the way, the celebration, the
// settings panel's next arrow to the eating phase and the back key home to the hub.
//
// The pets are found as the eye finds them: the pet skeleton that is scaled up, has risen from where
// it appeared and stands still; the tap goes to the middle of its drawn head.
#include "autoplay/Player.h"
#include "autoplay/steps/Steps.h"

#include "Classes/SceneLayer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonAnimation.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace steps {

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kHitsToEnd = 15;
constexpr double kScorePerHit = 6.66;
// After a hit the pillow lies on the head for 0.45 s before it drops and shows the stars.
constexpr double kPillowDropped = 0.6;
// A pop-up lasts a second and the pause after a hit is 3.4 s: a pet comes well within this.
constexpr double kPetTimeout = 8;
// After the end, no pet may come during this long.
constexpr double kQuietAfterEnd = 3;
// The hits that come after a deliberate miss on the pet before.
constexpr std::array<int, 3> kMissBefore = {3, 8, 12};
// Open wall in the layer's own points, away from the props, the heads and the settings panel.
constexpr std::array<engine::Vec2, 3> kOpenWall = {{{300, 640}, {560, 640}, {840, 640}}};
constexpr std::array<const char*, 4> kPets = {"Character_1.json", "Character_2.json", "character_3.json",
                                              "character_4_1.json"};

const skeleton::SkeletonAnimation* petShowing(const Player& p) {
    const SceneLayer* layer = p.game().runningLayer();
    if (layer == nullptr) {
        return nullptr;
    }
    for (const char* name : kPets) {
        const auto* pet = dynamic_cast<const skeleton::SkeletonAnimation*>(layer->getChildByName(name));
        if (pet != nullptr && pet->isVisible() && pet->getScaleX() != 0 && pet->getScaleY() != 0) {
            return pet;
        }
    }
    return nullptr;
}

// Frames until `done` holds; false after `timeout` game seconds.
template <class Done> bool waitFor(Player& p, Done done, double timeout) {
    const double end = p.time() + timeout;
    while (!done()) {
        if (p.time() >= end) {
            return false;
        }
        p.game().frames(1);
    }
    return true;
}

enum class Coming { UpNow, NextPopUp };

// A pet up and standing still. For the next pop-up, a pet still up from before sinks first and the
// new one must have moved up from where it appeared (the hint pet waits up, already still).
const skeleton::SkeletonAnimation* waitForRisenPet(Player& p, Coming which) {
    const skeleton::SkeletonAnimation* pet = nullptr;
    const auto nonePetUp = [&] { return petShowing(p) == nullptr; };
    const auto onePetUp = [&] { return (pet = petShowing(p)) != nullptr; };
    const bool cameUp =
        (which == Coming::UpNow || waitFor(p, nonePetUp, kPetTimeout)) && waitFor(p, onePetUp, kPetTimeout);
    if (!cameUp) {
        p.fail("no pet came up in " + p.scene());
        return nullptr;
    }
    const std::optional<engine::Vec2> appeared =
        which == Coming::NextPopUp ? std::optional{pet->getPosition()} : std::nullopt;
    engine::Vec2 last = pet->getPosition();
    p.game().frames(1);
    const bool risen = waitFor(
        p,
        [&] {
            const engine::Vec2 now = pet->getPosition();
            const bool still = now == last && now != appeared;
            last = now;
            return still || petShowing(p) != pet;
        },
        kPetTimeout);
    if (!risen || petShowing(p) != pet) {
        p.fail(pet->getName() + " went down before it had risen");
        return nullptr;
    }
    return pet;
}

// The middle of the pet's drawn head, in design points of the screen.
std::optional<engine::Vec2> headOf(const skeleton::SkeletonAnimation& pet) {
    for (const skeleton::Slot& slot : pet.getSkeleton().slots()) {
        const skeleton::Attachment* head = slot.attachment;
        if (slot.data->name != "head" || head == nullptr || head->isWeighted() || head->vertexCount == 0) {
            continue;
        }
        const skeleton::Bone& bone = pet.getSkeleton().bones().at(static_cast<std::size_t>(slot.data->bone));
        float x = 0;
        float y = 0;
        for (int i = 0; i < head->vertexCount; ++i) {
            x += head->vertices[static_cast<std::size_t>(2 * i)];
            y += head->vertices[static_cast<std::size_t>(2 * i + 1)];
        }
        x /= static_cast<float>(head->vertexCount);
        y /= static_cast<float>(head->vertexCount);
        return pet.convertToWorldSpace({bone.getA() * x + bone.getB() * y + bone.getWorldX(),
                                        bone.getC() * x + bone.getD() * y + bone.getWorldY()});
    }
    return std::nullopt;
}

// Taps the head of a pet up; the pet's name, or empty when there was none to tap.
std::string hitPet(Player& p, Coming which) {
    const skeleton::SkeletonAnimation* pet = waitForRisenPet(p, which);
    if (pet == nullptr) {
        return "";
    }
    const auto head = headOf(*pet);
    if (!head) {
        p.fail(pet->getName() + " shows no head");
        return "";
    }
    p.tap(*head);
    return pet->getName();
}

// How full the progress bar is drawn, in percent; negative when it is not on the screen.
float barPercentage(const Player& p) {
    const auto* bar = dynamic_cast<const engine::ProgressTimer*>(p.findNode("pregress-bar1.png"));
    return bar != nullptr ? bar->getPercentage() : -1;
}

void expectBar(Player& p, float percentage) {
    const float shown = barPercentage(p);
    if (std::fabs(shown - percentage) > 0.01F) {
        p.fail("the progress bar shows " + std::to_string(shown) + " %, not " + std::to_string(percentage));
    }
}

bool tapTexture(Player& p, const std::string& file) {
    for (const engine::Node* node : p.visibleNodes()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        const std::string path =
            sprite != nullptr && sprite->getTexture() != nullptr ? sprite->getTexture()->getPath() : "";
        if (path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0) {
            p.tap(Player::worldCentre(*node));
            return true;
        }
    }
    p.fail("nothing shows " + file + " in " + p.scene());
    return false;
}

Step miss(std::size_t number) {
    const engine::Vec2 wall = kOpenWall[number % kOpenWall.size()];
    return {"pillow: a miss on the wall " + std::to_string(number + 1),
            [wall](Player& p) {
                if (waitForRisenPet(p, Coming::NextPopUp) != nullptr) {
                    p.tap(p.game().runningLayer()->convertToWorldSpace(wall));
                }
            },
            Expectation::node("YOU MISSED", 0.5), number == 0 ? "pillow fight: a miss, feathers on the wall" : "", 0.3};
}

Step hit(int number) {
    return {"pillow: hit " + std::to_string(number),
            [number](Player& p) {
                if (!hitPet(p, Coming::NextPopUp).empty()) {
                    p.wait(kFrame);
                    expectBar(p, static_cast<float>(number * kScorePerHit));
                }
            },
            Expectation::node("HeadAni_1.png", 0.5), number == 1 ? "pillow fight: a pet hit, stars over its head" : "",
            kPillowDropped};
}

} // namespace

StepList pillow() {
    StepList list{
        openPhase(2, "Pillow_View"),
        {"pillow: the hint ring", nullptr, Expectation::node("Round_Indication.png", 3),
         "pillow fight: the hint, pet 1 under the ring", 0.3},
        {"pillow: the hint hit",
         [](Player& p) {
             const std::string pet = hitPet(p, Coming::UpNow);
             if (!pet.empty() && pet != kPets[0]) {
                 p.fail("the hint stage brought up " + pet + ", not pet 1");
             }
             p.wait(kFrame);
             if (p.findNode("Round_Indication.png") != nullptr) {
                 p.fail("the ring still shows after the hint hit");
             }
             expectBar(p, 0);
         },
         Expectation::sound("playEffect PILLO HIT.mp3", 0.5), "", 0},
    };
    std::size_t misses = 0;
    for (int number = 1; number <= kHitsToEnd; ++number) {
        if (misses < kMissBefore.size() && kMissBefore[misses] == number) {
            list.push_back(miss(misses++));
        }
        list.push_back(hit(number));
    }
    StepList end{
        {"pillow: the celebration", nullptr, Expectation::sound("playEffect particle 2.mp3", 3.5),
         "pillow fight: the end, the celebration", 0.3},
        {"pillow: the closing voice", nullptr, Expectation::sound("playEffect HOPE YOU ENJOYED THE GAME .mp3", 1.5), "",
         0},
        {"pillow: no pet comes again, the next arrow",
         [](Player& p) {
             const auto petUp = [&] { return petShowing(p) != nullptr; };
             if (waitFor(p, petUp, kQuietAfterEnd)) {
                 p.fail(petShowing(p)->getName() + " came up after the end");
             }
             tapTexture(p, "setting_next.png");
         },
         Expectation::scene("View3_Eating_View", 3), "", 0},
    };
    list.insert(list.end(), end.begin(), end.end());
    for (Step& step : backKeyToHub("View3_Eating_View")) {
        list.push_back(std::move(step));
    }
    return list;
}

} // namespace steps
