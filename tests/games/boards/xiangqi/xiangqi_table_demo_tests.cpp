// Whole xiangqi matches against the demo's bot at the instant pace, from the wait room's quick
// play: one to the end of the board, one given up, one drawn by agreement; each result as the
// demo's ledger keeps it.
#include "tests/games/boards/xiangqi/xiangqi_world.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/scene_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "games/boards/common/chess_table.h"
#include "games/boards/common/wait_room.h"
#include "games/boards/xiangqi/rules/xiangqi_bot.h"
#include "games/boards/xiangqi/xiangqi_board.h"
#include "core/services/money_format.h"
#include "tools/demo_server/chess/chess_zone.h"
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <memory>

namespace games::boards::test {
namespace {

namespace rules = games::boards::xiangqi::rules;

class XiangqiDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        demoWorld = std::make_shared<demo::DemoWorld>(demo::TableSettings{3, demo::Pace::Instant});
        demo::addAllRules(world.server(), demoWorld);
        ASSERT_TRUE(world.connect());
        world.logIn(QStringLiteral("xiangqi"), QStringLiteral("Lobby"));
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
        bet = qint64(demo::chess::betAmounts().at(std::size_t(betIdOf(table))));
        table->layout().start->invoke();
        ASSERT_TRUE(world.stepUntil([&] { return table->matchRunning(); }));
    }
    static int betIdOf(ChessTable* table)
    {
        const QString bet = services::AppState::instance().currentTableBet;
        const auto& amounts = table->betAmounts();
        for (std::size_t i = 0; i < amounts.size(); ++i)
            if (QString::number(amounts[i]) == bet)
                return int(i);
        return -1;
    }
    bool myTurn()
    {
        return table->matchRunning() && table->clocks().turnSeat() == mySeat && !board->flying();
    }
    rules::Position position(rules::Side toMove) const
    {
        std::vector<rules::WireRecord> records;
        for (int s = 0; s < rules::kSquares; ++s)
            if (const int face = board->faceAt(s))
                records.push_back({face, face, s, true});
        return rules::Position::fromWire(records, toMove, rules::Variant::Plain);
    }
    // Plays one move through the board as a player would: a click on the piece, one on its hint.
    bool playOnce(std::uint64_t seed)
    {
        const rules::Side side = mySeat == 0 ? rules::Side::Red : rules::Side::Black;
        const std::optional<rules::Move> move = rules::botMove(position(side), seed, 3);
        if (!move)
            return false;
        board->clickPiece(move->from);
        board->clickHint(move->to);
        return true;
    }
    qint64 ledger(int seat) const
    {
        return demoWorld->ledger().balanceOf(table->seats().at(seat).name.toUtf8()).value_or(-1);
    }
    QString chipsText(int seat) const { return table->layout().seats[std::size_t(seat)].view.balance->text(); }
    // The result on the table: both chips texts counted to the ledger's balances.
    void expectLedgerShown()
    {
        ASSERT_TRUE(world.stepUntil([&] { return table->layout().result.popup->activeSelf(); }));
        world.step(0.5);
        for (int seat : {0, 1})
            EXPECT_EQ(chipsText(seat), Utils::FormatThousands(ledger(seat))) << seat;
    }

    XiangqiWorld world;
    std::shared_ptr<demo::DemoWorld> demoWorld;
    ChessTable* table = nullptr;
    xiangqi::XiangqiBoard* board = nullptr;
    int mySeat = -1;
    qint64 bet = 0;
};

TEST_F(XiangqiDemoTest, AMatchPlayedToTheEndOfTheBoard)
{
    const qint64 before = ledger(mySeat);
    int landed = 0;
    for (int ply = 0; ply < 300 && table->matchRunning(); ++ply) {
        ASSERT_TRUE(world.stepUntil([&] { return !table->matchRunning() || (myTurn() && board->movesLanded() > landed); }))
            << "ply " << ply;
        if (!table->matchRunning())
            break;
        landed = board->movesLanded();
        ASSERT_TRUE(playOnce(std::uint64_t(ply) * 7 + 1));
        ASSERT_TRUE(world.stepUntil([&] { return !table->matchRunning() || board->movesLanded() > landed; }));
    }
    ASSERT_FALSE(table->matchRunning()) << "no end within 300 moves";
    ASSERT_TRUE(world.stepUntil([&] { return !board->flying(); }));
    expectLedgerShown();
    const qint64 after = ledger(mySeat);
    // The loser is mated on the board the table shows.
    const rules::Side mine = mySeat == 0 ? rules::Side::Red : rules::Side::Black;
    const rules::Position end = position(after > before ? rules::opposite(mine) : mine);
    EXPECT_EQ(end.outcome(), rules::Outcome::Checkmated) << end.fen();
    EXPECT_EQ(std::abs(after - before), bet);
    const QString own = table->layout().result.ownEffect->text();
    EXPECT_EQ(own, after > before ? QStringLiteral("THẮNG") : QStringLiteral("THUA"));
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join('\n').toStdString();
}

TEST_F(XiangqiDemoTest, AMatchGivenUp)
{
    const qint64 before = ledger(mySeat);
    ASSERT_TRUE(table->layout().surrender->node()->activeSelf());
    table->layout().surrender->invoke();
    ASSERT_TRUE(world.stepUntil([&] { return !table->matchRunning(); }));
    expectLedgerShown();
    EXPECT_EQ(ledger(mySeat), before - bet);
    EXPECT_EQ(table->layout().result.amounts[std::size_t(mySeat)]->text(), QStringLiteral("-") + Utils::FormatThousands(bet));
    EXPECT_EQ(table->layout().result.ownEffect->text(), QStringLiteral("THUA"));
}

TEST_F(XiangqiDemoTest, AMatchDrawnByAgreement)
{
    const qint64 before = ledger(mySeat);
    // Level material: the bot takes the offer.
    table->layout().draw->invoke();
    ASSERT_TRUE(world.stepUntil([&] { return !table->matchRunning(); }));
    expectLedgerShown();
    EXPECT_EQ(ledger(mySeat), before);
    EXPECT_EQ(table->layout().result.amounts[0]->text(), QStringLiteral("HÒA"));
    EXPECT_EQ(table->layout().result.amounts[1]->text(), QStringLiteral("HÒA"));
    // The owner may start the next match once the values are gone.
    world.step(7.5);
    EXPECT_TRUE(table->layout().start->node()->activeSelf());
}

} // namespace
} // namespace games::boards::test
