// Both poker tables against a scripted server: the seats of a full state (a watcher at nine
// seats included), the buttons of each turn kind, one action at a time, the raise panel's
// limits, the bets' labels and chips, the showdown, the pot divided and the result.
#include "tests/games/cards/xito_poker/xito_poker_table_world.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "games/cards/common/card.h"
#include "games/cards/common/card_node.h"
#include "games/cards/xito_poker/xito_poker_controller.h"
#include "tests/support/node_checks.h"
#include "tests/support/wire_fields.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

#include <limits>

namespace games::cards::xito_poker::test {
namespace {

using testsupport::shown;

namespace wire = testsupport::wire;
namespace dx = demo::xitopoker;

// Drives the real controller of both tables with frames from a scripted server and reads the
// outcome from its widgets, chips and recorded requests. Most tests follow one path: a BoardBlock
// and seat list go into fullState, world.open returns the controller, frames are pushed or methods
// called, and expectations follow. Slots are the server's numbering and seats the screen's, with
// the player's own slot turned to seat 0. Actions share one pending request, so a test must push a
// reply before it expects another action to go out. Time passes only through the world, so effects
// that take a while need a step first.
TEST(PokerTable, AWatcherAtNineSeatsSeesEverySeatAndNoSlotPastThem)
{
    PokerWorld world(Twin::Poker);
    std::vector<SeatEntry> nine;
    const char* nicks[] = {"an", "binh", "chi", "dung", "em", "phuong", "giang", "ha", "khoa"};
    for (int slot = 0; slot < 9; ++slot)
        nine.push_back(player(slot, nicks[slot]));
    nine.push_back(player(9, "ngoai")); // a slot past the table's seats
    // An own slot of -1 opens the table as a watcher. No rotation applies then, so slot k must sit
    // at seat k, and the entry for slot 9 must be dropped without adding a tenth player.
    XiToPokerController* table = world.open(world.fullState(-1, false, nine, -1, 1));
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->board().map().seated());
    EXPECT_EQ(table->board().playerCount(), 9);
    for (int seat = 0; seat < 9; ++seat) {
        ASSERT_TRUE(shown(seatView(*table, seat).panel.get())) << seat;
        EXPECT_EQ(seatView(*table, seat).name->text(), QString::fromLatin1(nicks[seat])) << "slot k at seat k";
    }
    // A watcher has no turn to take, so no action button may be visible.
    EXPECT_TRUE(visibleButtons(*table).empty());
    // A player sitting down in slot 8 lands on seat 8, never a tenth.
    world.push(demo::frames::slotChangedFrame(player(8, "moi")));
    EXPECT_EQ(seatView(*table, 8).name->text(), QStringLiteral("moi"));
}

TEST(PokerTable, SeatsTurnRoundTheOwnSlotAtBothTables)
{
    struct Case {
        Twin twin;
        int mySlot;
        std::vector<std::pair<int, int>> slotToSeat;
    };
    // The expected seat is the slot less the own slot, wrapped at the table's size. At Xì tố with
    // own slot 3, slot 0 gives (0 - 3 + 5) % 5 = 2; at Poker with own slot 7, slot 6 gives (6 - 7
    // + 9) % 9 = 8. The same pairs also say which slots are filled.
    const Case cases[] = {
        {Twin::XiTo, 3, {{3, 0}, {4, 1}, {0, 2}, {1, 3}, {2, 4}}},
        {Twin::Poker, 7, {{7, 0}, {8, 1}, {0, 2}, {6, 8}}},
    };
    for (const Case& c : cases) {
        PokerWorld world(c.twin);
        std::vector<SeatEntry> seated;
        for (const auto& [slot, seat] : c.slotToSeat)
            seated.push_back(player(slot, slot == c.mySlot ? kMe : "khach"));
        XiToPokerController* table = world.open(world.fullState(c.mySlot, false, seated, -1, 0));
        ASSERT_NE(table, nullptr);
        for (const auto& [slot, seat] : c.slotToSeat)
            EXPECT_EQ(table->board().seatOf(slot), seat) << "slot " << slot;
    }
}

TEST(PokerTable, EachTurnKindShowsItsButtonsAndAnUnknownStateHidesThem)
{
    struct Case {
        Twin twin;
        int state;
        std::vector<int> places;
    };
    // Places are button positions as visibleButtons reports them. The tables differ on a check
    // turn (3 against 4), on the last turn (4 against 3) and on a limited turn, where only Poker
    // shows place 0.
    const Case cases[] = {
        {Twin::XiTo, kCheckTurn, {0, 3}},    {Twin::XiTo, kCallTurn, {0, 1, 2}},  {Twin::XiTo, kLastTurn, {2, 4}},
        {Twin::XiTo, kLimitedTurn, {1, 2}},  {Twin::XiTo, kWaitTurn, {}},        {Twin::XiTo, 0, {}},
        {Twin::Poker, kCheckTurn, {0, 4}},   {Twin::Poker, kCallTurn, {0, 1, 2}}, {Twin::Poker, kLastTurn, {2, 3}},
        {Twin::Poker, kLimitedTurn, {0, 1, 2}}, {Twin::Poker, kWaitTurn, {}},
    };
    // One table goes through its twin's states in sequence, so a state must also take away the
    // buttons the one before it left visible.
    for (Twin twin : {Twin::XiTo, Twin::Poker}) {
        PokerWorld world(twin);
        XiToPokerController* table = world.open(world.fullState(1, false, players({{0, "an"}, {1, kMe}}), -1, 0));
        ASSERT_NE(table, nullptr);
        for (const Case& c : cases) {
            if (c.twin != twin)
                continue;
            world.push(demo::frames::enterStateFrame(c.state));
            EXPECT_EQ(visibleButtons(*table), c.places) << "state " << c.state;
        }
        // Buttons are brought up first; otherwise an empty list after the unknown state would
        // prove nothing, since the last case already left none.
        world.push(demo::frames::enterStateFrame(kCallTurn));
        ASSERT_FALSE(visibleButtons(*table).empty());
        world.push(demo::frames::enterStateFrame(77)); // not in the state list
        EXPECT_TRUE(visibleButtons(*table).empty());
    }
}

// Every action waits for its reply alone; the reply is taken as the reply, and the table's own
// news of the fold that follows folds the right seat only.
TEST(PokerTable, ADoublePressSendsOneActionAndTheReplyIsNoNews)
{
    PokerWorld world(Twin::Poker);
    dx::BoardBlock board;
    // The player's own slot is 2, so slot 0 sits at seat (0 - 2 + 9) % 9 = 7, the number asserted
    // below. The uneven stakes of 100 and 50 leave a call to make.
    board.seats = {{0, {52, 52}, 5000, 100, 0}, {2, {3, 17}, 5000, 50, 0}};
    XiToPokerController* table =
        world.open(world.fullState(2, true, players({{0, "an"}, {2, kMe}}), 2, kCallTurn, board));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(visibleButtons(*table), (std::vector<int>{0, 1, 2}));
    table->stateBtnAct(QStringLiteral("fold"));
    table->stateBtnAct(QStringLiteral("fold"));
    table->stateBtnAct(QStringLiteral("call"));
    // Three presses without a reply in between: the first fold takes the pending place, so the
    // second fold and the call are dropped, not queued.
    world.settle();
    EXPECT_EQ(world.sentFields("FOLD").size(), 1u);
    EXPECT_TRUE(world.sentFields("CALL").empty());
    EXPECT_TRUE(visibleButtons(*table).empty()) << "the buttons hide once sent";
    // The success reply: its status byte 0 would read as slot 0 if a news handler took it.
    const int other = table->board().seatOf(0).value_or(-1);
    ASSERT_EQ(other, 7);
    world.push(testsupport::successReply(world.codeOf("FOLD")));
    EXPECT_TRUE(labelOf(*table, other).isEmpty()) << "slot 0's seat did not fold";
    // The news frame carries a slot where the reply carried a status, under the same command. Slot
    // 2 is the player's own, so only seat 0 takes the fold label.
    world.push(dx::foldFrame(2));
    EXPECT_EQ(labelOf(*table, 0), QStringLiteral("ÚP"));
    EXPECT_TRUE(labelOf(*table, other).isEmpty());
    EXPECT_EQ(table->foldedCards(other), 0);
    // A refused action shows its buttons again.
    world.push(demo::frames::enterStateFrame(kCallTurn));
    // This call goes out although the earlier one was dropped, because the fold's reply has freed
    // the pending place.
    table->stateBtnAct(QStringLiteral("call"));
    world.settle();
    EXPECT_TRUE(visibleButtons(*table).empty());
    // Status 1 refuses the call, and the buttons return as the call turn had them, so the player
    // can choose again.
    world.push(testsupport::replyWithStatus(world.codeOf("CALL"), 1, wire::str(QStringLiteral("Không được."))));
    EXPECT_EQ(visibleButtons(*table), (std::vector<int>{0, 1, 2}));
    // An action name the table does not know, or an empty one, must send nothing: the count of
    // CALL stays at one.
    table->stateBtnAct(QStringLiteral("nothing"));
    table->stateBtnAct(QString());
    world.settle();
    EXPECT_EQ(world.sentFields("CALL").size(), 1u);
}

TEST(PokerTable, TheBoardRestoresCardsBetsThePotAndTheOwnStack)
{
    PokerWorld world(Twin::XiTo);
    dx::BoardBlock board;
    board.first = 1000;
    // The own entry comes first; the last entry is another seat's with a small stack.
    board.seats = {{3, {5, 18}, 9000, 3000, 1000}, {4, {52, 40}, 123, 1500, 1000}, {0, {52, 7}, 400, 1000, 1000}};
    XiToPokerController* table = world.open(
        world.fullState(3, true, players({{3, kMe}, {4, "binh"}, {0, "chi"}}), 3, kCallTurn, board));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->seatCards(0), (std::vector<int>{5, 18}));
    // Card 52 on the wire is a hidden card, and seatCards reports it as -1.
    EXPECT_EQ(table->seatCards(1), (std::vector<int>{-1, 40})) << "the hidden card shows its back";
    EXPECT_EQ(table->seatCards(2), (std::vector<int>{-1, 7}));
    EXPECT_EQ(table->chips().amountAt(0), 2000) << "what the seat staked this round";
    EXPECT_EQ(table->chips().amountAt(1), 500);
    EXPECT_EQ(table->chips().amountAt(2), 0);
    EXPECT_EQ(table->chips().amountAt(table->potStack()), 3000);
    EXPECT_EQ(table->maxBet(), 3000);
    EXPECT_EQ(table->availableAmount(), 9000) << "the player's own stack, not the last entry's";
    EXPECT_TRUE(table->myCardsDealt());
    EXPECT_EQ(table->myCardIds(), (std::vector<int>{5, 18}));
    // Cards 5 and 18 lie 13 apart, so they share a rank and the hand is named as a pair.
    EXPECT_EQ(table->widgets().ownHandText->text(), QStringLiteral("Đôi"));
}

TEST(PokerTable, TheRaisePanelKeepsWithinTheOwnStackAndSendsItsAmount)
{
    // Xì tố: a stack of 10,000, the highest stake 2,000, a bet of 1,000: eight steps.
    PokerWorld world(Twin::XiTo);
    dx::BoardBlock board;
    board.first = 1000;
    board.seats = {{1, {5, 18}, 10000, 1000, 1000}, {0, {52, 7}, 800, 2000, 1000}};
    XiToPokerController* table = world.open(
        world.fullState(1, true, players({{0, "an"}, {1, kMe}}), 1, kCallTurn, board), QStringLiteral("1,000"));
    ASSERT_NE(table, nullptr);
    table->showToPanel(true);
    ASSERT_TRUE(table->raisePanel().isOpen());
    // (10,000 - 2,000) / 1,000 = 8: the highest stake comes off the stack before the steps are
    // counted. The bet arrives as "1,000", so its separator must not spoil the rate.
    EXPECT_EQ(table->raisePanel().maxSteps(), 8);
    EXPECT_EQ(table->raisePanel().steps(), 1);
    EXPECT_EQ(table->widgets().raiseAmount->text(), QStringLiteral("1,000"));
    table->sliderChaned2(QStringLiteral("cong"));
    table->sliderChaned2(QStringLiteral("cong"));
    // The panel opens on one step and "cong" adds one, so two presses make three steps of 1,000.
    EXPECT_EQ(table->widgets().raiseAmount->text(), QStringLiteral("3,000"));
    table->stateBtnAct(QStringLiteral("raise"));
    // Asserted because the next line indexes the first request. What goes on the wire is the
    // panel's amount of 3,000, not the seat's total stake after the raise.
    ASSERT_TRUE(world.sentWithoutTime("RAISE")) << "the raise reaches the server";
    EXPECT_EQ(world.sentFields("RAISE")[0], wire::int32(3000));
    EXPECT_FALSE(table->raisePanel().isOpen());
}

// One call of raiseLimits with its expected answer. The rate is the chips in one step; available,
// highest and lastRaise are amounts in chips, while tableMaxBet, maxSteps and startSteps count
// steps.
struct LimitCase {
    Twin twin;
    std::int64_t rate;
    std::int64_t available;
    std::int64_t highest;
    std::int32_t tableMaxBet;
    std::int64_t lastRaise;
    std::int64_t maxSteps;
    // The opening position is the last raise in steps, at least one and never above maxSteps. A
    // last raise of 900 at a rate of 100 would be 9 steps, but a stack of 1,000 less a call of 700
    // allows 3, so it opens on 3. With no step possible it is 0.
    std::int64_t startSteps;
};

TEST(PokerTable, RaiseLimitsCountTheCallTheTableMaximumAndAmountsAbove32Bits)
{
    // 2^40 is 1,099,511,627,776, far beyond 32 bits. At a rate of 1,000,000 it gives 1,099,511
    // steps, which a calculation cut to 32 bits could not reach.
    constexpr std::int64_t big = std::int64_t(1) << 40;
    const LimitCase cases[] = {
        {Twin::XiTo, 1000, 10000, 2000, 0, 0, 8, 1},
        {Twin::XiTo, 1000, 2500, 2000, 0, 0, 0, 0},      // less than a step above the call
        {Twin::Poker, 100, 600, 0, 0, 0, 6, 1},          // ten bets, but only 600 chips
        {Twin::Poker, 100, 600, 0, 0, 300, 6, 3},        // opens on the last raise
        {Twin::Poker, 100, 10000, 0, 5, 0, 5, 1},        // the table's maximum bet of five
        {Twin::Poker, 100, 1000, 700, 0, 900, 3, 3},     // the call comes out of the stack first
        {Twin::Poker, 100, 1000, 1200, 0, 0, 0, 0},      // the call takes everything
        {Twin::XiTo, 1000000, big, 0, 0, 0, big / 1000000, 1},
        {Twin::Poker, 1000000, big, 0, std::numeric_limits<std::int32_t>::max(), 0, big / 1000000, 1},
    };
    for (const LimitCase& c : cases) {
        const RaiseLimits limits = raiseLimits(factsOf(c.twin), c.rate, c.available, c.highest, c.tableMaxBet, c.lastRaise);
        // The twin is cast to int because a scoped enum has no stream operator of its own.
        EXPECT_EQ(limits.maxSteps, c.maxSteps) << int(c.twin) << " " << c.available << " " << c.highest;
        EXPECT_EQ(limits.startSteps, c.startSteps) << int(c.twin) << " " << c.available << " " << c.highest;
    }
    // Amounts are counted in 64 bits but sent in 32, so wireAmount clamps: too large becomes
    // 2,147,483,647 and negative becomes 0, with no wrapping round.
    EXPECT_EQ(wireAmount(big), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(wireAmount(3000), 3000);
    EXPECT_EQ(wireAmount(-5), 0);
}

TEST(PokerTable, PokerOpensTheNextRaiseOnTheLastAndAnUnknownBetOpensNothing)
{
    PokerWorld world(Twin::Poker);
    dx::BoardBlock board;
    board.seats = {{0, {3, 17}, 600, 0, 0}, {1, {52, 52}, 5000, 0, 0}};
    XiToPokerController* table =
        world.open(world.fullState(0, true, players({{0, kMe}, {1, "an"}}), 0, kCheckTurn, board), QStringLiteral("100"));
    ASSERT_NE(table, nullptr);
    // Poker takes its limit from the player's chip balance, not from the board's amount, so the
    // balance is set before the panel opens: 600 / 100 = 6 steps.
    services::AppState::instance().chipBalance = 600;
    table->showToPanel(true);
    ASSERT_TRUE(table->raisePanel().isOpen());
    EXPECT_EQ(table->raisePanel().maxSteps(), 6);
    EXPECT_EQ(table->raisePanel().steps(), 1);
    table->sliderChaned2(QStringLiteral("cong"));
    table->sliderChaned2(QStringLiteral("cong"));
    table->stateBtnAct(QStringLiteral("raise"));
    // One step plus two presses at a rate of 100. The amount is remembered as soon as the raise is
    // sent, before any reply.
    EXPECT_EQ(table->lastRaise(), 300);
    // The reply only once the request is there to answer.
    ASSERT_TRUE(world.sentWithoutTime("RAISE"));
    world.push(testsupport::successReply(world.codeOf("RAISE")));
    table->showToPanel(true);
    EXPECT_EQ(table->raisePanel().steps(), 3);
    // The panel is closed first, so that finding it closed at the end shows a refused opening. A
    // bet of "-2" yields no rate to count steps with.
    table->showToPanel(false);
    services::AppState::instance().currentTableBet = QStringLiteral("-2");
    table->showToPanel(true);
    EXPECT_FALSE(table->raisePanel().isOpen()) << "no rate from an unresolved bet level";
}

TEST(PokerTable, BetsNameTheirLabelsAndShowTheRoundsStake)
{
    struct Step {
        QByteArray frame;
        int seat;
        QString label;
        std::int64_t bet;
    };
    PokerWorld world(Twin::XiTo);
    dx::BoardBlock board;
    board.first = 1000;
    board.seats = {{0, {5, 18}, 9000, 1000, 1000}, {1, {52, 40}, 9000, 1000, 1000}, {2, {52, 7}, 9000, 1000, 1000}};
    XiToPokerController* table = world.open(
        world.fullState(0, true, players({{0, kMe}, {1, "an"}, {2, "binh"}}), 1, kWaitTurn, board));
    ASSERT_NE(table, nullptr);
    // The steps run on one table and build on each other. A raise frame gives slot, action, whole
    // stake and gathered part, so 3,000 less 1,000 puts 2,000 in front of the seat, while 1,000
    // less 1,000 is nothing but the ante.
    const Step steps[] = {
        {dx::raiseFrame({1, "call", 1000, 1000}), 1, QString(), 0},        // the ante alone names nothing
        {dx::raiseFrame({1, "raise", 3000, 1000}), 1, QStringLiteral("TỐ"), 2000},
        {dx::raiseFrame({2, "call", 3000, 1000}), 2, QStringLiteral("THEO"), 2000},
        {dx::checkFrame(0), 0, QStringLiteral("Xem"), 0},
        {dx::foldFrame(0), 0, QStringLiteral("ÚP"), 0},
    };
    for (const Step& s : steps) {
        world.push(s.frame);
        EXPECT_EQ(labelOf(*table, s.seat), s.label) << s.seat;
        EXPECT_EQ(table->chips().amountAt(s.seat), s.bet) << s.seat;
    }
    // The maximum is the highest whole stake, ante included, not the 2,000 shown in front of the
    // seat.
    EXPECT_EQ(table->maxBet(), 3000);
    EXPECT_GT(table->foldedCards(0), 0);
    EXPECT_FALSE(shown(table->widgets().ownHandPanel)) << "an own fold hides the own hand's name";
    // A seat no player holds changes nothing.
    world.push(dx::raiseFrame({4, "raise", 9000, 0}));
    EXPECT_EQ(table->maxBet(), 3000);
}

TEST(PokerTable, AFrameListingTooManyCardsLaysNoMoreThanAHandHolds)
{
    PokerWorld world(Twin::Poker);
    dx::BoardBlock board;
    // Three hundred cards in one frame: a seat keeps at most 7 and the board at most 5, so the
    // length a frame claims never decides how many card nodes are made.
    std::vector<int> flood(300, 7);
    board.seats = {{0, {3, 17}, 5000, 0, 0}, {1, flood, 5000, 0, 0}};
    board.community = flood;
    XiToPokerController* table = world.open(world.fullState(0, true, players({{0, kMe}, {1, "an"}}), -1, kWaitTurn, board));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->seatCards(1).size(), 7u);
    EXPECT_EQ(table->communityCards().size(), 5u);
    // Three more cards dealt to a board that is already full must not take it past five.
    world.push(dx::dealFrame({1, 2, 3}, 0));
    EXPECT_EQ(table->communityCards().size(), 5u);
}

TEST(PokerTable, AShowdownLaysOnlyTheShownSeatsCards)
{
    PokerWorld world(Twin::XiTo);
    dx::BoardBlock board;
    board.first = 100;
    board.seats = {{0, {0, 13, 26}, 9000, 100, 100}, {1, {52, 40, 41}, 9000, 100, 100}, {2, {52, 7, 8}, 9000, 100, 100}};
    XiToPokerController* table = world.open(
        world.fullState(0, true, players({{0, kMe}, {1, "an"}, {2, "binh"}}), -1, kWaitTurn, board));
    ASSERT_NE(table, nullptr);
    // The five shown cards replace the seat's whole hand, its hidden card included; they are not
    // added to the three it held.
    world.push(dx::xiToShowFrame(1, {39, 40, 41, 42, 43}, QStringLiteral("Thùng phá sảnh")));
    EXPECT_EQ(table->seatCards(1), (std::vector<int>{39, 40, 41, 42, 43}));
    EXPECT_EQ(table->seatCards(0), (std::vector<int>{0, 13, 26})) << "the own cards stay";
    EXPECT_EQ(table->seatCards(2), (std::vector<int>{-1, 7, 8})) << "another seat's stay";
    EXPECT_EQ(table->widgets().extras[1].handText->text(), QStringLiteral("Thùng phá sảnh"));
    EXPECT_TRUE(shown(table->widgets().extras[1].handPanel));
    world.push(dx::xiToShowFrame(2, {6, 7, 8}, QString()));
    EXPECT_FALSE(shown(table->widgets().extras[2].handPanel)) << "an empty name changes no label";
}

TEST(PokerTable, TheDebuggingHookOpensTwoCardsAtPokerOnly)
{
    for (Twin twin : {Twin::XiTo, Twin::Poker}) {
        PokerWorld world(twin);
        XiToPokerController* table = world.open(world.fullState(0, false, players({{0, kMe}, {1, "an"}}), -1, 0));
        ASSERT_NE(table, nullptr);
        table->test(1);
        // No seat 99 exists, so the call must leave the table as it was; seat 1 is checked after
        // it.
        table->test(99);
        const std::vector<int> expected = twin == Twin::Poker ? std::vector<int>{12, 24} : std::vector<int>{};
        EXPECT_EQ(table->seatCards(1), expected);
    }
}

TEST(PokerTable, PokerMarksTheBestHandAndGreysTheOthers)
{
    PokerWorld world(Twin::Poker);
    dx::BoardBlock board;
    board.seats = {{0, {3, 17}, 5000, 200, 200}, {1, {52, 52}, 5000, 200, 200}};
    board.community = {10, 23, 37, 11, 12};
    // Two marks fall on slot 0 and one on slot 1. Both seats must show a marker, the doubled one
    // included.
    board.markers = {0, 0, 1};
    XiToPokerController* table =
        world.open(world.fullState(0, true, players({{0, kMe}, {1, "an"}}), -1, kWaitTurn, board));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->communityCards(), (std::vector<int>{10, 23, 37, 11, 12}));
    EXPECT_TRUE(shown(table->widgets().extras[0].marker->node()));
    EXPECT_TRUE(shown(table->widgets().extras[1].marker->node()));
    dx::PokerShowdown s;
    s.bestSlot = 1;
    s.bestName = QStringLiteral("Sảnh");
    s.seats = {{0, {3, 17}, {3, 17, 10, 11, 12}, QStringLiteral("Đôi")}, {1, {8, 9}, {8, 9, 10, 11, 12}, QStringLiteral("Sảnh")}};
    world.push(dx::pokerShowFrame(s));
    EXPECT_EQ(table->seatCards(1), (std::vector<int>{8, 9}));
    EXPECT_EQ(table->widgets().bestText->text(), QStringLiteral("Sảnh"));
    // The own text carries the player's own hand, not the winning name that bestText shows.
    EXPECT_EQ(table->widgets().ownHandText->text(), QStringLiteral("Đôi"));
    ASSERT_TRUE(table->widgets().extras[0].cards);
    // The own (not best) cards are grey; the best seat's are white; its board cards are marked.
    int marked = 0;
    // shown() gives a bool that counts as 0 or 1. The best hand is 8, 9, 10, 11, 12, of which 10,
    // 11 and 12 lie on the board, so three borders show and cards 23 and 37 stay unmarked.
    for (const auto& child : table->widgets().community->children())
        marked += shown(cardBorder(child.get()));
    EXPECT_EQ(marked, 3);
}

TEST(PokerTable, ThePotIsCountedInSixtyFourBitsAndGoesWholeToTheLastWinnerListed)
{
    PokerWorld world(Twin::Poker);
    dx::BoardBlock board;
    // Typed as 64 bits so that 9 * most is computed without overflow: 9 x 2,147,483,647 =
    // 19,327,352,823.
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    std::vector<SeatEntry> nine;
    for (int slot = 0; slot < 9; ++slot) {
        nine.push_back(player(slot, slot == 0 ? kMe : "khach"));
        board.seats.push_back({slot, {52, 52}, most, most, most});
    }
    XiToPokerController* table = world.open(world.fullState(0, true, nine, -1, kWaitTurn, board));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->chips().amountAt(table->potStack()), 9 * most);
    EXPECT_EQ(table->widgets().potText->text(), QStringLiteral("19,327,352,823"));
    // Two winners: the whole pot of the frame lands on the stack of the last one listed.
    world.push(dx::divideChipFrame({{{0, 100, 600}, {3, 100, 400}, {5, 100, 0}}, 1000}));
    world.step(2.0);
    EXPECT_EQ(table->chips().amountAt(0), 0);
    EXPECT_EQ(table->chips().amountAt(3), 1000);
    EXPECT_EQ(table->widgets().extras[3].betText->text(), QStringLiteral("1,000"));
    EXPECT_EQ(table->chips().amountAt(5), 0);
    EXPECT_FALSE(shown(table->widgets().pot)) << "the pot has gone to the winner";
}

TEST(PokerTable, NoWinnerLeavesThePotWhereItIs)
{
    PokerWorld world(Twin::XiTo);
    dx::BoardBlock board;
    board.first = 100;
    board.seats = {{0, {5, 18}, 9000, 100, 100}, {1, {52, 40}, 9000, 100, 100}};
    XiToPokerController* table = world.open(world.fullState(0, true, players({{0, kMe}, {1, "an"}}), -1, kWaitTurn, board));
    ASSERT_NE(table, nullptr);
    // Neither share wins anything, so there is no stack to move to. The 200 gathered, 100 from
    // each seat, must still be there after the time a division would need.
    world.push(dx::divideChipFrame({{{0, 100, 0}, {1, 100, 0}}, 200}));
    world.step(2.0);
    EXPECT_EQ(table->chips().amountAt(table->potStack()), 200);
    EXPECT_TRUE(shown(table->widgets().pot));
}

TEST(PokerTable, ARegisteredLeaveGoesOutAtTheResultBeforeAnyNewMatch)
{
    PokerWorld world(Twin::XiTo);
    dx::BoardBlock board;
    board.first = 100;
    board.seats = {{0, {5, 18}, 9000, 100, 100}, {1, {52, 40}, 9000, 100, 100}};
    XiToPokerController* table = world.open(world.fullState(0, true, players({{0, kMe}, {1, "an"}}), -1, kWaitTurn, board));
    ASSERT_NE(table, nullptr);
    // Asking to leave during a match only registers the wish; the request itself waits for the
    // result frame.
    table->showNoti();
    ASSERT_TRUE(table->regQuit());
    EXPECT_TRUE(world.sentFields("ENTER_PARENT_PLACE").empty()) << "a running match holds the player";
    world.push(dx::gameOverFrame({{0, 1, 100}, {1, 0, -100}}));
    // At once, not after a pause the next match could come in.
    EXPECT_TRUE(world.sentWithoutTime("ENTER_PARENT_PLACE"));
    // Exactly one request: the registered leave must not be sent again by anything else that
    // happens at the result.
    EXPECT_EQ(world.sentFields("ENTER_PARENT_PLACE").size(), 1u);
}

TEST(PokerTable, ATurnClockRunsOnItsSeatAndPokersGoesInItsLastSecond)
{
    for (Twin twin : {Twin::XiTo, Twin::Poker}) {
        PokerWorld world(twin);
        XiToPokerController* table = world.open(world.fullState(1, false, players({{0, "an"}, {1, kMe}, {2, "binh"}}), -1, 0));
        ASSERT_NE(table, nullptr);
        // A turn of 20 seconds with 5 already gone leaves 15. After 13.5 both clocks run; after
        // 14.2 Poker's has stopped, being inside its last second, while Xì tố's runs on.
        world.push(demo::frames::setTurnFrame({2, 20, 5}));
        ASSERT_TRUE(table->turnClock().running());
        EXPECT_TRUE(shown(seatView(*table, 1).ring.get()->node())) << "slot 2 sits at seat 1";
        world.step(13.5);
        EXPECT_TRUE(table->turnClock().running());
        world.step(0.7);
        EXPECT_EQ(table->turnClock().running(), twin == Twin::XiTo) << int(twin);
        world.push(demo::frames::setTurnFrame({0, 0, 0}));
        EXPECT_FALSE(table->turnClock().running()) << "a turn of no length stops the clock";
    }
}

TEST(PokerTable, PokerRegistersALeaveWhenTheOwnSeatIsFreed)
{
    for (Twin twin : {Twin::XiTo, Twin::Poker}) {
        PokerWorld world(twin);
        XiToPokerController* table = world.open(world.fullState(1, false, players({{0, "an"}, {1, kMe}, {2, "binh"}}), -1, 0));
        ASSERT_NE(table, nullptr);
        // An empty nick is how a slot is reported free. Another player's slot comes first, to show
        // that only the own one registers a leave.
        world.push(demo::frames::slotChangedFrame(player(2, "")));
        EXPECT_FALSE(table->regQuit()) << "another seat freed";
        world.push(demo::frames::slotChangedFrame(player(1, "")));
        EXPECT_EQ(table->regQuit(), twin == Twin::Poker);
    }
}

TEST(PokerTable, TheResultNamesEachSeatAndADrawAtPoker)
{
    PokerWorld world(Twin::Poker);
    dx::BoardBlock board;
    board.seats = {{0, {3, 17}, 5000, 200, 200}, {1, {52, 52}, 5000, 200, 200}, {2, {52, 52}, 5000, 200, 200}};
    XiToPokerController* table = world.open(
        world.fullState(0, true, players({{0, kMe}, {1, "an"}, {2, "binh"}}), -1, kWaitTurn, board));
    ASSERT_NE(table, nullptr);
    // 5 x 2^32 = 21,474,836,480. Its lower 32 bits are all zero, so an amount cut to 32 bits
    // anywhere on the way would read as 0.
    const std::int64_t huge = std::int64_t(5) << 32;
    // Each result is slot, grade and money: grade 1 is a win, 10 a draw and 0 a loss. Slot 7 has
    // no player, and its entry must not disturb the three real ones.
    world.push(dx::gameOverFrame({{0, 1, huge}, {1, 10, 0}, {2, 0, -huge}, {7, 1, 10}}));
    EXPECT_EQ(labelOf(*table, 0), QStringLiteral("Thắng"));
    EXPECT_EQ(labelOf(*table, 1), QStringLiteral("Hòa"));
    EXPECT_EQ(labelOf(*table, 2), QStringLiteral("Thua"));
    EXPECT_EQ(seatView(*table, 0).money->text(), QStringLiteral("+21,474,836,480"));
    EXPECT_EQ(seatView(*table, 1).money->text(), QStringLiteral("+0"));
    EXPECT_EQ(seatView(*table, 2).money->text(), QStringLiteral("-21,474,836,480"));
    // The match does not end with the frame itself: the table still counts as playing at first and
    // has ended 1.2 seconds later. The labels and cards stay for the player to read and are gone
    // by 6.2 seconds.
    EXPECT_TRUE(table->isPlaying());
    world.step(1.2);
    EXPECT_FALSE(table->isPlaying());
    EXPECT_TRUE(table->matchEnded());
    world.step(5.0);
    EXPECT_TRUE(labelOf(*table, 0).isEmpty()) << "the table is cleared for the next match";
    EXPECT_TRUE(table->seatCards(0).empty());
}

} // namespace
} // namespace games::cards::xito_poker::test
