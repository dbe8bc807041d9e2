// WishBoard: who at the party table wishes for what, and who has eaten what. Guests and food kinds are
// numbered 1 to 5; a guest is complete once it has eaten every kind, and the phase once 25 feedings are
// done. The draws of the next wishing guest and of its wish are bounded: after kDrawLimit fruitless
// draws the first candidate in order is taken, so a random source that keeps naming a complete guest
// or an eaten kind never hangs the game. Plain state, no nodes, no sound.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class WishBoard {
public:
    static constexpr int kGuests = 5;
    static constexpr int kKinds = 5;
    static constexpr int kFeedings = kGuests * kKinds;
    static constexpr int kDrawLimit = 1000;

    using RandomSource = std::function<uint32_t()>;

    // Every draw in the order it was made; the last one is the accepted one. `fellBack` when the draws
    // ran out and the last value is the first candidate in order instead of a draw; empty when there is
    // no candidate at all.
    struct Draws {
        std::vector<int> values;
        bool fellBack = false;
    };

    // Guest k's wish: (draw mod 5) + 1 for each guest in turn.
    void drawHiddenWishes(const RandomSource& random);
    void clearWishes();
    void setWish(int guest, int kind);
    // 0 (no wish) or a kind; 0 for a guest out of range.
    [[nodiscard]] int wish(int guest) const;
    // The first guest, 1 to 5, whose wish is the kind; 0 when none.
    [[nodiscard]] int guestWishing(int kind) const;

    [[nodiscard]] bool hasEaten(int guest, int kind) const;
    [[nodiscard]] bool isComplete(int guest) const;
    // The guest has eaten the kind: its wish is cleared and one more feeding counted. A pair already
    // served is not counted twice.
    void serve(int guest, int kind);
    [[nodiscard]] int fedCount() const { return fedCount_; }
    [[nodiscard]] bool isPhaseOver() const { return fedCount_ >= kFeedings; }

    // Guests drawn until one is not complete.
    [[nodiscard]] Draws drawGuest(const RandomSource& random) const;
    // Kinds drawn until one the guest has not eaten.
    [[nodiscard]] Draws drawKind(int guest, const RandomSource& random) const;

private:
    static bool inRange(int number) { return number >= 1 && number <= kGuests; }
    static int drawNumber(const RandomSource& random) { return static_cast<int>(random() % 5) + 1; }
    template <class Accept> static Draws drawUntil(const RandomSource& random, Accept accept);

    std::array<int, kGuests> wishes_{};
    std::array<std::array<bool, kGuests>, kKinds> served_{}; // [kind - 1][guest - 1]
    int fedCount_ = 0;
};
