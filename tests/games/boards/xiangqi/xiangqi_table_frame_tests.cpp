// The chess table frame on the xiangqi table: the loading chain, the lasting handlers and
// their removal, the rule and bet texts, the seats with the turned board, owner and kick.
#include "tests/games/boards/xiangqi/xiangqi_world.h"

#include "core/protocol/in_packet.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "games/boards/common/chess_frames.h"
#include "games/boards/common/chess_table.h"
#include "games/boards/xiangqi/xiangqi_board.h"
#include "tests/qt_print.h"
#include "tests/support/shell_world.h"

#include <gtest/gtest.h>


namespace games::boards::test {
namespace {

// The commands the table listens to for as long as it is open. The tests walk this list both ways:
// every entry has a handler once the table loads, and none has one after the table is left or its
// scene replaced.
const char* const kLasting[] = {"SET_PLAYER_POINT", "SET_PLAYER_STATUS", "KICK_PLAYER", "ENTER_STATE",
                                "MOVE",             "HIGHLIGHT",         "GAMEOVER",    "SET_TURN",
                                "SLOT_IN_TABLE_CHANGED", "OWNER_CHANGED", "ASK_DRAW",   "START_MATCH"};

const std::vector<TablePlayer> kTwo{{0, "toi", 150000, true, true}, {1, "ban_co", 90000}};

// Asks for the whole chain of parents, not only the node's own flag, so a widget inside a hidden
// panel counts as hidden. A null node counts as hidden too.
bool shown(engine::Node* node)
{
    return node && node->activeInHierarchy();
}
bool shown(engine::Button* button)
{
    return button && shown(button->node());
}
// A missing widget reads as a marker rather than an empty string, so a check for empty text cannot
// pass just because the widget is absent.
QString text(engine::Text* t)
{
    return t ? t->text() : QStringLiteral("<none>");
}

// SetUp stops at the wait room and opens no table, since each test needs its own snapshot, seat or
// loading order. Most tests then call open, push a frame and wait for the state it should bring.
class XiangqiFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.connect());
        world.logIn(QStringLiteral("xiangqi"), QStringLiteral("WaitChessScene"));
        world.answerZone();
    }
    // Returns null when the table does not open or no name appears in time, so the callers assert
    // the pointer before using it. Mode 1 opens the table as a player and mode 0 as a watcher.
    ChessTable* open(const QByteArray& snapshot, int mode = 1)
    {
        ChessTable* table = world.openXiangqi(mode, snapshot);
        // Either name will do, because some snapshots leave a seat empty. A shown name means the
        // snapshot has reached the seats and the layout can be read.
        if (table && !world.stepUntil([&] { return !text(table->layout().seats[0].view.name.get()).isEmpty()
                                                     || !text(table->layout().seats[1].view.name.get()).isEmpty(); }))
            return nullptr;
        return table;
    }

    XiangqiWorld world;
};

TEST_F(XiangqiFrameTest, LoadsTheTableAskingForTheRulesOnlyOnceTheBetsHaveCome)
{
    world.answer("LIST_BET_AMT", QByteArray()); // held back below
    // The empty handler swallows the request, which holds the loading chain at the bets until the
    // test pushes the list itself.
    world.server().on(XiangqiWorld::codeOf("LIST_BET_AMT"), [](const testsupport::ReceivedFrame&, testsupport::Session&) {});
    world.answer("GET_TABLE_DATA_EX", okReply("GET_TABLE_DATA_EX", snapshotFields(0, false, kTwo)));
    // The scene is loaded directly here and not through open, so the mode and the requested seat
    // have to be set by hand first.
    services::AppState::instance().chessMode = QStringLiteral("play");
    services::AppState::instance().requestedClientMode = 0;
    world.loadScene(QStringLiteral("TableChessTuongScene"));
    ASSERT_TRUE(world.waitSent("GET_TABLE_DATA_EX"));
    ASSERT_TRUE(world.waitSent("LIST_BET_AMT"));
    // Time for a request sent too early to arrive; without it the check for none would prove
    // little.
    world.step(0.3);
    EXPECT_TRUE(world.sent("GET_TABLE_DATA").isEmpty());
    EXPECT_EQ(world.sent("GET_TABLE_DATA_EX").value(0), request("GET_TABLE_DATA_EX", wire::ascii("")));
    // The handlers are in place while the bets are still awaited, so a frame arriving during
    // loading finds its listener.
    for (const char* command : kLasting)
        EXPECT_TRUE(world.hasLasting(command)) << command;

    // The bet list releases the chain: only now may the table ask for its rules, naming its place
    // by the path.
    world.server().push(okReply("LIST_BET_AMT", betsFields()));
    ASSERT_TRUE(world.waitSent("GET_TABLE_DATA"));
    EXPECT_EQ(world.sent("GET_TABLE_DATA").value(0),
              request("GET_TABLE_DATA", wire::ascii(services::AppState::instance().chessPlacePath.toLatin1())));
    ChessTable* table = ChessTable::instance();
    ASSERT_TRUE(table);
    // Bet id 1 of the list: 200.
    ASSERT_TRUE(world.stepUntil([&] { return text(table->layout().betText) == QStringLiteral("Cờ Tướng\n200 Gold"); }))
        << text(table->layout().betText).toStdString();
    // The two lines come from the rules' game length of 10 minutes and move length of 60 seconds,
    // which is shown as 1 minute.
    EXPECT_EQ(text(table->layout().ruleText), QStringLiteral("10'/ván\n1'/nước"));
    EXPECT_EQ(services::AppState::instance().chessGameMinutes, 10);
    EXPECT_EQ(services::AppState::instance().chessMoveSeconds, 60);
}

// The rules are a list of pairs and not a map because their order changes the text. In the
// expected seconds, 0 stands for a value the reader left unset and -1 for no limit.
struct RuleCase {
    const char* name;
    std::vector<std::pair<QByteArray, QString>> rules;
    QString text;
    int turnSeconds;
};

// Needs no world or table: it only reads a reply built in memory.
class RuleTextTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleTextTest, ReadsAsTheRulesCome)
{
    const RuleCase& c = GetParam();
    // A packet starts with its 16-bit command code, so the code has to precede the fields for the
    // reader to begin at the right place.
    protocol::InPacket reply(wire::int16(XiangqiWorld::codeOf("GET_TABLE_DATA")) + tableDataFields("Lobby.xiangqi.0.1", {{"a", 5}}, c.rules, 2));
    const ChessTableData data = ChessTableData::read(reply);
    EXPECT_EQ(data.ruleText.value_or(QString()), c.text);
    EXPECT_EQ(data.turnSeconds.value_or(0), c.turnSeconds);
    EXPECT_EQ(data.betId, 2);
    // Nothing may be left over; a field read with the wrong size would leave bytes behind or shift
    // those after it.
    EXPECT_EQ(reply.Remaining(), 0);
}

// Turn lengths of -1 and 1 both mean no limit and are kept as -1. The text shows whole minutes, so
// 90 seconds reads 1' while the value stays 90. With the turn first, its text is lost to the
// restart, yet its 60 seconds remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuleTextTest,
    ::testing::Values(RuleCase{"TwoMinutes", {{"matchDuration", "15"}, {"turnDuration", "120"}}, "15'/ván\n2'/nước", 120},
                      RuleCase{"NoLimitMinusOne", {{"matchDuration", "10"}, {"turnDuration", "-1"}}, "10'/ván\n∞'/nước", -1},
                      RuleCase{"NoLimitOne", {{"matchDuration", "10"}, {"turnDuration", "1"}}, "10'/ván\n∞'/nước", -1},
                      RuleCase{"NinetyIsOneMinute", {{"matchDuration", "5"}, {"turnDuration", "90"}}, "5'/ván\n1'/nước", 90},
                      // The game clock's text starts the whole text again.
                      RuleCase{"TurnFirst", {{"turnDuration", "60"}, {"matchDuration", "20"}}, "20'/ván", 60},
                      RuleCase{"NoNumber", {{"matchDuration", "10"}, {"turnDuration", "abc"}}, "10'/ván", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(XiangqiFrameTest, AnEmptyBetListResolvesNoBet)
{
    // A list whose count byte is zero: a valid answer, but with no entry for the table's bet id to
    // match.
    world.answer("LIST_BET_AMT", okReply("LIST_BET_AMT", wire::byte(0)));
    ChessTable* table = open(snapshotFields(0, false, kTwo));
    ASSERT_TRUE(table);
    world.step(0.2);
    EXPECT_TRUE(table->betAmounts().empty());
    // No entry means no bet line at all, not even the game's name, while the bet held in the app
    // state still reads 200.
    EXPECT_EQ(text(table->layout().betText), QString());
    EXPECT_EQ(services::AppState::instance().currentTableBet, QStringLiteral("200"));
}

TEST_F(XiangqiFrameTest, EveryHandlerGoesWhenTheServerLetsThePlayerLeave)
{
    ChessTable* table = open(snapshotFields(0, false, kTwo));
    ASSERT_TRUE(table);
    // No match is running, so the back button asks to leave right away instead of registering the
    // leave for later.
    table->layout().back->invoke();
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"WaitChessScene"; }));
    for (const char* command : kLasting)
        EXPECT_FALSE(world.hasLasting(command)) << command;
    // A draw offer after leaving reaches nothing.
    world.pushFields("ASK_DRAW", QByteArray());
    // The answer shows that the connection is still working after a frame that nobody listens to.
    ASSERT_TRUE(world.roundTrip());
}

TEST_F(XiangqiFrameTest, TheNextTableTakesThePlaceOfOneLeft)
{
    ChessTable* table = open(snapshotFields(0, false, kTwo));
    ASSERT_TRUE(table);
    table->layout().back->invoke();
    // The old table has to be gone before the scene is loaded again; otherwise the last check
    // could find the old instance and pass.
    ASSERT_TRUE(world.stepUntil([] { return ChessTable::instance() == nullptr; }));
    world.loadScene(QStringLiteral("TableChessTuongScene"));
    world.step(0.1);
    EXPECT_NE(ChessTable::instance(), nullptr);
    EXPECT_TRUE(world.engine().root().findChild(u"TableChessTuongScene"));
}

TEST_F(XiangqiFrameTest, AFrameAfterTheScreenIsGoneReachesNothing)
{
    ChessTable* table = open(snapshotFields(0, true, kTwo));
    ASSERT_TRUE(table);
    // The scene is replaced without the server's consent to leave, so the handlers have to go with
    // the table itself and not with the leave reply.
    world.loadScene(QStringLiteral("Lobby"));
    world.step(0.3);
    EXPECT_EQ(ChessTable::instance(), nullptr);
    for (const char* command : kLasting)
        EXPECT_FALSE(world.hasLasting(command)) << command;
    world.pushFields("MOVE", moveFields(27, 36));
    world.pushFields("ASK_DRAW", QByteArray());
    world.pushFields("SET_TURN", wire::byte(1) + wire::int16(60) + wire::int16(500));
    // No check follows on purpose: the frames are delivered in this time, and a handler still
    // bound to the destroyed table would run on freed memory.
    world.step(0.5);
}

TEST_F(XiangqiFrameTest, SeatZeroPlaysRedWithNothingTurned)
{
    ChessTable* table = open(snapshotFields(0, false, kTwo));
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->way().seat().isSeated);
    EXPECT_TRUE(table->way().seat().isOwner);
    EXPECT_EQ(table->seats().mySlot(), 0);
    EXPECT_FALSE(table->seats().turned());
    // The player's own panel belongs at the bottom, and seat 0 is there without any turning.
    EXPECT_EQ(table->layout().seats[0].root->position(), table->layout().bottomSeatAt);
    EXPECT_EQ(text(table->layout().seats[0].view.name.get()), QStringLiteral("toi"));
    EXPECT_EQ(text(table->layout().seats[0].view.balance.get()), QStringLiteral("150,000"));
    EXPECT_EQ(text(table->layout().seats[0].level), QStringLiteral("Level 3"));
    EXPECT_EQ(text(table->layout().seats[1].points), QStringLiteral("5 điểm"));
    EXPECT_EQ(XiangqiWorld::board()->ownSide(), ChessBoard::Side::Red);
    // Both seats taken, the player owns the table and no match runs: the start button.
    EXPECT_TRUE(shown(table->layout().start));
}

TEST_F(XiangqiFrameTest, SeatOneSeesTheBoardTurnedAndThePanelsExchanged)
{
    const std::vector<TablePlayer> players{{0, "chu_ban", 90000, true}, {1, "toi", 150000, false, true}};
    ChessTable* table = open(snapshotFields(1, false, players));
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->seats().turned());
    // The panels trade places: the player's seat 1 goes to the bottom and seat 0 to the top.
    EXPECT_EQ(table->layout().seats[1].root->position(), table->layout().bottomSeatAt);
    EXPECT_EQ(table->layout().seats[0].root->position(), table->layout().topSeatAt);
    xiangqi::XiangqiBoard* board = XiangqiWorld::board();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->ownSide(), ChessBoard::Side::Black);
    // The black king (square 85) stands at the bottom, the red one (square 4) at the top.
    ASSERT_TRUE(board->pieceAt(85) && board->pieceAt(4));
    // Heights grow upwards from the middle of the board, so a negative y is the player's half.
    EXPECT_LT(board->pieceAt(85)->position().y(), 0);
    EXPECT_GT(board->pieceAt(4)->position().y(), 0);
    EXPECT_FALSE(shown(table->layout().start));

    // The last move's marks turn with the board.
    world.pushFields("MOVE", moveFields(27, 36));
    ASSERT_TRUE(world.stepUntil([&] { return board->pieceAt(36) && !board->flying(); }));
    engine::Node* toMark = table->layout().boardArea->find(u"Marks/To");
    ASSERT_TRUE(toMark);
    // The mark is compared with the board's own point for square 36, which already takes the
    // turning into account.
    EXPECT_EQ(toMark->position(), board->squarePoint(36));

    // Seat 1 freed: the board turns back.
    world.pushFields("SLOT_IN_TABLE_CHANGED", slotFields({1, ""}));
    ASSERT_TRUE(world.stepUntil([&] { return !table->seats().turned(); }));
    EXPECT_LT(board->pieceAt(4)->position().y(), 0);
    // The square is the same but its point is not: after the turn squarePoint gives a new
    // position, and the mark has to have moved along with it.
    EXPECT_EQ(toMark->position(), board->squarePoint(36));
    EXPECT_FALSE(table->way().seat().isSeated);
    EXPECT_TRUE(shown(table->layout().seats[1].empty));
}

TEST_F(XiangqiFrameTest, AWatcherKeepsTheBoardAsItIs)
{
    const std::vector<TablePlayer> players{{0, "mot", 90000, true}, {1, "hai", 150000}};
    ChessTable* table = open(snapshotFields(-1, false, players), 0);
    ASSERT_TRUE(table);
    EXPECT_FALSE(table->way().seat().isSeated);
    EXPECT_FALSE(table->seats().turned());
    // A watcher has no side, which is an empty optional and not a default of Red.
    EXPECT_FALSE(XiangqiWorld::board()->ownSide().has_value());
    // Opening as a watcher must not ask the server for a seat.
    EXPECT_TRUE(world.sent("SET_CLIENT_MODE").isEmpty());
}

TEST_F(XiangqiFrameTest, ARecordForAnotherSeatNumberIsSkipped)
{
    // Only seats 0 and 1 exist. The numbers 7 and -3 would index outside the table's two seats, so
    // their records have to be passed over without stopping the reading of the valid one.
    const std::vector<TablePlayer> players{{0, "mot", 90000, true}, {7, "la", 1}, {-3, "xa", 2}};
    ChessTable* table = open(snapshotFields(-1, false, players), 0);
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->seats().at(0).taken);
    EXPECT_FALSE(table->seats().at(1).taken);
    world.pushFields("SLOT_IN_TABLE_CHANGED", slotFields({5, "xa_hon"}));
    // The valid change is sent after the bad one and serves as a fence: once seat 1 is taken, the
    // record for seat 5 has already been handled.
    world.pushFields("SLOT_IN_TABLE_CHANGED", slotFields({1, "hai"}));
    ASSERT_TRUE(world.stepUntil([&] { return table->seats().at(1).taken; }));
    EXPECT_EQ(table->seats().at(1).name, QStringLiteral("hai"));
    EXPECT_EQ(table->seats().at(0).name, QStringLiteral("mot"));
}

TEST_F(XiangqiFrameTest, TheOwnSeatFollowsSeatChanges)
{
    const std::vector<TablePlayer> players{{0, "chu_ban", 90000, true}};
    ChessTable* table = open(snapshotFields(-1, false, players), 0);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->seats().mySlot(), -1);
    // The watcher is given seat 1 by the server alone, and everything that hangs on the own seat
    // has to follow: the turned board, the side and the client mode.
    world.pushFields("SLOT_IN_TABLE_CHANGED", slotFields({1, "toi", 150000, false, true}));
    ASSERT_TRUE(world.stepUntil([&] { return table->seats().mySlot() == 1; }));
    EXPECT_TRUE(table->way().seat().isSeated);
    EXPECT_TRUE(table->seats().turned());
    EXPECT_EQ(XiangqiWorld::board()->ownSide(), ChessBoard::Side::Black);
    EXPECT_EQ(services::AppState::instance().clientMode, 1);
    // A result now names the player's own seat.
    world.pushFields("GAMEOVER", gameOverFields({{0, -200}, {1, 200}}));
    ASSERT_TRUE(world.stepUntil([&] { return shown(table->layout().result.ownEffect->node()); }));
    EXPECT_EQ(text(table->layout().result.ownEffect), QStringLiteral("THẮNG"));
}

TEST_F(XiangqiFrameTest, AnOwnerChangeMovesTheMarksAndTheStartButton)
{
    // The player sits in seat 0, but the opponent owns the table, so the start button is hidden
    // although both seats are taken.
    const std::vector<TablePlayer> players{{0, "toi", 150000, false, true}, {1, "chu_ban", 90000, true}};
    ChessTable* table = open(snapshotFields(0, false, players));
    ASSERT_TRUE(table);
    const ChessTableLayout& l = table->layout();
    EXPECT_FALSE(shown(l.start));
    EXPECT_TRUE(shown(l.seats[1].view.ownerMark.get()));
    // The frame carries just the new owner's seat. The mark and the start button have to change in
    // both directions, which is why the ownership is handed over and then back.
    world.pushFields("OWNER_CHANGED", wire::byte(0));
    ASSERT_TRUE(world.stepUntil([&] { return table->way().seat().isOwner; }));
    EXPECT_TRUE(shown(l.seats[0].view.ownerMark.get()));
    EXPECT_FALSE(shown(l.seats[1].view.ownerMark.get()));
    EXPECT_TRUE(shown(l.start));
    world.pushFields("OWNER_CHANGED", wire::byte(1));
    ASSERT_TRUE(world.stepUntil([&] { return !table->way().seat().isOwner; }));
    EXPECT_FALSE(shown(l.seats[0].view.ownerMark.get()));
    EXPECT_TRUE(shown(l.seats[1].view.ownerMark.get()));
    EXPECT_FALSE(shown(l.start));
}

TEST_F(XiangqiFrameTest, AFilledSecondSeatShowsTheOwnersStartButtonAndAFreedOneHidesIt)
{
    // The player owns the table but sits alone; the start button needs the second seat filled as
    // well.
    ChessTable* table = open(snapshotFields(0, false, {{0, "toi", 150000, true, true}}));
    ASSERT_TRUE(table);
    EXPECT_FALSE(shown(table->layout().start));
    world.pushFields("SLOT_IN_TABLE_CHANGED", slotFields({1, "khach"}));
    ASSERT_TRUE(world.stepUntil([&] { return shown(table->layout().start); }));
    // Freeing the seat takes that condition away again, so the button has to be worked out anew on
    // each seat change and not just once on opening.
    world.pushFields("SLOT_IN_TABLE_CHANGED", slotFields({1, ""}));
    ASSERT_TRUE(world.stepUntil([&] { return !shown(table->layout().start); }));
}

TEST_F(XiangqiFrameTest, TheAvatarTapNamesTheSeatsOccupantNow)
{
    ChessTable* table = open(snapshotFields(0, false, {{0, "toi", 150000, true, true}}));
    ASSERT_TRUE(table);
    QString tapped;
    // The test puts its own callback in place to catch the record that the tap hands over.
    table->seats().onAvatarTap = [&](const ChessSeatInfo& info) { tapped = info.name; };
    world.pushFields("SLOT_IN_TABLE_CHANGED", slotFields({1, "mot"}));
    // The seat changes hands twice before the tap. A tap that remembered the occupant from when
    // the seat was first filled would name "mot" instead of "hai".
    world.pushFields("SLOT_IN_TABLE_CHANGED", slotFields({1, "hai"}));
    ASSERT_TRUE(world.stepUntil([&] { return table->seats().at(1).name == u"hai"; }));
    table->layout().seats[1].avatarTap->invoke();
    EXPECT_EQ(tapped, QStringLiteral("hai"));
}

TEST_F(XiangqiFrameTest, AKickMessageShowsOnlyForItsCode)
{
    ChessTable* table = open(snapshotFields(0, false, kTwo));
    ASSERT_TRUE(table);
    // The message with code 0 goes first, so once the one with code -1 is on screen the earlier
    // frame has been dealt with and its absence means something.
    world.pushFields("KICK_PLAYER", wire::byte(0) + wire::str(QStringLiteral("không hiện")));
    world.pushFields("KICK_PLAYER", wire::byte(-1) + wire::str(QStringLiteral("Bạn bị mời ra")));
    ASSERT_TRUE(world.stepUntil([&] {
        for (const testsupport::Shown& shown : testsupport::shownDialogs(world.shell()))
            if (shown.text == u"Bạn bị mời ra")
                return true;
        return false;
    }));
    for (const testsupport::Shown& shown : testsupport::shownDialogs(world.shell()))
        EXPECT_NE(shown.text, QStringLiteral("không hiện"));
    // The message alone does not take the player away: the table's scene stays up.
    EXPECT_EQ(world.shownScene(), QStringLiteral("TableChessTuongScene"));
}

} // namespace
} // namespace games::boards::test
