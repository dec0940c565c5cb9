// Both poker tables' catalog rows, built from their twins' facts: the keys, the scene and its
// controller, the leave rule and the quick phrases each table shows.
#include "games/cards/xito_poker/xito_poker_row.h"

#include <gtest/gtest.h>

namespace games::cards::xito_poker::test {
namespace {

// Checks the catalog row that gameRow builds for each twin against a RowCase of expected facts.
// The one parameterised test reads the row from the outside in: keys and title, then the optional
// tile, then the optional table facts. The fields of RowCase are filled by position in the
// instantiation below, so a field added or moved here must be moved in both of its entries too.
struct RowCase {
    Twin twin;
    const char* key;
    const char* title;
    const char* scene;
    const char* controller;
    int seats;
    bool leaves;
    const char* tile;
    const char* mark;
    const char* sixthPhrase;
};

class PokerRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(PokerRowTest, FillsTheRowFromTheTwinsFacts)
{
    const RowCase& c = GetParam();
    const entry::GameRow row = gameRow(c.twin);
    EXPECT_EQ(row.zoneKey, QLatin1String(c.key));
    EXPECT_EQ(row.gameKey, QLatin1String(c.key));
    EXPECT_EQ(row.title, QString::fromUtf8(c.title));
    EXPECT_EQ(row.entryScene, QStringLiteral("TableList"));
    // ASSERT rather than EXPECT, because the lines after it dereference the optional.
    ASSERT_TRUE(row.tile.has_value());
    EXPECT_EQ(row.tile->title, QString::fromUtf8(c.tile));
    EXPECT_EQ(row.tile->mark, QLatin1String(c.mark));
    ASSERT_TRUE(row.table.has_value());
    const entry::TableGameFacts& table = *row.table;
    EXPECT_EQ(table.scene, QLatin1String(c.scene));
    // The marker is expected to equal the scene name, so one field of the case serves both.
    EXPECT_EQ(table.marker, QLatin1String(c.scene));
    EXPECT_TRUE(bool(table.buildScene));
    EXPECT_EQ(table.seats, c.seats);
    EXPECT_EQ(table.controllers, QStringList{QLatin1String(c.controller)});
    // Xì tố lists its controller under the leave rule as well; Poker's list must be empty.
    EXPECT_EQ(table.leaveControllers, c.leaves ? table.controllers : QStringList());
    // The size is asserted first because indices 0, 5 and 7 are read next. Index 5 is where the
    // two tables' phrases differ by a letter.
    ASSERT_EQ(table.quickPhrases.size(), 8);
    EXPECT_EQ(table.quickPhrases[0], QStringLiteral("Úp nhanh còn kịp"));
    EXPECT_EQ(table.quickPhrases[5], QString::fromUtf8(c.sixthPhrase));
    EXPECT_EQ(table.quickPhrases[7], QStringLiteral("Đen đừng hỏi"));
}

INSTANTIATE_TEST_SUITE_P(Twins, PokerRowTest,
                         ::testing::Values(RowCase{Twin::XiTo, "xito", "XÌ TỐ", "XiTo", "XiToController", 5, true,
                                                   "Xì tố", "XT", "Ngon thì zô"},
                                           RowCase{Twin::Poker, "poker", "POKER", "Poker", "PokerController", 9,
                                                   false, "Poker", "PK", "Ngon thì zdô"}));

} // namespace
} // namespace games::cards::xito_poker::test
