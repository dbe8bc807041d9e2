/*
 * Plays a seeded stream of random input events until the asked number is reached or the watchdog
 * reports a failure. The trace listener feeds the watchdog and raises a flag when the hub comes
 * up; the main loop reads that flag and lets the hub settle before sending more input. Event
 * counts per scene drive the rest: they end a scene's random phase, choose the next phase on the
 * hub and tell whether the listed screens have been played. All random choices draw from one
 * generator, so adding, removing or reordering a draw changes what a given seed plays.
 */
#include "autoplay/Monkey.h"

#include "Classes/Navigation.h"
#include "Classes/SceneId.h"
#include "autoplay/Player.h"
#include "engine/base/Ref.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <array>

namespace {

constexpr float kDesignWidth = 1024;
constexpr float kDesignHeight = 768;
// The hub's pictures have popped in and its first callbacks have run.
constexpr double kHubSettle = 3.5;
// Steering waits a quarter of this, 0.8 s, or just 0.2 s after a back key, so several tries may
// pass before one takes effect.
constexpr double kBackKeyArmed = 3.2;

// Scenes one can reach from the hub by input today (the dress-up opens from a chosen pet).
constexpr std::array<SceneId, 8> kWarmScreens = {
    SceneId::Main_Screen, SceneId::Level_Selection,   SceneId::Story_Screen,        SceneId::Card_View,
    SceneId::Pillow_View, SceneId::View3_Eating_View, SceneId::Charecter_Selection, SceneId::DressUp_View,
};

// The node that leads on from a scene, tried before the back key.
struct WayOut {
    const char* scene;
    const char* node;
};
// Searched from top to bottom, and each matching row makes its own draw. The scene texts must
// match the running scene's name exactly, odd spellings included.
constexpr std::array<WayOut, 4> kWaysOut = {{
    {"Main_Screen", "main_Play.png"},
    {"Story_Screen", "Main_next_bitton.png"},
    // A pet on its chair opens the dress-up; the second is tried when the first is passed over.
    {"Charecter_Selection", "DressUp_Charecter1_body.png"},
    {"Charecter_Selection", "DressUp_Charecter3_body.png"},
}};

// Each phase with the scenes that belong to it.
constexpr std::array<std::array<const char*, 2>, 4> kPhaseScenes = {{
    {"Story_Screen", "Card_View"},
    {"Pillow_View", "Pillow_View"},
    {"View3_Eating_View", "View3_Eating_View"},
    {"Charecter_Selection", "DressUp_View"},
}};

// Picked by a draw modulo the table size, so a new entry also shifts what existing seeds play.
constexpr std::array<std::array<int, 2>, 6> kSurfaces = {
    {{1024, 768}, {1136, 640}, {2048, 1536}, {1334, 750}, {800, 600}, {1920, 1080}}};

constexpr std::array<const char*, 12> kScreenFittingTexts = {
    "0", "50", "100", "12.5", "-20", "101", "abc", "", "1e9", "50%", "  7", "999999999999999999999"};

constexpr std::array<const char*, 10> kLanguages = {"en", "fr", "ja", "ar", "de", "zh", "xx", "", "e", "pt-BR"};

} // namespace

// The listener keeps `this`, so the driver must outlive this object. A scene entry for any scene
// but the hub clears the flag again, so a hub already left is not waited for.
Monkey::Monkey(GameDriver& game, uint64_t seed) : game_(game), random_(seed), watchdog_(allScenes()) {
    listener_ = game_.addTraceListener([this](const TraceEntry& entry) {
        watchdog_.observe(entry);
        if (entry.kind == TraceKind::Scene) {
            hubPending_ = entry.text == Navigation::className(SceneId::Level_Selection);
        }
    });
}

Monkey::~Monkey() {
    game_.removeListener(listener_);
}

// Relies on the ids running without gaps from 0 to DressUp_View; a scene numbered after it would
// be left out.
std::set<std::string> Monkey::allScenes() {
    std::set<std::string> names;
    for (int id = 0; id <= static_cast<int>(SceneId::DressUp_View); ++id) {
        names.insert(Navigation::className(static_cast<SceneId>(id)));
    }
    return names;
}

// Both counts are unsigned, so this needs the cache's entries to be among the live objects: 500
// live with 120 cached gives 380.
std::size_t Monkey::liveObjectsBesideTheCache() {
    return engine::Ref::liveObjectCount() - engine::TextureCache::getInstance().size();
}

MonkeyReport Monkey::run(long events) {
    if (!game_.launch()) {
        report_.failure = "the game did not launch";
        return report_;
    }
    // The limit is compared with a member total, so a second call would count on from the first.
    while (report_.events < events && !watchdog_.failure()) {
        const std::string scene = game_.runningSceneName();
        if (scene != scene_) {
            scene_ = scene;
            eventsHere_ = 0;
            // Gives 40 to 119 events. Once they are spent, each pass steers until the scene
            // changes, because only a change resets the count.
            budgetHere_ = 40 + below(80);
        }
        if (hubPending_ && scene_ == Navigation::className(SceneId::Level_Selection)) {
            settleOnHub();
        }
        if (eventsHere_ >= budgetHere_) {
            steer();
        } else {
            oneEvent();
        }
        ++report_.events;
        ++eventsHere_;
        // Counted for the scene the event started in, even if the event led elsewhere. The entry
        // made here is what warm() and steer() look up.
        ++report_.eventsPerScene[scene_];
        gap();
        // Comes after the gap, so the watchdog sees the time that the event and its frames took.
        watchdog_.tick(game_.time());
    }
    report_.gameSeconds = game_.time();
    report_.hubCounts = watchdog_.hubCounts();
    report_.failure = watchdog_.failure();
    return report_;
}

bool Monkey::warm() const {
    return std::all_of(kWarmScreens.begin(), kWarmScreens.end(),
                       [this](SceneId id) { return report_.eventsPerScene.count(Navigation::className(id)) != 0; });
}

void Monkey::settleOnHub() {
    // Cleared before the wait, so a hub made anew during those seconds raises the flag again and
    // gets its own settling.
    hubPending_ = false;
    game_.advance(kHubSettle);
    // The game may have moved on while settling; then there is no hub to count.
    if (game_.runningSceneName() == Navigation::className(SceneId::Level_Selection)) {
        watchdog_.hubSettled(liveObjectsBesideTheCache(), warm());
    }
}

void Monkey::gap() {
    // The inner draw picks the range: one gap in four is 1 to 40 frames, the others 1 to 8.
    game_.frames(1 + static_cast<int>(below(below(4) == 0 ? 40 : 8)));
}

void Monkey::oneEvent() {
    // The bounds are cumulative, so each share is the difference from the one before: 55 in 100
    // taps, then 12 drags, 5 two-finger touches, and so on. The last 5 are idle waits of 0.5 to
    // 2.4 s.
    const uint32_t roll = below(100);
    if (roll < 55) {
        tapSomething();
    } else if (roll < 67) {
        drag();
    } else if (roll < 72) {
        twoFingers();
    } else if (roll < 76) {
        cancelledTouch();
    } else if (roll < 84) {
        game_.backKey();
    } else if (roll < 87) {
        pauseAndResume();
    } else if (roll < 89) {
        newSurface();
    } else if (roll < 93) {
        screenFitting();
    } else if (roll < 95) {
        newLanguage();
    } else {
        game_.advance(0.5 + below(20) / 10.0);
    }
}

void Monkey::steer() {
    const Player reader(game_);
    if (scene_ == Navigation::className(SceneId::Level_Selection)) {
        // The phase whose scenes have had the fewest events.
        int least = 1;
        long fewest = -1;
        for (int phase = 1; phase <= 4; ++phase) {
            long played = 0;
            for (const char* scene : kPhaseScenes[static_cast<std::size_t>(phase - 1)]) {
                const auto found = report_.eventsPerScene.find(scene);
                // A phase with one scene lists it twice, so its count doubles: 30 events in
                // Pillow_View weigh 60, the same as 30 each in Story_Screen and Card_View.
                played += found != report_.eventsPerScene.end() ? found->second : 0;
            }
            // The strict comparison gives ties to the lower phase: totals of 80, 30, 30 and 50
            // choose phase 2. If its picture is not visible, control falls through to the back
            // key.
            if (fewest < 0 || played < fewest) {
                fewest = played;
                least = phase;
            }
        }
        if (const auto at = reader.centreOf("LvlScreen_" + std::to_string(least) + ".png")) {
            game_.tap(at->x, at->y);
            return;
        }
    }
    for (const WayOut& way : kWaysOut) {
        // Skipping a row one time in four varies the route. With both pets visible, the first is
        // tapped 3 times in 4, the second 3 in 16, and the back key is used 1 in 16.
        if (scene_ == way.scene && below(4) != 0) {
            if (const auto at = reader.centreOf(way.node)) {
                game_.tap(at->x, at->y);
                return;
            }
        }
    }
    // The back key is armed 3 s after a scene is made; give it that long before the next try.
    game_.backKey();
    game_.advance(below(2) == 0 ? 0.2 : kBackKeyArmed / 4);
}

engine::Vec2 Monkey::anywhere() {
    // Braces fix the order of the two draws, x before y, which keeps a seed repeatable.
    return {static_cast<float>(below(static_cast<uint32_t>(kDesignWidth))),
            static_cast<float>(below(static_cast<uint32_t>(kDesignHeight)))};
}

// Mostly a node of the running layer, else anywhere at all.
engine::Vec2 Monkey::target() {
    if (below(4) == 0) {
        return anywhere();
    }
    const std::vector<const engine::Node*> nodes = Player(game_).visibleNodes();
    if (nodes.empty()) {
        return anywhere();
    }
    // The node pointers are used at once, before another frame can change the tree.
    return Player::worldCentre(*nodes[below(static_cast<uint32_t>(nodes.size()))]);
}

void Monkey::tapSomething() {
    const engine::Vec2 at = target();
    game_.tap(at.x, at.y);
}

void Monkey::drag() {
    engine::Vec2 at = target();
    game_.press(at.x, at.y);
    const uint32_t moves = 1 + below(8);
    for (uint32_t i = 0; i < moves; ++i) {
        game_.frames(1 + static_cast<int>(below(6)));
        // Only the last move may aim at a node, so that some drags end near one.
        const engine::Vec2 next = i + 1 == moves && below(2) == 0 ? target() : anywhere();
        // Goes half way to the new point: from x 100 towards 500 gives 300, then towards 700 gives
        // 500.
        at = {at.x + (next.x - at.x) * 0.5F, at.y + (next.y - at.y) * 0.5F};
        game_.move(at.x, at.y);
    }
    game_.release(at.x, at.y);
}

void Monkey::twoFingers() {
    const engine::Vec2 a = target();
    const engine::Vec2 b = target();
    game_.touches(engine::TouchPhase::Began, {{1, a}, {2, b}});
    game_.frames(1 + static_cast<int>(below(10)));
    game_.touches(engine::TouchPhase::Moved, {{1, {a.x + 20, a.y}}, {2, {b.x - 20, b.y + 10}}});
    game_.frames(1 + static_cast<int>(below(10)));
    // Both branches finish both fingers, so neither touch stays down for the next event; the
    // second mixes an end with a cancel.
    if (below(2) == 0) {
        game_.touches(engine::TouchPhase::Ended, {{1, {a.x + 20, a.y}}, {2, {b.x - 20, b.y + 10}}});
    } else {
        game_.touches(engine::TouchPhase::Ended, {{2, {b.x - 20, b.y + 10}}});
        game_.touches(engine::TouchPhase::Cancelled, {{1, {a.x + 20, a.y}}});
    }
}

void Monkey::cancelledTouch() {
    const engine::Vec2 at = target();
    game_.press(at.x, at.y);
    game_.frames(1 + static_cast<int>(below(20)));
    game_.cancel(at.x, at.y);
}

void Monkey::pauseAndResume() {
    if (below(2) == 0) {
        const engine::Vec2 at = target();
        game_.press(at.x, at.y); // the host cancels it
    }
    game_.pause();
    game_.frames(1 + static_cast<int>(below(60)));
    game_.resume();
}

void Monkey::newSurface() {
    const auto& size = kSurfaces[below(kSurfaces.size())];
    game_.setSurfaceSize(size[0], size[1]);
}

void Monkey::screenFitting() {
    if (below(3) != 0) {
        game_.scaleMyView(kScreenFittingTexts[below(kScreenFittingTexts.size())]);
        return;
    }
    std::string nonsense;
    const uint32_t length = below(12);
    for (uint32_t i = 0; i < length; ++i) {
        // Bytes run from 1 to 255. A zero would cut the text short at c_str(); a length of 0 gives
        // an empty string.
        nonsense += static_cast<char>(1 + below(255));
    }
    game_.scaleMyView(nonsense.c_str());
}

void Monkey::newLanguage() {
    game_.setLanguage(kLanguages[below(kLanguages.size())]);
}
