/*
 * Keeps the party's record of what each guest wishes for and has eaten, using numbers from 1, with
 * 0 for no wish. Draws pick a guest who still lacks a food, or a kind that guest lacks, and
 * serving ends the wish and records the feeding, which narrows later draws.
 */
#include "Classes/WishBoard.h"

void WishBoard::drawHiddenWishes(const RandomSource& random) {
    for (int& wish : wishes_) {
        wish = drawNumber(random);
    }
}

void WishBoard::clearWishes() {
    wishes_.fill(0);
}

void WishBoard::setWish(int guest, int kind) {
    if (inRange(guest) && (kind == 0 || inRange(kind))) {
        wishes_[static_cast<std::size_t>(guest - 1)] = kind;
    }
}

int WishBoard::wish(int guest) const {
    return inRange(guest) ? wishes_[static_cast<std::size_t>(guest - 1)] : 0;
}

// Cleared wishes are also 0, so kind 0 must match nobody; when several guests share a wish, the
// lowest number wins.
int WishBoard::guestWishing(int kind) const {
    for (int guest = 1; guest <= kGuests; ++guest) {
        if (kind != 0 && wish(guest) == kind) {
            return guest;
        }
    }
    return 0;
}

bool WishBoard::hasEaten(int guest, int kind) const {
    return inRange(guest) && inRange(kind) &&
           served_[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(guest - 1)];
}

bool WishBoard::isComplete(int guest) const {
    for (int kind = 1; kind <= kKinds; ++kind) {
        if (!hasEaten(guest, kind)) {
            return false;
        }
    }
    return true;
}

void WishBoard::serve(int guest, int kind) {
    if (!inRange(guest) || !inRange(kind)) {
        return;
    }
    // The wish ends even on a repeated food, but the count rises only once per guest and kind.
    setWish(guest, 0);
    if (!hasEaten(guest, kind)) {
        served_[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(guest - 1)] = true;
        ++fedCount_;
    }
}

// Rejected draws stay in the list and the accepted one comes last: with only 4 acceptable, drawing
// 2, 2, 4 returns all three. Empty means nothing was acceptable.
template <class Accept> WishBoard::Draws WishBoard::drawUntil(const RandomSource& random, Accept accept) {
    Draws draws;
    for (int i = 0; i < kDrawLimit; ++i) {
        const int drawn = drawNumber(random);
        draws.values.push_back(drawn);
        if (accept(drawn)) {
            return draws;
        }
    }
    // After too many misses the lowest acceptable number is taken; this bound also serves kinds,
    // so both counts must match.
    for (int candidate = 1; candidate <= kGuests; ++candidate) {
        if (accept(candidate)) {
            draws.values.push_back(candidate);
            draws.fellBack = true;
            return draws;
        }
    }
    draws.values.clear();
    return draws;
}

WishBoard::Draws WishBoard::drawGuest(const RandomSource& random) const {
    return drawUntil(random, [this](int guest) { return !isComplete(guest); });
}

WishBoard::Draws WishBoard::drawKind(int guest, const RandomSource& random) const {
    return drawUntil(random, [this, guest](int kind) { return !hasEaten(guest, kind); });
}
