/*
 * Drives a match at a demo table the way a player would, for test fixtures to build on. Opening
 * logs in, takes a seat by quick play, waits for the start button and starts the match; it leaves
 * the table, board, seat and variant in the members the other methods read, so it must run first.
 * Each turn then reads the shown pieces into a rules position, lets the rules' bot choose a move
 * and clicks it on the board. The waits step the world until a condition holds.
 */
#include "tests/games/boards/xiangqi/xiangqi_demo_match.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "games/boards/common/chess_table.h"
#include "games/boards/common/wait_room.h"
#include "games/boards/xiangqi/face_down.h"
#include "games/boards/xiangqi/rules/xiangqi_bot.h"
#include "games/boards/xiangqi/xiangqi_board.h"
#include "tools/demo_server/chess/chess_zone.h"
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"

namespace games::boards::test {

namespace rules = games::boards::xiangqi::rules;

// The ASSERT macros only return from this function, so a caller with more to do afterwards has to
// check for a fatal failure itself.
void XiangqiDemoBase::openMatch(const QString& gameKey)
{
    variant = xiangqi::variantOf(gameKey);
    demoWorld = std::make_shared<demo::DemoWorld>(demo::TableSettings{3, demo::Pace::Instant});
    demo::addAllRules(world.server(), demoWorld);
    ASSERT_TRUE(world.connect());
    world.logIn(gameKey, QStringLiteral("Lobby"));
    services::AppState::instance().myUserId = demo::kDemoPlayerId;
    world.loadScene(QStringLiteral("WaitChessScene"));
    ChessControll* room = nullptr;
    ASSERT_TRUE(world.stepUntil([&] {
        room = ChessControll::instance();
        return room && !room->tables().items().empty();
    }));
    room->chessQuickPlay();
    ASSERT_TRUE(world.stepUntil([&] {
        table = ChessTable::instance();
        return table && world.shownScene() == u"TableChessTuongScene" && table->seats().bothTaken()
               && table->way().seat().isSeated;
    }));
    board = XiangqiWorld::board();
    ASSERT_TRUE(board);
    mySeat = table->seats().mySlot();
    ASSERT_GE(mySeat, 0);
    ASSERT_TRUE(world.stepUntil([&] { return table->layout().start->node()->activeSelf(); }));
    // The position of the bet in the table's list is used as an index into the demo's list, so
    // both must hold the same amounts in the same order.
    bet = qint64(demo::chess::betAmounts().at(std::size_t(betIdOf(table))));
    table->layout().start->invoke();
    ASSERT_TRUE(world.stepUntil([&] { return table->matchRunning(); }));
}

int XiangqiDemoBase::betIdOf(ChessTable* table)
{
    const QString bet = services::AppState::instance().currentTableBet;
    const auto& amounts = table->betAmounts();
    for (std::size_t i = 0; i < amounts.size(); ++i)
        if (QString::number(amounts[i]) == bet)
            return int(i);
    return -1;
}

bool XiangqiDemoBase::myTurn()
{
    return table->matchRunning() && table->clocks().turnSeat() == mySeat && !board->busy();
}

rules::Position XiangqiDemoBase::position(rules::Side toMove) const
{
    std::vector<rules::WireRecord> records;
    for (const BoardPiece& p : board->piecesOnBoard())
        records.push_back({p.origin, p.face, p.square, p.faceUp});
    return rules::Position::fromWire(records, toMove, variant);
}

bool XiangqiDemoBase::playOnce(std::uint64_t seed)
{
    const rules::Side side = mySeat == 0 ? rules::Side::Red : rules::Side::Black;
    const std::optional<rules::Move> move = rules::botMove(position(side), seed, 3);
    if (!move)
        return false;
    board->clickPiece(move->from);
    board->clickHint(move->to);
    return true;
}

void XiangqiDemoBase::playOn(int plies)
{
    int landed = 0;
    for (int ply = 0; ply < plies && table->matchRunning(); ++ply) {
        // The end of the match must end the wait too, as the bot may finish it and the player's
        // turn would then never come; the check below tells the two cases apart.
        ASSERT_TRUE(world.stepUntil([&] { return !table->matchRunning() || (myTurn() && board->movesLanded() > landed); }))
            << "ply " << ply;
        if (!table->matchRunning())
            break;
        landed = board->movesLanded();
        ASSERT_TRUE(playOnce(std::uint64_t(ply) * 7 + 1));
        ASSERT_TRUE(world.stepUntil([&] { return !table->matchRunning() || board->movesLanded() > landed; }));
    }
}

} // namespace games::boards::test
