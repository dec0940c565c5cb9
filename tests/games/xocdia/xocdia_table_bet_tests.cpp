// The Xóc đĩa table's betting against a scripted server: what a tap, a repeat, a double and a
// cancel send, the chips and totals of the server's notices, the sale and its buyer, and the
// result with its payout and summary, also cut short by a new match.
#include "tests/games/xocdia/xocdia_table_world.h"

#include "core/services/money_format.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "games/xocdia/xocdia_controller.h"
#include "tests/support/node_checks.h"
#include "tests/support/wire_fields.h"
#include "tools/demo_server/table/table_frames.h"
#include "tools/demo_server/xocdia/xocdia_bet_frames.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

namespace games::xocdia::test {
namespace {

using testsupport::shown;

namespace frames = demo::frames;
namespace xd = demo::xocdia;

const char* const kMe = XocDiaWorld::kMe;
// The player at slot 0 (seat 0), the banker at slot 3 (seat 3), two others.
const std::vector<Player> kTable{{0, kMe, 100000}, {3, "cai", 900000, true}, {1, "mot", 50000}, {5, "nam", 70000}};

// A notice of the server about one slot. For a bet or an unbet the content is a text such as
// "10000-1", amount first and then gate.
QByteArray attr(int slot, const char* icon, const QByteArray& content)
{
    return frames::playerAttrFrame({slot, icon, content, 0});
}

// The reply to a command carries a status and neither gate nor amount, so the client has to match
// it to what it sent by order.
QByteArray accepted(const char* command)
{
    return testsupport::replyWithStatus(testsupport::ShellTestWorld::codeOf(command), 0);
}

// Any text may be passed as the reason; it follows the status 1 in the reply.
QByteArray refused(const char* command, const QString& why)
{
    return testsupport::replyWithStatus(testsupport::ShellTestWorld::codeOf(command), 1, testsupport::wire::str(why));
}

// Requests that cannot be read are left out, so a malformed BET shows up as a missing entry when a
// test compares the list.
std::vector<xd::BetRequest> betsSent(XocDiaWorld& world)
{
    std::vector<xd::BetRequest> out;
    for (const QByteArray& fields : world.sentFields("BET"))
        if (const auto bet = xd::readBetRequest(fields))
            out.push_back(*bet);
    return out;
}

// The table at the bets, a round begun.
XocDiaControler* openAtBets(XocDiaWorld& world)
{
    // An ASSERT cannot be used in a function that returns a value, so a failed open is passed on
    // as null and each caller asserts on it before going further.
    XocDiaControler* t = world.open(XocDiaWorld::tableData(0, kTable, XocDiaWorld::kBet));
    if (!t)
        return nullptr;
    // The match starts first and the betting state follows, the same order the tests use when they
    // begin a second match.
    world.pushFrame(xd::startMatchFrame({}));
    world.pushFrame(frames::enterStateFrame(XocDiaWorld::kBet));
    return t;
}

TEST(XocDiaBets, AChipAndATapSendTheBetAndItsNoticeDrawsItFromTheSeat)
{
    XocDiaWorld world;
    XocDiaControler* t = openAtBets(world);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->gatesOpen());
    // Read before any bet, so that the checks below measure what the bets take off and do not
    // depend on the starting amount.
    const std::int64_t bar = t->barBalance();
    // Chip 2 is worth ten table bets, so the tap on gate 1 sends the multiple 10 and 10000 is
    // waiting.
    t->changeBet(2);
    t->doBet(1);
    ASSERT_TRUE(world.sentWithoutTime("BET"));
    EXPECT_EQ(betsSent(world), (std::vector<xd::BetRequest>{{10, 1}}));
    // Nothing is drawn until the server says so.
    EXPECT_EQ(t->gateChipCount(1), 0);
    EXPECT_EQ(t->bets().waiting(1), 10000);
    world.pushFrame(accepted("BET"));
    // This notice, not the reply before it, puts the chip on the gate, moves the 10000 from
    // waiting to the player's own and lowers the bar.
    world.pushFrame(attr(0, "bet", "10000-1"));
    EXPECT_EQ(t->gateChipCount(1), 1);
    EXPECT_EQ(t->gateOwn(1), 10000);
    EXPECT_EQ(t->bets().waiting(1), 0);
    EXPECT_EQ(t->barBalance(), bar - 10000);
    EXPECT_EQ(t->widgets().myBalance->text(), Utils::FormatThousands(bar - 10000));

    // Another seat's 16000 is three chips; the total grows by what was bet, not by its chips.
    world.pushFrame(attr(1, "bet", "16000-2"));
    EXPECT_EQ(t->gateChipCount(2), 3);
    // 1500 draws one chip of 1000, so the gate shows four chips worth 17000 while its total reads
    // 17500. Adding up the chips would lose the 500.
    world.pushFrame(attr(5, "bet", "1500-2"));
    EXPECT_EQ(t->gateChipCount(2), 4);
    EXPECT_EQ(t->gateTotal(2), 17500);
    EXPECT_EQ(t->widgets().gateTotals[2]->text(), QStringLiteral("17,500"));
    EXPECT_EQ(t->gateOwn(2), 0);
    EXPECT_EQ(t->barBalance(), bar - 10000);

    // Notices naming no gate, a bad amount or an unseated slot's chips.
    world.pushFrame(attr(1, "bet", "1000-9"));
    world.pushFrame(attr(1, "bet", "abc"));
    world.pushFrame(attr(6, "bet", "1000-4"));
    // Of the three notices the last one names a real gate, so its 1000 counts and is drawn
    // although nobody sits at slot 6. The other two leave every gate as it was.
    EXPECT_EQ(t->gateTotal(4), 1000);
    EXPECT_EQ(t->gateChipCount(4), 1);
    for (int g : {0, 3, 5})
        EXPECT_EQ(t->gateTotal(g), 0);
}

TEST(XocDiaBets, RepeatAndDoubleSendWhatTheServerHolds)
{
    XocDiaWorld world;
    XocDiaControler* t = openAtBets(world);
    ASSERT_NE(t, nullptr);
    // Chip 3 is worth twenty table bets, so both taps send {20, 0} and nothing but their order
    // tells them apart.
    t->changeBet(3);
    t->doBet(0);
    t->doBet(0);
    ASSERT_TRUE(world.sentWithoutTime("BET", 2));
    // The first is taken, the second refused.
    world.pushFrame(accepted("BET"));
    world.pushFrame(attr(0, "bet", "20000-0"));
    // Has to follow the first bet's reply: each reply settles the oldest open bet, and this one
    // must hit the second tap. Gate 0 is left with the confirmed 20000.
    world.pushFrame(refused("BET", QStringLiteral("Bạn không đủ Gold.")));
    EXPECT_EQ(t->gateOwn(0), 20000);
    EXPECT_EQ(t->bets().waiting(0), 0);
    // The double is worked out from the confirmed 20000, so it sends 20. Counting both taps would
    // have sent 40.
    t->doAction(QStringLiteral("betx2"));
    ASSERT_TRUE(world.sentWithoutTime("BET", 3));
    EXPECT_EQ(betsSent(world).back(), (xd::BetRequest{20, 0}));
    world.pushFrame(accepted("BET"));
    world.pushFrame(attr(0, "bet", "20000-0"));
    // Once a match.
    t->doAction(QStringLiteral("betx2"));
    // That no fourth BET was sent can be checked only after everything pending has run, hence
    // settle() before the count.
    world.settle();
    EXPECT_EQ(world.sentFields("BET").size(), 3u);

    // The match ends: the next repeats the 40000 it held, after no cancel.
    world.pushFields("GAMEOVER", {});
    EXPECT_EQ(t->gateOwn(0), 0);
    world.pushFrame(xd::startMatchFrame({}));
    world.pushFrame(frames::enterStateFrame(XocDiaWorld::kBet));
    // The two confirmed 20000s were joined on gate 0, so one BET with the multiple 40 repeats
    // them, although no single chip is worth that. No UNBET goes first because the new match holds
    // nothing yet.
    t->doAction(QStringLiteral("rebet"));
    ASSERT_TRUE(world.sentWithoutTime("BET", 4));
    EXPECT_TRUE(world.sentFields("UNBET").empty());
    EXPECT_EQ(betsSent(world).back(), (xd::BetRequest{40, 0}));
    // A repeat, too, works once: the count below stays at four.
    t->doAction(QStringLiteral("rebet"));
    world.settle();
    EXPECT_EQ(world.sentFields("BET").size(), 4u);
}

TEST(XocDiaBets, ACancelTakesEffectWhenItsNoticeComes)
{
    XocDiaWorld world;
    XocDiaControler* t = openAtBets(world);
    ASSERT_NE(t, nullptr);
    const std::int64_t bar = t->barBalance();
    // Notices alone are enough to fill the gates: no BET was sent for these. Slot 0 bets 6000 in
    // all, and slot 1's 1000 on gate 0 must not touch the player's bar.
    world.pushFrame(attr(0, "bet", "5000-0"));
    world.pushFrame(attr(0, "bet", "1000-3"));
    world.pushFrame(attr(1, "bet", "1000-0"));
    ASSERT_EQ(t->barBalance(), bar - 6000);
    t->doAction(QStringLiteral("unbet"));
    ASSERT_TRUE(world.sentWithoutTime("UNBET"));
    world.pushFrame(accepted("UNBET"));
    // The reply changes nothing on the gates.
    EXPECT_EQ(t->gateOwn(0), 5000);
    EXPECT_EQ(t->widgets().gateOwn[0]->text(), QStringLiteral("5,000"));
    EXPECT_EQ(t->gateChipCount(0), 2);
    // Lists every amount given back, by gate. The item "0-1" returns nothing and is skipped; gate
    // 0 goes from 6000 to 1000, which is slot 1's bet.
    world.pushFrame(attr(0, "unbet", "5000-0;0-1;1000-3"));
    EXPECT_EQ(t->gateOwn(0), 0);
    EXPECT_EQ(t->widgets().gateOwn[0]->text(), QString());
    EXPECT_EQ(t->gateTotal(0), 1000);
    EXPECT_EQ(t->gateTotal(3), 0);
    // The player's chips go home; the other seat's stay.
    EXPECT_EQ(t->gateChipCount(0), 1);
    EXPECT_EQ(t->gateChipCount(3), 0);
    // The bar shows the seat's balance again, which bets never lowered.
    EXPECT_EQ(t->barBalance(), 100000);
    // A cancel of chips already gone walks no record of them.
    world.pushFrame(attr(0, "unbet", "5000-0"));
    // Gives chips that are still flying time to land and be removed, because the last check counts
    // the views on the gate and not just its records.
    world.step(2);
    EXPECT_EQ(t->gateChipCount(0), 1);
    // Taking 5000 off the remaining 1000 stops at zero instead of going negative. Slot 1's chip is
    // no part of this cancel and stays on the gate.
    EXPECT_EQ(t->gateTotal(0), 0);
    EXPECT_EQ(t->widgets().gateChips[0]->children().size(), 1u);
}

TEST(XocDiaBets, ASaleReturnsItsSmallGatesAndTheBuyerIsMarked)
{
    XocDiaWorld world;
    XocDiaControler* t = openAtBets(world);
    ASSERT_NE(t, nullptr);
    for (const char* bet : {"1000-0", "1000-2", "1000-3", "1000-4"})
        world.pushFrame(attr(1, "bet", bet));
    // Puts a bet of the player's own on a gate the sale will return, so that gateOwn(3) has
    // something to lose.
    world.pushFrame(attr(0, "bet", "5000-3"));
    // Gate ids from a text are checked: neither is a main gate.
    world.pushFrame(attr(3, "sell_gate", "7"));
    world.pushFrame(attr(3, "sell_gate", "x"));
    world.pushFrame(attr(3, "sell_gate", "-1"));
    EXPECT_EQ(t->soldGate(), -1);
    world.pushFrame(attr(3, "sell_gate", "0"));
    EXPECT_EQ(t->soldGate(), 0);
    EXPECT_EQ(t->widgets().status->text(), QStringLiteral("Nhà cái bán chẵn"));
    // Gates 2 and 3 go back with the sale of gate 0, for every seat that bet there. The sold gate
    // itself and gate 4 keep their chips.
    for (int g : {2, 3}) {
        EXPECT_EQ(t->gateChipCount(g), 0) << g;
        EXPECT_EQ(t->gateTotal(g), 0) << g;
    }
    EXPECT_EQ(t->gateOwn(3), 0);
    EXPECT_EQ(t->gateChipCount(0), 1);
    EXPECT_EQ(t->gateChipCount(4), 1);
    // The sale alone does not offer the gate: the button is checked once the buying state has
    // begun.
    world.pushFrame(frames::enterStateFrame(XocDiaWorld::kBuyGate));
    EXPECT_TRUE(shown(t->widgets().buyButton));
    t->doAction(QStringLiteral("buyGate"));
    ASSERT_TRUE(world.sentWithoutTime("BUY_GATE"));
    // One byte with the value 0, the same as the gate that was sold.
    EXPECT_EQ(world.sentFields("BUY_GATE").front(), QByteArray(1, '\0'));
    // The content is empty: the slot of the notice names the buyer, and the gate is the one sold
    // before. From here on the button is gone, since the gate has its buyer.
    world.pushFrame(attr(5, "buy_gate", ""));
    EXPECT_EQ(t->gateBuyer(), 5);
    EXPECT_FALSE(shown(t->widgets().buyButton));
    EXPECT_TRUE(shown(t->widgets().boughtTexts[5]->node()->parent()));
    EXPECT_EQ(t->widgets().boughtTexts[5]->text(), QStringLiteral("MUA CHẴN"));
}

// `counted` is the number of coins that decides the main gate: an even count goes with gate 0, an
// odd one with gate 1. The rows keep to this, for example 4 with gate 0 and 3 with gate 1.
struct PayoutCase {
    const char* name;
    int soldGate; // -1 none
    int buyer;    // slot, -1 none
    int counted;
    int mainGate;
    int sideGate;
    // Chips left on each gate once the payout is done (every chip has gone somewhere).
    std::array<int, 6> left;
};

// The rows take different ways through the payout, with and without a sale and a buyer, but all
// must end with no chip left on a gate, whoever won.
TEST(XocDiaBets, ThePayoutMovesEveryChipOffTheGates)
{
    const PayoutCase cases[] = {
        {"no sale, CHẴN and a small gate win", -1, -1, 4, 0, 3, {}},
        {"CHẴN sold and bought, LẺ wins: the buyer collects", 0, 5, 1, 1, 4, {}},
        {"LẺ sold and bought, LẺ wins: the buyer pays", 1, 5, 3, 1, 5, {}},
        {"sold, nobody bought", 1, -1, 2, 0, 0, {}},
    };
    for (const PayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        XocDiaWorld world;
        XocDiaControler* t = openAtBets(world);
        ASSERT_NE(t, nullptr);
        // Leaves gate 2 empty, so the payout also has to cope with a gate that has no chips.
        for (const char* bet : {"1000-0", "5000-1", "1000-3", "1000-4", "1000-5"})
            world.pushFrame(attr(1, "bet", bet));
        world.pushFrame(attr(0, "bet", "10000-1"));
        // The sale comes after the bets, so it has chips to return, and the buyer after the sale.
        // The result must come last, as it starts the payout.
        if (c.soldGate >= 0)
            world.pushFrame(attr(3, "sell_gate", QByteArray::number(c.soldGate)));
        if (c.buyer >= 0)
            world.pushFrame(attr(c.buyer, "buy_gate", ""));
        // The three results add up to zero: slot 0 loses the 10000 that slot 1 and the banker at
        // slot 3 win. Slot 5 is left out on purpose.
        world.pushFrame(xd::divideChipFrame({c.counted, c.mainGate, c.sideGate, {{0, -10000}, {1, 2000}, {3, 8000}}}));
        EXPECT_EQ(t->widgets().status->text(), QStringLiteral("Mở bát"));
        // The bowl has four coins in every case; `counted` changes how they lie, not how many
        // there are.
        EXPECT_EQ(t->widgets().coins->children().size(), 4u);
        ASSERT_TRUE(world.stepUntil([&] { return !t->payout().running(); }));
        for (int g = 0; g < 6; ++g)
            EXPECT_EQ(t->gateChipCount(g), c.left[std::size_t(g)]) << "gate " << g;
        // Every view that flew has landed and gone.
        world.step(2);
        for (int g = 0; g < 6; ++g)
            EXPECT_TRUE(t->widgets().gateChips[std::size_t(g)]->children().empty()) << "gate " << g;
        EXPECT_EQ(t->widgets().status->text(), QStringLiteral("Tổng kết"));
        EXPECT_EQ(t->widgets().figures[0]->text(), QStringLiteral("-10000"));
        EXPECT_EQ(t->widgets().figures[3]->text(), QStringLiteral("+8000"));
        EXPECT_TRUE(shown(t->widgets().figures[1]->node()->parent()));
        // Slot 5 is seated but has no entry in the result, so it gets no figure, even in the rows
        // where it bought the gate.
        EXPECT_FALSE(shown(t->widgets().figures[5]->node()->parent()));
    }
}

TEST(XocDiaBets, TheResultIsReadWholeAndGoesToNoSeatForAnUnknownSlot)
{
    XocDiaWorld world;
    XocDiaControler* t = openAtBets(world);
    ASSERT_NE(t, nullptr);
    world.pushFrame(attr(1, "bet", "1000-0"));
    // Cut short after its count: nothing of it is shown.
    world.pushFrame(xd::divideChipFrame({2, 0, 0, {{1, 1000}}}).chopped(3));
    EXPECT_FALSE(t->payout().lidUp());
    EXPECT_FALSE(t->payout().running());
    // Coins no bowl holds.
    world.pushFrame(xd::divideChipFrame({5, 1, 0, {}}));
    // Here the coin count is fine but 3 is no main gate, so this result is refused as well.
    world.pushFrame(xd::divideChipFrame({2, 3, 0, {}}));
    EXPECT_FALSE(t->payout().lidUp());
    // Slot 6 sits nowhere; slot 2 neither.
    world.pushFrame(xd::divideChipFrame({2, 0, 0, {{6, 5000}, {2, -5000}, {1, 1000}}}));
    EXPECT_TRUE(t->payout().lidUp());
    ASSERT_TRUE(world.stepUntil([&] { return !t->payout().running(); }));
    int figures = 0;
    for (engine::Text* text : t->widgets().figures)
        figures += shown(text->node()->parent()) ? 1 : 0;
    EXPECT_EQ(figures, 1);
    EXPECT_EQ(t->widgets().figures[1]->text(), QStringLiteral("+1000"));
    // A balance for a slot nobody holds moves no seat.
    t->balanceChanged(6, 1, 0);
    EXPECT_EQ(t->board().playerCount(), 4);
}

TEST(XocDiaBets, ANewMatchDuringThePayoutCancelsWhatIsLeftOfIt)
{
    XocDiaWorld world;
    XocDiaControler* t = openAtBets(world);
    ASSERT_NE(t, nullptr);
    for (const char* bet : {"1000-0", "5000-1", "1000-3"})
        world.pushFrame(attr(1, "bet", bet));
    // Remembered before the payout lifts the lid, to check that the new match puts it back in the
    // same place.
    const QPointF lidRest = t->widgets().lid->position();
    // The fields are the kind of message, the slot, the multiple and the side: 2 marks a side bet
    // that was taken. It puts a label at slot 1 that the new match has to remove.
    world.pushFrame(xd::sideBetFrame({2, 1, 2, 0}));
    ASSERT_TRUE(shown(t->widgets().sideBetLabels[1]->node()->parent()));
    world.pushFrame(xd::divideChipFrame({2, 0, 0, {{1, 1000}}}));
    world.step(2.6); // the gates lit, the banker about to collect
    ASSERT_TRUE(t->payout().running());
    // Arrives in the middle of the payout with one bet of its own, slot 5's 1000 on gate 4. The
    // old match had no chip there, so a chip on gate 4 belongs to the new match and one on gates 0
    // to 3 would be a leftover.
    world.pushFrame(xd::startMatchFrame({{{5, QStringLiteral("1000-4"), true}}, {2}}));
    EXPECT_FALSE(t->payout().running());
    EXPECT_EQ(t->widgets().lid->position(), lidRest);
    EXPECT_FALSE(shown(t->widgets().sideBetLabels[1]->node()->parent()));
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(t->gateChipCount(g), 0) << g;
    EXPECT_EQ(t->gateChipCount(4), 1);
    // Long enough for steps of the old payout to come due if any had survived. The checks right
    // after the new match could not show this.
    world.step(6);
    // Nothing of the old payout came back: no summary, the new match's chip stays.
    EXPECT_NE(t->widgets().status->text(), QStringLiteral("Tổng kết"));
    EXPECT_FALSE(shown(t->widgets().figures[1]->node()->parent()));
    EXPECT_EQ(t->gateChipCount(4), 1);
    for (int g = 0; g < 4; ++g)
        EXPECT_TRUE(t->widgets().gateChips[std::size_t(g)]->children().empty()) << g;
}

TEST(XocDiaBets, ABetNoticeBeforeTheTableBetIsKnownDrawsNoChip)
{
    XocDiaWorld world;
    // The second argument is the table bet as text, and -3 is no usable one. The total still takes
    // the 5000 of the notice, but without a bet there is no chip value to split it by, and a tap
    // sends nothing.
    XocDiaControler* t = world.open(XocDiaWorld::tableData(0, kTable, XocDiaWorld::kBet), QStringLiteral("-3"));
    ASSERT_NE(t, nullptr);
    world.pushFrame(attr(1, "bet", "5000-1"));
    EXPECT_EQ(t->gateTotal(1), 5000);
    EXPECT_EQ(t->gateChipCount(1), 0);
    t->doBet(1);
    world.settle();
    EXPECT_TRUE(world.sentFields("BET").empty());
}

} // namespace
} // namespace games::xocdia::test

namespace games::xocdia::test {
namespace {

// Works as betsSent() does: what cannot be read is left out and shows as a missing entry.
std::vector<xd::SideBetFields> sideBetsSent(XocDiaWorld& world)
{
    std::vector<xd::SideBetFields> out;
    for (const QByteArray& fields : world.sentFields("SIDE_BET"))
        if (const auto bet = xd::readSideBet(fields))
            out.push_back(*bet);
    return out;
}

// A label is shown and hidden through the parent of its text's node, so visibility is checked
// there and not on the text itself.
engine::Node* pill(engine::Text* text)
{
    return text ? text->node()->parent() : nullptr;
}

TEST(XocDiaSideBets, AnOfferSentAndOneReceivedAndTaken)
{
    XocDiaWorld world;
    XocDiaControler* t = openAtBets(world);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(shown(t->widgets().sideBetButton));
    t->showSideBets(true);
    ASSERT_TRUE(t->sideBets().isOpen());
    // The banker's seat has no row; the two others have.
    EXPECT_TRUE(shown(t->widgets().sideBetRows[1].row));
    EXPECT_TRUE(shown(t->widgets().sideBetRows[5].row));
    // Rows are indexed by slot, and nobody sits at slot 2.
    EXPECT_FALSE(shown(t->widgets().sideBetRows[2].row));
    EXPECT_EQ(t->sideBets().multiple(), 1);
    // The multiple starts at 1, so three steps make it 4, and at a table bet of 1000 the amount is
    // 4000.
    for (int i = 0; i < 3; ++i)
        t->stepSideBet(true);
    EXPECT_EQ(t->sideBets().amount(), 4000);
    // The argument packs two values: the ones are the slot and the tens the side. 11 is slot 1
    // with side 1, while 5 in a later test is slot 5 with side 0.
    t->sendSideBet(11); // seat 1, "LẺ"
    ASSERT_TRUE(world.sentWithoutTime("SIDE_BET"));
    EXPECT_EQ(sideBetsSent(world).front(), (xd::SideBetFields{1, 1, 4, 1}));
    world.pushFrame(accepted("SIDE_BET"));
    EXPECT_EQ(t->widgets().sideBetLabels[1]->text(), QStringLiteral("Đã gửi yêu cầu."));
    EXPECT_TRUE(shown(pill(t->widgets().sideBetLabels[1])));
    // Once the offer is accepted for sending, its label takes the place of the row, so the same
    // seat is not offered a second bet.
    EXPECT_FALSE(shown(t->widgets().sideBetRows[1].row));
    // Taken by the other player.
    world.pushFrame(xd::sideBetFrame({2, 1, 4, 1}));
    EXPECT_EQ(t->widgets().sideBetLabels[1]->text(), QStringLiteral("Nhận LẺ\n4000 Gold"));

    // An offer from seat 5: answered with its own fields.
    world.pushFrame(xd::sideBetFrame({1, 5, 3, 1}));
    ASSERT_TRUE(shown(t->widgets().offerPopup));
    EXPECT_EQ(t->widgets().offerText->text(), QStringLiteral("nam cược biên LẺ 3000 Gold"));
    t->acceptSideBet(true);
    EXPECT_FALSE(shown(t->widgets().offerPopup));
    ASSERT_TRUE(world.sentWithoutTime("SIDE_BET", 2));
    // The answer repeats the slot, multiple and side of the offer, and only the kind goes from 1
    // to 2.
    EXPECT_EQ(sideBetsSent(world).back(), (xd::SideBetFields{2, 5, 3, 1}));
    world.pushFrame(accepted("SIDE_BET"));
    // As with the player's own offer, it is the server's reply that brings up the label.
    EXPECT_EQ(t->widgets().sideBetLabels[5]->text(), QStringLiteral("Cược LẺ\n3000 Gold"));
    // The labels go with the match.
    world.pushFields("GAMEOVER", {});
    EXPECT_FALSE(shown(pill(t->widgets().sideBetLabels[1])));
    EXPECT_FALSE(shown(pill(t->widgets().sideBetLabels[5])));
}

TEST(XocDiaSideBets, NothingGoesToASeatForASlotNobodyHolds)
{
    XocDiaWorld world;
    XocDiaControler* t = openAtBets(world);
    ASSERT_NE(t, nullptr);
    world.pushFrame(xd::sideBetFrame({1, 6, 3, 0}));
    world.pushFrame(xd::sideBetFrame({1, 2, 3, 0}));
    // Slot 5 is seated, so here it is the multiple of 0 that rules the offer out. Neither this one
    // nor the two before may leave a pending offer that could be accepted later.
    world.pushFrame(xd::sideBetFrame({1, 5, 0, 0}));
    EXPECT_FALSE(shown(t->widgets().offerPopup));
    EXPECT_FALSE(t->sideBets().pending().has_value());
    world.pushFrame(xd::sideBetFrame({2, 6, 3, 0}));
    for (engine::Text* label : t->widgets().sideBetLabels)
        EXPECT_FALSE(shown(pill(label)));
    // An answer with no offer sends nothing; an offer to an empty seat neither.
    t->acceptSideBet(true);
    t->sendSideBet(2);
    // Slot 0 is the player's own seat: no offer can be made to oneself.
    t->sendSideBet(0);
    world.settle();
    EXPECT_TRUE(world.sentFields("SIDE_BET").empty());
}

TEST(XocDiaSideBets, TheAmountIsSixtyFourBitChipsThatNoOfferChanges)
{
    XocDiaWorld world;
    XocDiaControler* t = world.open(XocDiaWorld::tableData(0, kTable, XocDiaWorld::kBet), QStringLiteral("5000"));
    ASSERT_NE(t, nullptr);
    world.pushFrame(xd::startMatchFrame({}));
    world.pushFrame(frames::enterStateFrame(XocDiaWorld::kBet));
    t->showSideBets(true);
    // From 1, nineteen steps reach 20; the six more must not go past it.
    for (int i = 0; i < 25; ++i)
        t->stepSideBet(true);
    // Twenty times the bet: more chips than a 16-bit field holds.
    ASSERT_EQ(t->sideBets().amount(), 100000);
    t->sendSideBet(5);
    ASSERT_TRUE(world.sentWithoutTime("SIDE_BET"));
    EXPECT_EQ(sideBetsSent(world).front(), (xd::SideBetFields{1, 5, 20, 0}));
    world.pushFrame(accepted("SIDE_BET"));
    // An offer of 2 * 5000 comes in while the player's own amount stands at 100000. The popup
    // shows the 10000 of the offer, and the player's own choice stays at 20.
    world.pushFrame(xd::sideBetFrame({1, 1, 2, 0}));
    EXPECT_EQ(t->sideBets().amount(), 100000);
    EXPECT_EQ(t->sideBets().multiple(), 20);
    EXPECT_EQ(t->widgets().offerText->text(), QStringLiteral("mot cược biên CHẴN 10000 Gold"));
}

} // namespace
} // namespace games::xocdia::test

namespace games::xocdia::test {
namespace {

TEST(XocDiaBets, TheBankerSellsAMainGateFromItsButtons)
{
    XocDiaWorld world;
    // The player at slot 0 is the banker here, unlike in the other tests, where the banker sits at
    // slot 3.
    XocDiaControler* t = world.open(XocDiaWorld::tableData(0, {{0, kMe, 100000, true}, {1, "mot"}}, XocDiaWorld::kBet));
    ASSERT_NE(t, nullptr);
    world.pushFrame(xd::startMatchFrame({}));
    world.pushFrame(frames::enterStateFrame(XocDiaWorld::kBet));
    // The banker bets on no gate.
    EXPECT_FALSE(shown(t->widgets().betButtons[0]));
    // The sell buttons belong to the selling state and must not show during the bets, even for the
    // banker.
    EXPECT_FALSE(shown(t->widgets().sellButtons[0]));
    world.pushFrame(frames::enterStateFrame(XocDiaWorld::kSellGate));
    ASSERT_TRUE(shown(t->widgets().sellButtons[1]));
    // Goes through the button itself, so the wiring from button to gate is tested as well. A
    // button bound to the wrong gate would send something other than 1.
    t->widgets().sellButtons[1]->getComponent<engine::Button>()->invoke();
    t->doSellGate(2); // no main gate
    ASSERT_TRUE(world.sentWithoutTime("SELL_GATE"));
    // Both calls have been made by now, so exactly one request after settling shows that the one
    // for gate 2 was never sent.
    world.settle();
    ASSERT_EQ(world.sentFields("SELL_GATE").size(), 1u);
    EXPECT_EQ(xd::readGateRequest(world.sentFields("SELL_GATE").front()), 1);
    // The banker buys nothing back.
    world.pushFrame(attr(0, "sell_gate", "1"));
    world.pushFrame(frames::enterStateFrame(XocDiaWorld::kBuyGate));
    EXPECT_FALSE(shown(t->widgets().buyButton));
}

} // namespace
} // namespace games::xocdia::test
