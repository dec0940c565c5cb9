// Whole xiangqi matches against the demo's bot at the instant pace, from the wait room's quick
// play: one to the end of the board, one given up, one drawn by agreement; each result as the
// demo's ledger keeps it.
#include "tests/games/boards/xiangqi/xiangqi_demo_match.h"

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

class XiangqiDemoTest : public XiangqiDemoBase {
protected:
    void SetUp() override { openMatch(QStringLiteral("xiangqi")); }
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
};

TEST_F(XiangqiDemoTest, AMatchPlayedToTheEndOfTheBoard)
{
    const qint64 before = ledger(mySeat);
    playOn(300);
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
