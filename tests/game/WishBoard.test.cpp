/*
 * Feeds a WishBoard scripted numbers and checks what it records and what it draws. Serving marks a
 * guest and kind as eaten, and the draws read those marks to decide which numbers are still
 * usable. A draw keeps taking numbers until one is usable, or falls back to the first candidate
 * once its limit is spent.
 */
#include "Classes/WishBoard.h"

#include <gtest/gtest.h>

namespace {

// A source that always gives the same value, so that (value mod 5) + 1 is always `number`.
WishBoard::RandomSource always(int number) {
    // For 3 the value is 37, and 37 mod 5 plus 1 gives 3.
    return [number] { return static_cast<uint32_t>(number - 1 + 5 * 7); };
}

void feedEverything(WishBoard& board, int guest) {
    for (int kind = 1; kind <= WishBoard::kKinds; ++kind) {
        board.serve(guest, kind);
    }
}

TEST(WishBoard, ServingCountsEachGuestAndKindOnceAndClearsTheWish) {
    WishBoard board;
    board.setWish(3, 2);
    EXPECT_EQ(board.guestWishing(2), 3);
    board.serve(3, 2);
    board.serve(3, 2);
    EXPECT_EQ(board.fedCount(), 1);
    EXPECT_EQ(board.wish(3), 0);
    EXPECT_EQ(board.guestWishing(2), 0);
    EXPECT_TRUE(board.hasEaten(3, 2));
    EXPECT_FALSE(board.isComplete(3));
    for (int guest = 1; guest <= WishBoard::kGuests; ++guest) {
        feedEverything(board, guest);
    }
    EXPECT_EQ(board.fedCount(), WishBoard::kFeedings);
    EXPECT_TRUE(board.isPhaseOver());
}

TEST(WishBoard, DrawsSkipCompleteGuestsAndEatenKindsKeepingEveryDraw) {
    WishBoard board;
    feedEverything(board, 2);
    const int sequence[] = {2, 2, 4};
    int next = 0;
    // Guest 2 is complete, so both 2s are refused yet kept in the values, and 4 ends the draw
    // before the three-number sequence runs out.
    const WishBoard::Draws guests = board.drawGuest([&] { return static_cast<uint32_t>(sequence[next++] - 1); });
    EXPECT_EQ(guests.values, (std::vector<int>{2, 2, 4}));
    EXPECT_FALSE(guests.fellBack);

    board.serve(3, 1);
    board.serve(3, 2);
    board.serve(3, 5);
    // Kinds 3 and 4 are left. The source advances the loop's own value, so each pass starts after
    // the numbers already used.
    for (uint32_t value = 0; value < 50; ++value) {
        const WishBoard::Draws kinds = board.drawKind(3, [&value] { return value++; });
        ASSERT_FALSE(kinds.values.empty());
        EXPECT_TRUE(kinds.values.back() == 3 || kinds.values.back() == 4) << kinds.values.back();
    }
}

TEST(WishBoard, ASourceThatNeverNamesACandidateFallsBackToTheFirstInOrder) {
    WishBoard board;
    feedEverything(board, 1);
    feedEverything(board, 2);
    // Guests 1 and 2 are complete, so each 1 is refused up to the limit, and guest 3 is appended
    // as the extra value.
    const WishBoard::Draws guests = board.drawGuest(always(1));
    ASSERT_EQ(guests.values.size(), static_cast<std::size_t>(WishBoard::kDrawLimit) + 1);
    EXPECT_TRUE(guests.fellBack);
    EXPECT_EQ(guests.values.back(), 3);

    board.serve(4, 1);
    board.serve(4, 3);
    const WishBoard::Draws kinds = board.drawKind(4, always(3));
    EXPECT_TRUE(kinds.fellBack);
    EXPECT_EQ(kinds.values.back(), 2);

    // Nobody left to ask: nothing drawn, nothing taken.
    for (int guest = 3; guest <= WishBoard::kGuests; ++guest) {
        feedEverything(board, guest);
    }
    EXPECT_TRUE(board.drawGuest(always(1)).values.empty());
    EXPECT_TRUE(board.drawKind(4, always(1)).values.empty());
}

} // namespace
