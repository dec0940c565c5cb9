// The Xóc đĩa table against a scripted server: the seats with the banker kept at the top, the
// banker's changes, the bets lying on the gates, the history, the states with their texts, the
// seconds through the bowl's shake, the balances and the ways out (a kick, too few chips, a
// refused leave).
#include "tests/games/xocdia/xocdia_table_world.h"

#include "core/services/app_state.h"
#include "core/services/money_format.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "entry/shell.h"
#include "games/xocdia/xocdia_controller.h"
#include "tests/support/node_checks.h"
#include "tools/demo_server/table/table_frames.h"

#include <gtest/gtest.h>

namespace games::xocdia::test {
namespace {

using testsupport::shown;

namespace frames = demo::frames;
namespace xd = demo::xocdia;

const char* const kMe = XocDiaWorld::kMe;

// Takes a seat on the screen, not a server slot; the two differ once the seats are turned round
// the player or the banker is moved to the top.
const table::SeatView& seatView(const XocDiaControler& t, int seat)
{
    return t.widgets().seats[std::size_t(seat)];
}

// Reads the board's record, not the label on the screen. An empty seat gives a null QString, which
// Qt compares equal to the "" used in the seat tables.
QString nameAt(const XocDiaControler& t, int seat)
{
    const table::SeatRecord* p = t.board().playerAtSeat(seat);
    return p ? p->nick : QString();
}

// Reads the mark as displayed, while isOwner on the record is the model's side; tests that check
// both catch a change that reaches only one of them.
bool bankerMarkAt(const XocDiaControler& t, int seat)
{
    return shown(seatView(t, seat).ownerMark.get());
}

// One seating to open the table with and the picture expected from it. The players are given by
// slot, the expectations by seat.
struct SeatCase {
    const char* name;
    int mySlot;
    std::vector<Player> players;
    // Seat by seat, the nick shown ("" for an empty seat), and the seat with the banker mark.
    std::vector<const char*> seats;
    // -1 matches no seat in the loop, so it means that no mark may be shown anywhere.
    int markedSeat;
};

// Expected seats follow from the slot's distance from the player's own, modulo 7, with the banker
// then swapped into seat 3. For own slot 4, slot 0 gives (0 - 4 + 7) % 7 = 3, so that banker is
// already at the top, slot 5 gives seat 1 and slot 2 gives seat 5. For own slot 0, the banker in
// slot 1 trades places with slot 3, which ends at seat 1.
TEST(XocDiaTable, TheBankerSitsAtTheTopUnlessHeIsThePlayer)
{
    const SeatCase cases[] = {
        {"seated, the banker elsewhere: he and the slot of the top seat change places",
         0,
         {{0, kMe}, {1, "cai", 1, true}, {3, "ba"}, {5, "nam"}},
         {kMe, "ba", "", "cai", "", "nam", ""},
         3},
        {"seated round slot 4",
         4,
         {{4, kMe}, {0, "cai", 1, true}, {5, "nam"}, {2, "hai"}},
         {kMe, "nam", "", "cai", "", "hai", ""},
         3},
        {"the player is the banker: he keeps seat 0, the top seat is an ordinary one",
         2,
         {{2, kMe, 1, true}, {5, "nam"}, {3, "ba"}},
         {kMe, "ba", "", "nam", "", "", ""},
         0},
        {"watching: slots are seats, the banker at the top",
         -1,
         {{0, "cai", 1, true}, {3, "ba"}, {6, "sau"}},
         {"ba", "", "", "cai", "", "", "sau"},
         3},
        {"watching without a banker",
         -1,
         {{0, "khong"}, {3, "ba"}},
         {"khong", "", "", "ba", "", "", ""},
         -1},
    };
    // A new world for each case, so no seat or mark is carried over from the case before.
    for (const SeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        XocDiaWorld world;
        XocDiaControler* t = world.open(XocDiaWorld::tableData(c.mySlot, c.players, XocDiaWorld::kBet));
        ASSERT_NE(t, nullptr);
        for (int seat = 0; seat < XocDiaControler::kSeats; ++seat) {
            EXPECT_EQ(nameAt(*t, seat), QString::fromLatin1(c.seats[std::size_t(seat)])) << "seat " << seat;
            EXPECT_EQ(bankerMarkAt(*t, seat), seat == c.markedSeat) << "seat " << seat;
            // A seat's panel is visible exactly when a nick is expected there: the first character
            // of "" is the terminator.
            EXPECT_EQ(shown(seatView(*t, seat).panel.get()), *c.seats[std::size_t(seat)] != '\0') << "seat " << seat;
        }
    }
}

TEST(XocDiaTable, AWatcherOrUnknownSlotLandsOnNoSeat)
{
    // Slots -1 and 9 lie outside the seven places 0 to 6, so of the three players sent only slot 1
    // is counted and seated.
    XocDiaWorld world;
    XocDiaControler* t = world.open(XocDiaWorld::tableData(-1, {{-1, "nobody"}, {9, "far"}, {1, "mot"}}, XocDiaWorld::kBet));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->board().playerCount(), 1);
    EXPECT_EQ(nameAt(*t, 0), QString());
    EXPECT_EQ(nameAt(*t, 1), QStringLiteral("mot"));
    EXPECT_FALSE(t->board().seatOf(-1).has_value());
    // 7 is the first slot past the last valid one, the boundary a wrong range check would let
    // through.
    EXPECT_FALSE(t->board().seatOf(7).has_value());
    // A watcher is shown no state at the end of the full state.
    EXPECT_EQ(t->stateName(), QString());
}

TEST(XocDiaTable, TheTitleTheChipValuesAndTheBalanceBarAreWholeNumbers)
{
    // The stake of 5,000,000,000 does not fit in 32 bits, so a narrower integer anywhere on the
    // way to the labels would show up here.
    XocDiaWorld world;
    XocDiaControler* t = world.open(XocDiaWorld::tableData(0, {{0, kMe}}, XocDiaWorld::kBet),
                                    QStringLiteral("5000000000"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->widgets().title->text(), QStringLiteral("XÓC ĐĨA - 5,000,000,000 GOLD"));
    // The four chips are 1, 5, 10 and 20 times the table's stake, written in plain digits without
    // separators or an exponent, unlike the title.
    const char* const labels[] = {"5000000000", "25000000000", "50000000000", "100000000000"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(t->widgets().chipLabels[std::size_t(k)]->text(), QString::fromLatin1(labels[k]));
    // On opening, the bar takes its figure from AppState, not from the player's record in the full
    // state.
    EXPECT_EQ(t->widgets().myBalance->text(), Utils::FormatThousands(services::AppState::instance().chipBalance));
    // The own balance, as the lobby hands it on.
    t->balanceChanged(-1, 9876543210, 0);
    EXPECT_EQ(t->widgets().myBalance->text(), QStringLiteral("9,876,543,210"));
}

TEST(XocDiaTable, TheBoardLaysTheBetsOnTheGatesAndTheHistoryUnderThem)
{
    XocDiaWorld world;
    // Alternates 4 and 1, giving ten even and ten odd results, so both counts must come to 10.
    std::vector<int> results;
    for (int i = 0; i < 20; ++i)
        results.push_back(i % 2 == 0 ? 4 : 1);
    const xd::Board board{{{0, QStringLiteral("5000-0;0-1;20000-5"), true},
                           {4, QStringLiteral("1000-0;3000-2"), true},
                           {6, QStringLiteral("7000-0"), true}}, // nobody sits there: counted, no flight
                          results};
    XocDiaControler* t = world.open(
        XocDiaWorld::tableData(0, {{0, kMe}, {3, "cai", 1, true}, {4, "bon"}}, XocDiaWorld::kBet, 0, board));
    ASSERT_NE(t, nullptr);
    // Gate 0 adds up 5,000, 1,000 and 7,000 from slots 0, 4 and 6; only the 5,000 of slot 0 is the
    // player's own.
    EXPECT_EQ(t->gateTotal(0), 13000);
    EXPECT_EQ(t->gateOwn(0), 5000);
    EXPECT_EQ(t->gateTotal(1), 0);
    EXPECT_EQ(t->gateTotal(5), 20000);
    // Slot 4 has 3,000 on this gate, which must not be taken for the player's bet.
    EXPECT_EQ(t->gateOwn(2), 0);
    EXPECT_EQ(t->widgets().gateTotals[0]->text(), QStringLiteral("13,000"));
    EXPECT_EQ(t->widgets().gateOwn[0]->text(), QStringLiteral("5,000"));
    // A gate with no money shows an empty label, not "0".
    EXPECT_EQ(t->widgets().gateTotals[1]->text(), QString());
    EXPECT_EQ(t->gateChipCount(0), 3);
    EXPECT_EQ(t->gateChipCount(1), 0);
    EXPECT_EQ(t->gateChipCount(5), 1);
    // Twenty results: nineteen on the strip and the marker; the counts take all twenty.
    ASSERT_EQ(t->widgets().history->children().size(), 20u);
    // The marker takes the last of the strip's twenty places, after the newest result, which is
    // why only nineteen results fit.
    EXPECT_EQ(t->history().strip.back(), rules::kMarker);
    EXPECT_EQ(t->widgets().evenCount->text(), QStringLiteral("Chẵn 10"));
    EXPECT_EQ(t->widgets().oddCount->text(), QStringLiteral("Lẻ 10"));

    // A new match clears the gates and lays what it carries.
    world.pushFrame(xd::startMatchFrame({{{4, QStringLiteral("1000-1"), true}}, {2}}));
    world.step(0.1);
    // The new board replaces the old one instead of adding to it: gate 0 falls from 13,000 to
    // nothing, and the counts go from 10 and 10 to 1 and 0.
    EXPECT_EQ(t->gateTotal(0), 0);
    EXPECT_EQ(t->gateChipCount(0), 0);
    EXPECT_EQ(t->gateTotal(1), 1000);
    EXPECT_EQ(t->gateChipCount(1), 1);
    // One result and the marker after it.
    EXPECT_EQ(t->widgets().history->children().size(), 2u);
    EXPECT_EQ(t->widgets().evenCount->text(), QStringLiteral("Chẵn 1"));
    EXPECT_EQ(t->widgets().oddCount->text(), QStringLiteral("Lẻ 0"));
    EXPECT_TRUE(t->isPlaying());
    // No state frame was pushed, so the state is still the one the table was opened in.
    EXPECT_EQ(t->stateName(), QStringLiteral("bet"));
}

// One state entered from the server, with what the player must see as banker or as an ordinary
// player.
struct StateCase {
    const char* name;
    bool banker;
    int state;
    const char* status;
    bool gatesOpen;
};

// Only a non-banker in the bet state may place bets; the banker sees a waiting text there and his
// gates stay closed.
TEST(XocDiaTable, EachStateShowsItsTextToTheBankerAndToThePlayers)
{
    const StateCase cases[] = {
        {"bet, a player", false, XocDiaWorld::kBet, "Hãy chọn cửa để đặt", true},
        {"bet, the banker", true, XocDiaWorld::kBet, "Chờ người chơi đặt cửa", false},
        {"sellGate, a player", false, XocDiaWorld::kSellGate, "Thời gian cân cửa", false},
        {"sellGate, the banker", true, XocDiaWorld::kSellGate, "Nhà cái bắt đầu cân cửa", false},
        {"shake", false, XocDiaWorld::kShake, "Nhà cái xóc đĩa", false},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        XocDiaWorld world;
        // The flag is given to exactly one of the two players, so the table has a banker in both
        // variants. It opens in buyGate, where no status is shown, so the text checked later can
        // only come from the state pushed below.
        XocDiaControler* t = world.open(XocDiaWorld::tableData(
            0, {{0, kMe, 100000, c.banker}, {1, "mot", 1000, !c.banker}}, XocDiaWorld::kBuyGate));
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(shown(t->widgets().statusPanel));
        world.pushFrame(frames::enterStateFrame(c.state));
        EXPECT_TRUE(shown(t->widgets().statusPanel));
        EXPECT_EQ(t->widgets().status->text(), QString::fromUtf8(c.status));
        EXPECT_EQ(t->gatesOpen(), c.gatesOpen);
        // The chip choice is offered only while the gates take bets.
        EXPECT_EQ(shown(t->widgets().chipToggles[0]), c.gatesOpen);
    }
}

TEST(XocDiaTable, TheCountdownEndsHiddenAndATurnSetDuringTheShakeStartsAfterIt)
{
    XocDiaWorld world;
    XocDiaControler* t = world.open(
        XocDiaWorld::tableData(0, {{0, kMe}, {3, "cai", 1, true}}, XocDiaWorld::kBet));
    ASSERT_NE(t, nullptr);
    engine::Text* seconds = t->widgets().countdown;
    // Slot -2 marks the count-down to the start of a round, not a player's turn; the status text
    // changes with it.
    world.pushFrame(frames::setTurnFrame({-2, 3, 0}));
    EXPECT_EQ(t->widgets().status->text(), QStringLiteral("Nhà cái chuẩn bị xóc"));
    world.step(0.05);
    EXPECT_TRUE(shown(seconds->node()));
    EXPECT_EQ(seconds->text(), QStringLiteral("3"));
    // After 2.25 s in all, 0.75 s is left and the label rounds it up to 1. The next second takes
    // the clock past the end, where the label must be hidden.
    world.step(2.2);
    EXPECT_EQ(seconds->text(), QStringLiteral("1"));
    world.step(1);
    EXPECT_FALSE(shown(seconds->node())); // never left on "1"
    EXPECT_FALSE(t->countdownRunning());

    // The shake: a turn set meanwhile waits for the bowl to come home.
    const QPointF home = t->widgets().bowl->position();
    world.pushFrame(frames::enterStateFrame(XocDiaWorld::kShake));
    EXPECT_TRUE(t->shaking());
    world.pushFrame(frames::setTurnFrame({0, 15, 0}));
    // The length of the turn is stored at once, although the count-down itself is held back until
    // the bowl is home.
    EXPECT_EQ(t->turnTimeout(), 15);
    world.step(1.5);
    EXPECT_GT(t->widgets().bowl->scale().x(), 1.2);
    EXPECT_TRUE(t->shaking());
    EXPECT_FALSE(t->countdownRunning());
    EXPECT_FALSE(shown(seconds->node()));
    // Waits on the condition instead of a fixed time, so the test does not depend on how long the
    // shake lasts.
    ASSERT_TRUE(world.stepUntil([&] { return !t->shaking(); }));
    EXPECT_EQ(t->widgets().bowl->position(), home);
    world.step(0.05);
    EXPECT_TRUE(t->countdownRunning());
    EXPECT_TRUE(shown(seconds->node()));
    // What the shake took is gone from the turn.
    EXPECT_LT(seconds->text().toInt(), 15);
    // The two bounds together show that the turn's clock ran on during the shake: a restart at the
    // full 15 fails the first, and taking off five seconds or more fails the second.
    EXPECT_GT(seconds->text().toInt(), 10);
    world.step(1.1);
    // The size is checked a little later than the position, which must be right as soon as
    // shaking() turns false.
    EXPECT_DOUBLE_EQ(t->widgets().bowl->scale().x(), 1.0);
    // A turn of no seconds stops it.
    world.pushFrame(frames::setTurnFrame({0, 0, 0}));
    EXPECT_FALSE(t->countdownRunning());
    EXPECT_FALSE(shown(seconds->node()));
}

// With only the player left there is nobody to start a round with, so the running count-down must
// stop and the waiting text replace it.
TEST(XocDiaTable, TheSecondToLastPlayerLeavingStopsTheCountdown)
{
    XocDiaWorld world;
    XocDiaControler* t = world.open(
        XocDiaWorld::tableData(0, {{0, kMe}, {3, "cai", 1, true}}, XocDiaWorld::kBet));
    ASSERT_NE(t, nullptr);
    world.pushFrame(frames::setTurnFrame({-2, 10, 0}));
    world.step(0.1);
    ASSERT_TRUE(t->countdownRunning());
    // The second argument makes this a departure; without it the same message seats a player.
    world.pushFrame(XocDiaWorld::slotChange({3, "cai"}, true));
    EXPECT_EQ(t->widgets().status->text(), QStringLiteral("Vui lòng chờ..."));
    EXPECT_FALSE(t->countdownRunning());
    EXPECT_FALSE(shown(t->widgets().countdown->node()));
    EXPECT_EQ(nameAt(*t, 3), QString());
}

TEST(XocDiaTable, ANewBankerTakesTheTopSeatSwappingWithTheOldOne)
{
    XocDiaWorld world;
    // The banker in slot 1 opens at seat 3, which puts slot 3, "ba", at seat 1; "hai" is at his
    // slot's own seat 2.
    XocDiaControler* t = world.open(XocDiaWorld::tableData(
        0, {{0, kMe}, {1, "cai", 500, true}, {2, "hai", 2000}, {3, "ba"}}, XocDiaWorld::kBet));
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(nameAt(*t, 3), QStringLiteral("cai"));
    ASSERT_EQ(nameAt(*t, 2), QStringLiteral("hai"));
    // The swap is worked out from the slots' own seats, not on top of the earlier one. "cai"
    // returns to seat 1, and slot 2 trades with slot 3, so "hai" goes to the top and "ba" to seat
    // 2.
    world.pushFrame(frames::ownerChangedFrame(2));
    EXPECT_EQ(nameAt(*t, 3), QStringLiteral("hai"));
    // The label is checked besides the record, since the seat's view has to be refilled when its
    // occupant changes.
    EXPECT_EQ(seatView(*t, 3).name.get()->text(), QStringLiteral("hai"));
    EXPECT_TRUE(bankerMarkAt(*t, 3));
    EXPECT_EQ(nameAt(*t, 1), QStringLiteral("cai"));
    EXPECT_FALSE(bankerMarkAt(*t, 1));
    EXPECT_EQ(nameAt(*t, 2), QStringLiteral("ba"));
    // Looked up by slot, which stays the same when the seats are rearranged: the old banker's flag
    // must be cleared as well as the new one's set.
    EXPECT_FALSE(t->board().playerInSlot(1)->isOwner);
    EXPECT_TRUE(t->board().playerInSlot(2)->isOwner);

    // The player becomes the banker: he stays at seat 0 with the mark; the old one stays put.
    world.pushFrame(frames::ownerChangedFrame(0));
    EXPECT_TRUE(t->bankerIsMe());
    EXPECT_EQ(nameAt(*t, 0), QString::fromLatin1(kMe));
    EXPECT_TRUE(bankerMarkAt(*t, 0));
    EXPECT_FALSE(bankerMarkAt(*t, 3));
    // With the player as banker nobody is swapped into the top seat, so slot 2 is back at its own
    // seat 2.
    EXPECT_EQ(nameAt(*t, 2), QStringLiteral("hai"));

    // And stops being it: seat 0 loses the mark, the new banker goes to the top.
    world.pushFrame(frames::ownerChangedFrame(3));
    EXPECT_FALSE(bankerMarkAt(*t, 0));
    // Slot 3 belongs at seat 3 anyway, so this change moves only the mark.
    EXPECT_EQ(nameAt(*t, 3), QStringLiteral("ba"));
    EXPECT_TRUE(bankerMarkAt(*t, 3));
}

// Covers banker changes where the usual swap does not apply or the slot was empty beforehand. The
// table opens with no banker at all.
TEST(XocDiaTable, ABankerAlreadyAtTheTopKeepsHisFlagAndAnUnseatedOneIsSeatedFromTheMessage)
{
    XocDiaWorld world;
    XocDiaControler* t = world.open(XocDiaWorld::tableData(0, {{0, kMe}, {3, "ba"}, {5, "nam"}}, XocDiaWorld::kBet));
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(nameAt(*t, 3), QStringLiteral("ba"));
    // Slot 3 sits at the top already: no swap, the mark comes on.
    world.pushFrame(frames::ownerChangedFrame(3));
    EXPECT_EQ(nameAt(*t, 3), QStringLiteral("ba"));
    EXPECT_TRUE(bankerMarkAt(*t, 3));
    EXPECT_TRUE(t->board().playerInSlot(3)->isOwner);
    EXPECT_EQ(nameAt(*t, 5), QStringLiteral("nam"));

    // The banker flag of a seat change for a slot nobody holds seats him, at the top.
    world.pushFrame(XocDiaWorld::slotChange({6, "sau", 777000, true}));
    // Asserted first because the player did not exist before this message; the seat change has to
    // create his record and make him banker in one go.
    ASSERT_NE(t->board().playerInSlot(6), nullptr);
    EXPECT_EQ(nameAt(*t, 3), QStringLiteral("sau"));
    EXPECT_TRUE(bankerMarkAt(*t, 3));
    // Other players' balances are shown in the short form, here 777,000 as 777 K.
    EXPECT_EQ(seatView(*t, 3).balance.get()->text(), QStringLiteral("777 K"));
    EXPECT_FALSE(t->board().playerInSlot(3)->isOwner);
    // "ba" gives up the top seat and gets seat 6, the place the new banker's slot would have had.
    EXPECT_EQ(nameAt(*t, 6), QStringLiteral("ba"));

    // A banker change to a slot nobody holds moves no player.
    world.pushFrame(frames::ownerChangedFrame(4));
    // The owner's slot is recorded even though it is empty. The four seated players stay, and no
    // seat may keep an outdated mark.
    EXPECT_EQ(t->board().ownerSlot(), 4);
    EXPECT_EQ(t->board().playerCount(), 4);
    for (int seat = 0; seat < XocDiaControler::kSeats; ++seat)
        EXPECT_FALSE(bankerMarkAt(*t, seat)) << "seat " << seat;
}

// The first argument of the kick frame decides the outcome: with -1 the table stays open, with 2
// the player is taken back to the table list.
TEST(XocDiaTable, AKickMessageKeepsThePlayerAndAKickDuringAMatchSendsHimAway)
{
    XocDiaWorld world;
    XocDiaControler* t = world.open(XocDiaWorld::tableData(0, {{0, kMe}, {3, "cai", 1, true}}, XocDiaWorld::kBet));
    ASSERT_NE(t, nullptr);
    world.pushFrame(xd::startMatchFrame({}));
    ASSERT_TRUE(t->isPlaying());
    world.pushFrame(frames::kickPlayerFrame(-1, QStringLiteral("Bàn sắp đóng.")));
    EXPECT_EQ(world.shownScene(), QStringLiteral("XocDia"));
    world.server().push(frames::kickPlayerFrame(2, QStringLiteral("Bạn bị mời ra khỏi bàn.")));
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableList"; }));
    // The screen name differs from the plain "XocDia" left by an ordinary leave, so the two ways
    // out can be told apart afterwards.
    EXPECT_EQ(services::AppState::instance().currentScreen, QStringLiteral("XocDiaK"));
    // The reason outlives the table in AppState, where it is still pending once the table list is
    // shown.
    EXPECT_EQ(services::AppState::instance().pendingKickMessage, QStringLiteral("Bạn bị mời ra khỏi bàn."));
    // The server has already removed the player, so the client must not ask to leave as well.
    EXPECT_TRUE(world.sentFields("ENTER_PARENT_PLACE").empty());
}

TEST(XocDiaTable, TooFewChipsLeaveAtTheNextStartCountdown)
{
    XocDiaWorld world;
    XocDiaControler* t = world.open(XocDiaWorld::tableData(0, {{0, kMe}, {3, "cai", 1, true}}, XocDiaWorld::kBet));
    ASSERT_NE(t, nullptr);
    world.pushFrame(xd::startMatchFrame({}));
    // Coming during a match, this only registers the leave; the request itself waits for a start
    // count-down.
    world.shell().notEnoughChip(QStringLiteral("Bạn không đủ Gold"));
    EXPECT_TRUE(t->regQuit());
    // A count-down of no seconds changes nothing.
    world.pushFrame(frames::setTurnFrame({-2, 0, 0}));
    // Gives a request sent by mistake the time to arrive; without it the check for none could pass
    // too early.
    world.settle();
    EXPECT_TRUE(world.sentFields("ENTER_PARENT_PLACE").empty());
    world.pushFrame(frames::setTurnFrame({-2, 10, 0}));
    EXPECT_TRUE(world.sentWithoutTime("ENTER_PARENT_PLACE"));
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableList"; }));
    EXPECT_EQ(services::AppState::instance().currentScreen, QStringLiteral("XocDia"));
    // A leave that succeeds resets both modes to 0; the refused leave further down must keep them.
    EXPECT_EQ(services::AppState::instance().clientMode, 0);
    EXPECT_EQ(services::AppState::instance().requestedClientMode, 0);
}

// Each showNoti call toggles the registration while a match is running. Three calls register,
// cancel and register again, so the leave is pending when the match ends.
TEST(XocDiaTable, ARegisteredLeaveWaitsForTheMatchToEnd)
{
    XocDiaWorld world;
    XocDiaControler* t = world.open(XocDiaWorld::tableData(0, {{0, kMe}, {3, "cai", 1, true}}, XocDiaWorld::kBet));
    ASSERT_NE(t, nullptr);
    world.pushFrame(xd::startMatchFrame({}));
    t->showNoti();
    EXPECT_EQ(t->widgets().leaveNoticeText->text(), QStringLiteral("Bạn đã đăng ký rời bàn."));
    t->showNoti();
    EXPECT_EQ(t->widgets().leaveNoticeText->text(), QStringLiteral("Bạn đã hủy đăng ký rời bàn."));
    t->showNoti();
    world.settle();
    // Still nothing sent although the leave is registered: the match is on, and GAMEOVER is what
    // releases the request.
    EXPECT_TRUE(world.sentFields("ENTER_PARENT_PLACE").empty());
    world.pushFields("GAMEOVER", {});
    EXPECT_TRUE(world.sentWithoutTime("ENTER_PARENT_PLACE"));
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableList"; }));
}

TEST(XocDiaTable, ARefusedLeaveKeepsTheTableFollowingTheServer)
{
    XocDiaWorld world;
    // The last argument is the text the scripted server refuses the leave with. No match is
    // started here, so showNoti sends its request at once instead of registering it.
    XocDiaControler* t = world.open(XocDiaWorld::tableData(0, {{0, kMe}, {3, "cai", 1, true}}, XocDiaWorld::kBuyGate),
                                    QStringLiteral("1000"), QStringLiteral("Không thể rời bàn lúc này"));
    ASSERT_NE(t, nullptr);
    // Set to 1 because a successful leave writes 0 to both; starting from 0, a wrong reset would
    // go unnoticed.
    services::AppState::instance().clientMode = 1;
    services::AppState::instance().requestedClientMode = 1;
    t->showNoti();
    EXPECT_TRUE(world.sentWithoutTime("ENTER_PARENT_PLACE"));
    // Time for the refusal to come back and for a wrong change of scene to happen.
    world.step(0.5);
    EXPECT_EQ(world.shownScene(), QStringLiteral("XocDia"));
    // Nor are the modes changed.
    EXPECT_EQ(services::AppState::instance().clientMode, 1);
    EXPECT_EQ(services::AppState::instance().requestedClientMode, 1);
    // Its handlers stay: a new state is shown, the bowl still shakes.
    world.pushFrame(frames::enterStateFrame(XocDiaWorld::kShake));
    EXPECT_EQ(t->stateName(), QStringLiteral("shake"));
    EXPECT_TRUE(t->shaking());
    world.step(0.5);
    // The state name alone would not show that the animation still runs; the bowl must really be
    // growing.
    EXPECT_GT(t->widgets().bowl->scale().x(), 1.05);
}

// The bar below the table takes a new balance at once, while the seat's label counts up to it.
// What must hold is that a count in progress never writes over a later balance.
TEST(XocDiaTable, TheOwnBalanceCountsUpAndANewerBalanceIsNeverOverwritten)
{
    XocDiaWorld world;
    XocDiaControler* t = world.open(
        XocDiaWorld::tableData(0, {{0, kMe, 100000}, {3, "cai", 2000000, true}}, XocDiaWorld::kBet));
    ASSERT_NE(t, nullptr);
    // The label is the same object throughout, so the pointer stays good for the checks after each
    // change.
    engine::Text* own = seatView(*t, 0).balance.get();
    t->balanceChanged(0, 101000, 5);
    EXPECT_EQ(t->widgets().myBalance->text(), QStringLiteral("101,000"));
    world.step(0.05);
    // The first step is 50, a twentieth of the rise of 1,000. The label is enlarged to 1.2 while
    // it counts.
    EXPECT_EQ(own->text(), QStringLiteral("100,050"));
    EXPECT_DOUBLE_EQ(own->node()->scale().x(), 1.2);
    world.step(0.5);
    // The separators are removed so that the text can be read as a number. Both bounds are strict:
    // the count has moved on but has not finished, so the fall below interrupts it.
    const int counted = QString(own->text()).remove(QLatin1Char(',')).toInt();
    EXPECT_GT(counted, 100050);
    EXPECT_LT(counted, 101000);
    // A fall before the count ends: shown at once, and it stays.
    t->balanceChanged(0, 90000, 5);
    EXPECT_EQ(own->text(), QStringLiteral("90,000"));
    // Long enough for the abandoned count to have reached 101,000, had it not been stopped.
    world.step(3);
    EXPECT_EQ(own->text(), QStringLiteral("90,000"));
    EXPECT_DOUBLE_EQ(own->node()->scale().x(), 1.0);
    EXPECT_EQ(t->widgets().myBalance->text(), QStringLiteral("90,000"));

    // A small rise counts by ones to the exact balance.
    t->balanceChanged(-1, 90003, 5);
    world.step(0.05);
    // A twentieth of 3 is less than one, so the step is held at 1; otherwise so small a rise would
    // never advance.
    EXPECT_EQ(own->text(), QStringLiteral("90,001"));
    world.step(1);
    EXPECT_EQ(own->text(), QStringLiteral("90,003"));

    // Another seat: the short form at once, its size back after two seconds.
    engine::Text* banker = seatView(*t, 3).balance.get();
    t->balanceChanged(3, 1500000, 0);
    // The short form rounds to whole units, so 1,500,000 reads as 2 M. The label shrinks to 0.8
    // because the balance fell from 2,000,000, where a rise enlarges it.
    EXPECT_EQ(banker->text(), QStringLiteral("2 M"));
    EXPECT_DOUBLE_EQ(banker->node()->scale().x(), 0.8);
    world.step(2.1);
    EXPECT_DOUBLE_EQ(banker->node()->scale().x(), 1.0);
    // A slot nobody holds changes no seat.
    t->balanceChanged(5, 1, 0);
    // The balance for the empty slot 5 must not create a player: still the two who were seated.
    EXPECT_EQ(t->board().playerCount(), 2);
}

} // namespace
} // namespace games::xocdia::test
