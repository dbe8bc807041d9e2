// Monkey: random input over the whole game, through the driver's input only. Taps on the running
// layer's nodes and anywhere, drags, two fingers at once, cancelled touches, the back key, pause and
// resume, a surface made again at another size, ScaleMyView with random strings (nonsense included)
// and a new device language, with a few frames between events. It steers: after a while in one
// scene it heads for a way out (the named node that leads on, else the back key), and on the hub it
// picks the phase least played so far, so every scene gets its share. Each return to the hub waits
// until the hub has settled and hands its live object count to the watchdog.
#pragma once

#include "autoplay/GameDriver.h"
#include "autoplay/Watchdog.h"

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>

struct MonkeyReport {
    long events = 0;
    double gameSeconds = 0;
    std::map<std::string, long> eventsPerScene;
    std::vector<std::size_t> hubCounts;
    std::optional<std::string> failure;
};

class Monkey {
public:
    Monkey(GameDriver& game, uint64_t seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Launches the game and plays `events` events; stops early at the watchdog's first failure.
    MonkeyReport run(long events);

    // The live objects once the texture cache's own references are left out: what a settled scene
    // keeps alive, whichever screens have filled the cache before.
    [[nodiscard]] static std::size_t liveObjectsBesideTheCache();
    // The class names of all the game's screens.
    [[nodiscard]] static std::set<std::string> allScenes();

private:
    void oneEvent();
    void steer();
    void settleOnHub();
    void gap();
    void tapSomething();
    void drag();
    void twoFingers();
    void cancelledTouch();
    void pauseAndResume();
    void newSurface();
    void screenFitting();
    void newLanguage();

    [[nodiscard]] uint32_t below(uint32_t bound) { return static_cast<uint32_t>(random_() % bound); }
    [[nodiscard]] engine::Vec2 anywhere();
    [[nodiscard]] engine::Vec2 target();
    [[nodiscard]] bool warm() const;

    GameDriver& game_;
    std::mt19937_64 random_;
    Watchdog watchdog_;
    int listener_ = 0;
    MonkeyReport report_;
    std::string scene_;
    long eventsHere_ = 0;
    long budgetHere_ = 0;
    bool hubPending_ = false;
};
