// Phase 4, from the hub and back: the character selection, then the dress-up, once for each pet.
// The child taps a pet on its chair; in the dress-up she puts on a dress, a cap and goggles, takes one
// of them off again (another category for each pet), presses Done, shares, and goes back to the
// selection by the back button, where the pet now sits in what it kept on. After the fourth pet the
// selection's back button leads to the hub.
#include "autoplay/Player.h"
#include "autoplay/steps/Steps.h"
#include "engine/scene/Node.h"

#include <array>
#include <cstdio>

namespace steps {

namespace {

// Touches count once the fade into the selection is over.
constexpr double kFade = 1.0;
// The dress-up's entry: the tabs fly in and the dresses come out; the lock clears at about 2.2 s.
constexpr double kEntry = 2.4;
// A tab's three thumbnails grow in one after the other; its lock clears 0.7 s after the tap.
constexpr double kCategoryOpens = 0.8;
// An item flies for 0.2 s and locks for 0.2 s more; a thumbnail just tapped wobbles meanwhile.
constexpr double kItemSettles = 0.6;
// The sparkles of an item put on have faded.
constexpr double kSparklesFade = 1.2;
// The share and back buttons lock the scene for 1 s.
constexpr double kButtonLock = 1.1;

// The category names the pictures use, with the tab that opens each and its sparkle.
struct Category {
    const char* kind;
    const char* item; // as a step names one
    const char* tab;
    const char* sparkle;
};
constexpr std::array<Category, 3> kCategories = {{
    {"dress", "a dress", "DressUp_dress_off.png", "playEffect 1. sparkle.mp3"},
    {"cap", "a cap", "DressUp_cap_off.png", "playEffect 2. sparkle.mp3"},
    {"goggles", "goggles", "DressUp_goggle_off.png", "playEffect 3. sparkle.mp3"},
}};
constexpr const char* kTabSound = "playEffect main pannel tool selection.mp3";

std::string numbered(const char* format, int a, const char* kind, int b) {
    char name[64];
    std::snprintf(name, sizeof name, format, a, kind, b);
    return name;
}

// Each pet wears other items, so the pictures show them all; the cap thumbnails are shared.
int itemFor(int pet, std::size_t category) {
    return static_cast<int>((static_cast<std::size_t>(pet) + category) % 3) + 1;
}

std::string thumbnail(int pet, std::size_t category) {
    const int owner = category == 1 ? 1 : pet;
    return numbered("char%d_thum_%s_%d.png", owner, kCategories[category].kind, itemFor(pet, category));
}

std::string wornPicture(int pet, std::size_t category) {
    return numbered("char%d_use_%s_%d.png", pet, kCategories[category].kind, itemFor(pet, category));
}

// The category each pet takes off again.
std::size_t takenOff(int pet) {
    return static_cast<std::size_t>(pet - 1) % kCategories.size();
}

std::string petName(int pet) {
    return "pet " + std::to_string(pet);
}

Step choosePet(int pet) {
    const std::string body = "DressUp_Charecter" + std::to_string(pet) + "_body.png";
    return {"selection: " + petName(pet),
            [body](Player& p) {
                p.wait(kFade);
                p.tapNode(body);
            },
            Expectation::scene("DressUp_View", 5), "", 0};
}

// Fails the step unless the pet shows an item of that category exactly when `worn`: read from the
// pictures on screen, whichever item the sprite was first built with.
void expectWorn(Player& p, int pet, std::size_t category, bool worn) {
    const std::string stem = "char" + std::to_string(pet) + "_use_" + kCategories[category].kind + "_";
    bool shown = false;
    for (const engine::Node* node : p.visibleNodes()) {
        shown = shown || node->getName().rfind(stem, 0) == 0;
    }
    if (shown != worn) {
        p.fail(petName(pet) + (worn ? " wears no " : " still wears the ") + kCategories[category].kind);
    }
}

Step openTab(const std::string& who, std::size_t category) {
    const char* tab = kCategories[category].tab;
    return {who + "the " + std::string(kCategories[category].kind) + " tab",
            [tab](Player& p) {
                p.wait(kItemSettles);
                p.tapNode(tab);
            },
            Expectation::sound(kTabSound, 0.5), "", 0};
}

StepList dressPet(int pet) {
    const std::string who = "dress-up, " + petName(pet) + ": ";
    StepList list{
        {who + "the entry", [](Player& p) { p.wait(kEntry); }, Expectation::node(thumbnail(pet, 0), 1), "", 0},
    };
    std::size_t open = 0; // the dresses are open on arrival
    for (std::size_t c = 0; c < kCategories.size(); ++c) {
        if (c != open) {
            list.push_back(openTab(who, c));
            open = c;
        }
        const std::string picture = thumbnail(pet, c);
        const bool last = c + 1 == kCategories.size();
        list.push_back({who + kCategories[c].item + (last ? ", a full outfit" : ""),
                        [picture, pet, last](Player& p) {
                            p.wait(kCategoryOpens);
                            p.tapNode(picture);
                            if (last) {
                                p.wait(kItemSettles);
                                for (std::size_t worn = 0; worn < kCategories.size(); ++worn) {
                                    expectWorn(p, pet, worn, true);
                                }
                            }
                        },
                        Expectation::sound(kCategories[c].sparkle, 1),
                        last ? "dress-up: " + petName(pet) + " in a full outfit" : "", last ? kSparklesFade : 0});
    }
    const std::size_t off = takenOff(pet);
    if (off != open) {
        list.push_back(openTab(who, off));
    }
    const std::string offPicture = thumbnail(pet, off);
    list.push_back({who + "the " + std::string(kCategories[off].kind) + " off again",
                    [offPicture, pet, off](Player& p) {
                        p.wait(kCategoryOpens);
                        p.tapNode(offPicture);
                        p.wait(kItemSettles);
                        expectWorn(p, pet, off, false);
                    },
                    Expectation::sound(kTabSound, 0.5), "", 0});
    list.push_back({who + "Done", [](Player& p) { p.tapNode("stting_Done.png"); },
                    Expectation::node("Setting_5_1.png", 1), pet == 1 ? "dress-up after Done" : "", 1.0});
    list.push_back({who + "share",
                    [](Player& p) {
                        p.wait(1.0);
                        p.tapNode("Setting_5_1.png");
                    },
                    Expectation::trace(TraceKind::Host, "SaveImageAndroidJNI Image_Save.png", 1), "", 0});
    list.push_back({who + "back to the selection",
                    [](Player& p) {
                        p.wait(kButtonLock);
                        p.tapNode("stting_Pre.png");
                    },
                    Expectation::scene("Charecter_Selection", 5), "", 0});
    return list;
}

// On the selection, the pet wears what it kept on and nothing of what it took off.
Step outfitStored(int pet, const std::string& caption) {
    return {"selection: " + petName(pet) + "'s outfit is kept",
            [pet](Player& p) {
                p.wait(2.0);
                for (std::size_t c = 0; c < kCategories.size(); ++c) {
                    const std::string picture = wornPicture(pet, c);
                    const bool shown = p.findNode(picture) != nullptr;
                    if (shown != (c != takenOff(pet))) {
                        p.fail(picture + (shown ? " shows, though it was taken off" : " does not show"));
                    }
                }
            },
            Expectation::node("DressUp_Charecter" + std::to_string(pet) + "_body.png", 1), caption, 0};
}

} // namespace

StepList dressUp() {
    StepList list{
        openPhase(4, "Charecter_Selection"),
        {"selection: the voice", nullptr, Expectation::sound("playEffect CHOOSE YOUR FAVORITE CHARACTER.mp3", 3),
         "selection: the four pets on their chairs", kFade + 0.2},
    };
    for (int pet = 1; pet <= 4; ++pet) {
        list.push_back(choosePet(pet));
        for (Step& step : dressPet(pet)) {
            list.push_back(std::move(step));
        }
        list.push_back(outfitStored(pet, pet == 4 ? "selection: every pet in its stored outfit" : ""));
    }
    list.push_back(
        {"selection: back", [](Player& p) { p.tapNode("back.png"); }, Expectation::scene("Level_Selection", 3), "", 0});
    list.push_back(hubSettles(""));
    return list;
}

} // namespace steps
