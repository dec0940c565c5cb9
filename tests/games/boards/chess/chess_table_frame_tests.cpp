// The chess table's differences on the shared frame: "GET_TABLE_DATA" gives it only its bet,
// and its result popup slides in over 0.3 s.
#include "tests/games/boards/chess/chess_world.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "games/boards/common/chess_table.h"
#include "tests/qt_print.h"

#include <gtest/gtest.h>

namespace games::boards::test {
namespace {

const std::vector<TablePlayer> kPlayers{{0, "toi", 150000, true, true}, {1, "ban_co", 90000}};

// A missing label reads as an empty string, so the checks below accept a label that is absent as
// well as one that is blank.
QString text(engine::Text* t)
{
    return t ? t->text() : QString();
}

TEST(ChessFrame, TheTablesRulesAreReadAndLeftAsTheyWere)
{
    ChessVuaWorld world;
    ASSERT_TRUE(world.connect());
    world.logIn(QStringLiteral("chess"), QStringLiteral("WaitChessScene"));
    world.answerZone();
    // The reply is set up before the table opens, since the table sends its request on the way in.
    world.answer("GET_TABLE_DATA",
                 okReply("GET_TABLE_DATA", tableDataFields("Lobby.chess.0.12", {{"vua_co", 3000000000LL, 3}},
                                                           {{"matchDuration", "15"}, {"turnDuration", "120"}}, 2)));
    ChessTable* table = world.openChess(snapshotOf(0, false, kPlayers, boardBlock(kChessOpening())));
    ASSERT_TRUE(table);
    ASSERT_TRUE(world.waitSent("GET_TABLE_DATA"));
    const QString bet = QString::number(kBets().at(2));
    // The bet is the one sign that the reply has been handled. Waiting for it first gives the
    // unchanged values below their meaning.
    ASSERT_TRUE(world.stepUntil([&] { return services::AppState::instance().currentTableBet == bet; }));
    // The reply carried 15 and 120, yet the state still holds 10 and 60: the chess table takes
    // neither from it.
    EXPECT_EQ(services::AppState::instance().chessGameMinutes, 10);
    EXPECT_EQ(services::AppState::instance().chessMoveSeconds, 60);
    EXPECT_EQ(text(table->layout().ruleText), QString());
    EXPECT_EQ(text(table->layout().betText), QString());
}

TEST(ChessFrame, TheResultPopupSlidesInWithinItsOwnTime)
{
    ChessVuaWorld world;
    ASSERT_TRUE(world.connect());
    world.logIn(QStringLiteral("chess"), QStringLiteral("WaitChessScene"));
    world.answerZone();
    ChessTable* table = world.openChess(snapshotOf(0, true, kPlayers, boardBlock(kChessOpening())));
    ASSERT_TRUE(table);
    engine::Node* popup = table->layout().result.popup;
    ASSERT_TRUE(popup);
    world.pushFields("GAMEOVER", gameOverFields({{0, 500}, {1, -500}}));
    ASSERT_TRUE(world.roundTrip());
    world.step(1.0);
    // Stops at the first step that shows the popup, so the times below count from about the start
    // of the slide.
    ASSERT_TRUE(world.stepUntil([&] { return popup->activeSelf(); }));
    // Past the shared frame's 0.25 s it is still on its way.
    world.step(0.27);
    EXPECT_NE(popup->position(), QPointF(0, 0));
    // 0.27 and 0.05 make 0.32 s, just past the popup's 0.3 s, so by now it must rest exactly at
    // the origin.
    world.step(0.05);
    EXPECT_EQ(popup->position(), QPointF(0, 0));
}

} // namespace
} // namespace games::boards::test
