/*
 * Checks that zero and negative bets are dropped, that spinning needs a line count, and that a
 * negative count becomes 0.
 */
#include "slots/common/fish_game_info.h"

#include <gtest/gtest.h>

namespace {

TEST(FishInfo, KeepsOnlyRealBetLevelsAndNeedsALineToSpin)
{
    slotgames::FishGameInfo info;
    info.setBetValues({100, -5, 0, 1000});
    EXPECT_EQ(info.betValues(), QList<std::int32_t>({100, 1000}));
    EXPECT_FALSE(info.canSpin());
    info.setLineCount(20);
    EXPECT_TRUE(info.canSpin());
    info.setLineCount(-3);
    EXPECT_EQ(info.lineCount(), 0);
}

} // namespace
