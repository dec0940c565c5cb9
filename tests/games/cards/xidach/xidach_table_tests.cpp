// The Xì dách table against a scripted server: the seats round the own slot, the bet panel and
// who is offered it, the cards going where their slot sits, points, the two clock modes, the
// chip moves of a settlement, the results, the clear and the ways out (a kick, a registered leave).
#include "tests/games/cards/xidach/xidach_table_world.h"

#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "core/services/sound_manager.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "games/cards/xidach/xidach_controller.h"
#include "tests/games/cards/common/card_text.h"
#include "tests/support/node_checks.h"
#include "tests/support/wire_fields.h"
#include "tools/demo_server/table/table_frames.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

namespace games::cards::xidach::test {
namespace {

using testsupport::shown;

namespace wire = testsupport::wire;
namespace frames = demo::frames;
namespace xd = demo::xidach;
using testsupport::cards;

const char* const kMe = XiDachWorld::kMe;
constexpr int kBet = XiDachWorld::kBetState;
constexpr int kPrepare = XiDachWorld::kPrepareState;

QByteArray attr(int slot, const QByteArray& icon, const QByteArray& content = {})
{
    return frames::playerAttrFrame({slot, icon, content, 0});
}

// Waits for the client's frames of a command to reach the server, without letting any table
// time pass.
bool sentWithoutDelay(XiDachWorld& world, const char* command)
{
    // Holding the table's clock still is what gives the check its meaning: a command sent from a
    // delayed table timer would not go out here, so a true result proves the press or frame itself
    // sent it.
    return world.sentWithoutTime(command, 1, 3000);
}

// Takes a seat, not a slot: seat 0 is the bottom one, which belongs to the own player when there
// is one. Turn a slot into a seat first, by board().seatOf or by hand.
const table::SeatView& seatView(const XiDachController& t, int seat)
{
    return t.widgets().seats[std::size_t(seat)];
}

// The seat is (slot - own slot + 6) % 6: with the own slot 3, slot 3 goes to 0, slot 4 to 1 and
// slot 1 wraps round to (1 - 3 + 6) % 6 = 4. The players are listed out of slot order, so a table
// that seated them by their place in the list would fail.
TEST(XiDachTable, TheSeatsTurnRoundTheOwnSlotAndTheTitleCarriesTheBet)
{
    XiDachWorld world;
    const std::vector<Player> players{{3, kMe}, {4, "bo"}, {1, "an", 900000, true}};
    XiDachController* t = world.open(XiDachWorld::tableData(3, false, players, {}, 0), QStringLiteral("25000"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->board().seatOf(3), 0);
    EXPECT_EQ(t->board().seatOf(4), 1);
    EXPECT_EQ(t->board().seatOf(1), 4);
    EXPECT_EQ(seatView(*t, 1).name.get()->text(), QStringLiteral("bo"));
    EXPECT_TRUE(shown(seatView(*t, 4).ownerMark.get()));
    EXPECT_FALSE(shown(seatView(*t, 0).ownerMark.get()));
    EXPECT_EQ(t->widgets().title->text(), QStringLiteral("XÌ DÁCH - 25,000 GOLD"));
    // The own seat's balance in full, another's short.
    EXPECT_EQ(seatView(*t, 0).balance.get()->text(), QStringLiteral(" 100,000"));
    EXPECT_EQ(seatView(*t, 4).balance.get()->text(), QStringLiteral(" 900 K"));
}

// One situation in which the bet may or may not be offered. mySlot is -1 for a watcher, and bet is
// kept as text because the table is opened with a bet level as text, which can also be a negative
// code for an amount not known yet.
struct OfferCase {
    const char* name;
    int mySlot;
    int owner;
    const char* bet;
    std::int64_t balance;
    bool offered;
};

// The first case meets every condition and each later one breaks a single condition, so a failure
// names the rule that was lost. The last case has 99 chips against a step of 100: 99 / 100 gives
// no whole step, so there is nothing to bet.
TEST(XiDachTable, OnlyASeatedPlayerWhoIsNotTheDealerIsOfferedTheBet)
{
    const OfferCase cases[] = {
        {"a seated player", 2, 0, "100", 100000, true},
        {"the dealer", 0, 0, "100", 100000, false},
        {"a watcher", -1, 0, "100", 100000, false},
        {"an unresolved bet level", 2, 0, "-2", 100000, false},
        {"a bet of nothing", 2, 0, "0", 100000, false},
        {"a balance below one step", 2, 0, "100", 99, false},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.name);
        XiDachWorld world;
        std::vector<Player> players{{0, "an", 100000, c.owner == 0}, {1, "binh"}};
        if (c.mySlot >= 0)
            players.push_back({c.mySlot, kMe, c.balance, c.owner == c.mySlot});
        XiDachController* t = world.open(XiDachWorld::tableData(c.mySlot, true, players, {-1, 10, 0}, kBet),
                                         QString::fromLatin1(c.bet));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(shown(t->widgets().betPanel), c.offered);
        EXPECT_EQ(shown(t->widgets().stateButtons[2]), c.offered);
        // The button itself does nothing where no bet is offered.
        t->stateBtnAct(QStringLiteral("bet"));
        // Only an offered bet is waited for; waiting for one that must not come would just run
        // into the time limit. The settle below then gives a stray frame the chance to arrive
        // before the count, so zero means that none was sent and not that it was late.
        if (c.offered) {
            EXPECT_TRUE(sentWithoutDelay(world, "BET"));
        }
        world.settle();
        EXPECT_EQ(world.sentFields("BET").size(), c.offered ? 1u : 0u);
    }
}

// The table opens with "-1" in place of an amount and can offer nothing until the list of amounts
// arrives. Among 100, 500 and 1,000 it then stands for 500, the second entry, and the title, the
// panel and the step count all have to follow from that one reply without the table being opened
// again.
TEST(XiDachTable, ABetNamedByItsLevelIsOfferedOnceTheLevelIsKnown)
{
    XiDachWorld world;
    const std::vector<Player> players{{0, "an", 100000, true}, {2, kMe, 100000}};
    XiDachController* t = world.open(XiDachWorld::tableData(2, true, players, {-1, 10, 0}, kBet), QStringLiteral("-1"));
    ASSERT_NE(t, nullptr);
    world.step(0.1);
    EXPECT_FALSE(shown(t->widgets().betPanel));
    EXPECT_EQ(t->maxBetSteps(), 0);
    world.pushFrame(testsupport::ShellTestWorld::reply("LIST_BET_AMT", [](protocol::OutPacket& p) {
        // The count byte comes before the amounts and has to match how many are written below it.
        p.WriteByte(3);
        for (int amount : {100, 500, 1000})
            p.WriteInt(amount);
    }));
    world.step(0.1);
    EXPECT_EQ(t->widgets().title->text(), QStringLiteral("XÌ DÁCH - 500 GOLD"));
    EXPECT_TRUE(shown(t->widgets().betPanel));
    // The balance of 100,000 would pay for 200 steps of 500, so the 50 expected here is a limit on
    // the steps themselves. The slider test below covers the other limit, where the balance is the
    // smaller one.
    EXPECT_EQ(t->maxBetSteps(), 50);
    EXPECT_EQ(t->widgets().betAmount->text(), QStringLiteral("500"));
    // Once the bet has gone out and been taken, it is not offered again.
    t->stateBtnAct(QStringLiteral("bet"));
    // The bet must have reached the server before the reply is pushed, so that the reply answers a
    // request that is really pending. hasBet is then expected from the acceptance, not from the
    // press.
    EXPECT_TRUE(sentWithoutDelay(world, "BET"));
    world.pushFrame(testsupport::ShellTestWorld::reply("BET"));
    world.step(0.2);
    EXPECT_TRUE(t->hasBet());
    EXPECT_FALSE(shown(t->widgets().betPanel));
    EXPECT_FALSE(shown(t->widgets().stateButtons[2]));
}

// Pressing the button hides the panel while the answer is pending, and the refusal has to bring it
// back. If the press alone counted as a bet, a refused player would sit out the round with no way
// to try again.
TEST(XiDachTable, ARefusedBetIsOfferedAgain)
{
    XiDachWorld world;
    const std::vector<Player> players{{0, "an", 100000, true}, {2, kMe, 100000}};
    XiDachController* t = world.open(XiDachWorld::tableData(2, true, players, {-1, 10, 0}, kBet));
    ASSERT_NE(t, nullptr);
    t->stateBtnAct(QStringLiteral("bet"));
    EXPECT_TRUE(sentWithoutDelay(world, "BET"));
    world.step(0.1);
    EXPECT_FALSE(shown(t->widgets().betPanel));
    // Status 1 marks the reply as a refusal, and the text after it is the server's message to the
    // player.
    world.pushFrame(testsupport::replyWithStatus(testsupport::ShellTestWorld::codeOf("BET"), 1,
                                                 wire::str(QStringLiteral("Mức cược không hợp lệ."))));
    world.step(0.1);
    EXPECT_FALSE(t->hasBet());
    EXPECT_TRUE(shown(t->widgets().betPanel));
    EXPECT_TRUE(shown(t->widgets().stateButtons[2]));
}

// The slider counts steps of the table's bet, here 100, and not chips. A balance of 3,000 gives
// 3,000 / 100 = 30 steps. The test walks from 1 to 3 with two presses, jumps to the top, goes one
// back to 29 and bets that.
TEST(XiDachTable, TheSliderCountsStepsOfTheBetWithinTheBalance)
{
    XiDachWorld world;
    const std::vector<Player> players{{0, "an", 100000, true}, {2, kMe, 3000}};
    XiDachController* t = world.open(XiDachWorld::tableData(2, true, players, {-1, 10, 0}, kBet));
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(shown(t->widgets().betPanel));
    EXPECT_EQ(t->betPanel().maxSteps(), 30); // 3,000 chips of 100, not 3,000 steps
    EXPECT_EQ(t->betPanel().steps(), 1);
    EXPECT_EQ(t->widgets().betAmount->text(), QStringLiteral("100"));
    t->sliderChaned2(QStringLiteral("cong"));
    t->sliderChaned2(QStringLiteral("cong"));
    EXPECT_EQ(t->betPanel().steps(), 3);
    EXPECT_EQ(t->widgets().betAmount->text(), QStringLiteral("300"));
    // Far past the end on purpose: the value must stop at 30, the last step the balance can pay,
    // and the amount must follow it to 3,000.
    t->widgets().slider->setValue(99);
    EXPECT_EQ(t->betPanel().steps(), 30);
    EXPECT_EQ(t->widgets().betAmount->text(), QStringLiteral("3,000"));
    t->sliderChaned2(QStringLiteral("tru"));
    t->stateBtnAct(QStringLiteral("bet"));
    EXPECT_TRUE(sentWithoutDelay(world, "BET"));
    const auto sent = world.sentFields("BET");
    ASSERT_EQ(sent.size(), 1u);
    // The wire carries the step count as a 16-bit number, so 29 goes out and not 2,900. The server
    // has to multiply by the table's bet itself.
    EXPECT_EQ(sent[0], wire::int16(29));
    EXPECT_EQ(t->lastBetSteps(), 29);
    EXPECT_FALSE(shown(t->widgets().betPanel));
    EXPECT_FALSE(shown(t->widgets().stateButtons[2]));
}

// With the own slot 2, slot 0 sits at seat (0 - 2 + 6) % 6 = 4 and slot 3 at seat 1. The own cards
// go to the own hand and not to a seat's row, which is why seat 0 counts no cards below although
// two were dealt to the player.
TEST(XiDachTable, CardsGoWhereTheirSlotSitsAndTheDealersToTheDealersSeat)
{
    XiDachWorld world;
    // Seated at slot 2; the dealer at slot 0 shows at seat 4.
    const std::vector<Player> players{{0, "an", 100000, true}, {2, kMe}, {3, "chi"}};
    XiDachController* t = world.open(XiDachWorld::tableData(2, true, players, {}, kPrepare));
    ASSERT_NE(t, nullptr);
    world.pushFrame(xd::dealFrame(2, cards("KS 5D")));
    world.pushFrame(xd::dealFrame(0, {52, 52}));
    world.pushFrame(xd::dealFrame(3, {52, 52}));
    // A slot nobody holds, and one outside the table: their cards land nowhere.
    world.pushFrame(xd::takeCardFrame(5, 7));
    world.pushFrame(xd::dealFrame(9, {1, 2}));
    // Gives the dealt cards time to land; the checks after it also ask that no card is still
    // flying and that the effects are gone.
    world.step(1);
    EXPECT_EQ(t->myCards(), cards("KS 5D"));
    EXPECT_EQ(t->myCardCount(), 2);
    EXPECT_EQ(t->seatCardCount(4), 2);
    EXPECT_EQ(t->seatCardCount(1), 2);
    for (int seat : {0, 2, 3, 5})
        EXPECT_EQ(t->seatCardCount(seat), 0) << seat;
    EXPECT_FALSE(t->cardsFlying());
    EXPECT_FALSE(shown(t->widgets().effects));
    // The dealer's hand turned up replaces its backs at its own seat.
    world.pushFrame(xd::showHandFrame({0, cards("AS KD"), "point10", "21", {}}));
    world.step(1);
    EXPECT_EQ(t->seatCardCount(4), 2);
    EXPECT_EQ(t->myCardCount(), 2);
    EXPECT_EQ(t->points().textAt(4), QStringLiteral(" Xì lát "));
    // Another seat's best hand is no banner of ours.
    EXPECT_FALSE(t->points().bannerShown());
}

// A watcher has the own slot -1, so nothing is turned: slot n is shown at seat n. Slot 0 then
// falls on the bottom seat, where a seated player's own hand would lie, and its cards must go to
// that seat's row while the own hand stays empty.
TEST(XiDachTable, AWatcherSeesEverySlotAtItsOwnSeatAndNothingInTheOwnHand)
{
    XiDachWorld world;
    const std::vector<Player> players{{0, "an", 100000, true}, {2, "binh"}};
    XiDachController* t = world.open(XiDachWorld::tableData(-1, true, players, {-1, 10, 0}, kBet,
                                                            {{{0, {52, 52}, {}, {}, {}}, {2, {52, 52}, {}, {}, {}}}, {{2, 500}}}));
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(shown(t->widgets().betPanel));
    EXPECT_EQ(t->seatCardCount(0), 2);
    EXPECT_EQ(t->seatCardCount(2), 2);
    EXPECT_EQ(t->myCardCount(), 0);
    EXPECT_EQ(t->stacks().amountAt(2), 500);
    // A watcher's bottom seat has no clock of its own.
    EXPECT_FALSE(t->clocks().showing(0));
    EXPECT_TRUE(t->clocks().showing(2));
    // "MOVE" and "SHOW_PLAYER_CARD" for slot 0 stay at seat 0, never in an own hand.
    world.pushFrame(xd::showHandFrame({0, cards("AS AD"), "point20", "21", {}}));
    world.step(1);
    EXPECT_EQ(t->myCardCount(), 0);
    EXPECT_EQ(t->seatCardCount(0), 2);
    // The own balance pushed to a watcher lands on no seat.
    const QString before = seatView(*t, 0).balance.get()->text();
    // -1 is also the watcher's own slot, so the pushed balance seems to match "me". It must not be
    // taken for seat 0, which here belongs to another player.
    t->balanceChanged(-1, 777, 0);
    EXPECT_EQ(seatView(*t, 0).balance.get()->text(), before);
}

// The key picks the wording and the number is put into it as sent. The cases run one after another
// on the same table, so each has to replace the label of the one before: the unknown "point99"
// follows "point20" and must hide the box instead of leaving the old text up.
TEST(XiDachTable, PointsAndTheDoneMark)
{
    XiDachWorld world;
    const std::vector<Player> players{{0, "an", 100000, true}, {1, kMe}};
    XiDachController* t = world.open(XiDachWorld::tableData(1, true, players, {}, kPrepare));
    ASSERT_NE(t, nullptr);
    struct Case {
        const char* key;
        const char* number;
        const char* text; // empty: the box hidden
    };
    const Case cases[] = {
        {"point0", "18", "Đủ - 18 điểm"},      {"point-1", "21", "Đủ - 21 điểm"}, {"point-2", "23", "Quắc - 23 điểm"},
        {"point-3", "12", "Non - 12 điểm"},    {"point5", "19", "Ngũ linh - 19 điểm"},
        {"point10", "21", " Xì lát "},         {"point20", "21", " Xì bàng "},   {"point99", "5", ""},
        {"point0", "1234567", "Đủ - 123 điểm"}, // a few digits at most
    };
    for (const Case& c : cases) {
        // No time is stepped between the frame and the checks, so the label has to change while
        // the frame is handled.
        world.pushFrame(attr(1, c.key, c.number));
        EXPECT_EQ(t->points().shown(0), *c.text != 0) << c.key;
        if (*c.text) {
            EXPECT_EQ(t->points().textAt(0), QString::fromUtf8(c.text)) << c.key;
        }
    }
    // The own hand's best result also drops a banner over the table, and it has to take itself
    // away within 2.2 seconds.
    world.pushFrame(attr(1, "point20", "21"));
    EXPECT_TRUE(t->points().bannerShown());
    world.step(2.2);
    EXPECT_FALSE(t->points().bannerShown());
    // The own slot is 1, so the dealer's slot 0 shows at seat (0 - 1 + 6) % 6 = 5.
    world.pushFrame(attr(0, "done"));
    EXPECT_EQ(seatView(*t, 5).grade.get()->text(), QStringLiteral("XONG"));
    EXPECT_TRUE(shown(seatView(*t, 5).grade.get()->node()));
    // A bet whose amount is no number is dropped.
    world.pushFrame(attr(0, "bet", "12x"));
    EXPECT_EQ(t->stacks().amountAt(5), 0);
}

// Where a node's box lands on the reference screen, y down.
QRectF screenBoxOf(const engine::Node* node)
{
    const QRectF r = node->rect();
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const QPointF& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        const QPointF w = node->localToWorld(corner);
        const double y = engine::Engine::kReferenceHeight - w.y();
        left = std::min(left, w.x());
        right = std::max(right, w.x());
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The mark drops in several times its final size, so a seat near an edge could push it off the
// screen for part of the fall. The test follows the box frame by frame and then checks that it
// ends at its normal size with its text unchanged. The own slot is 0, so slots and seats have the
// same numbers here.
TEST(XiDachTable, TheHugeDoneMarkStaysOnTheScreenAtItsSeat)
{
    XiDachWorld world;
    std::vector<Player> players;
    for (int slot = 0; slot < XiDachController::kSeats; ++slot)
        players.push_back({slot, slot == 0 ? kMe : "ban", 100000, slot == 3});
    XiDachController* t = world.open(XiDachWorld::tableData(0, true, players, {-1, 20, 0}, kPrepare));
    ASSERT_NE(t, nullptr);
    const QRectF screen(QPointF(0, 0), engine::Engine::referenceSize());
    for (int slot = 0; slot < XiDachController::kSeats; ++slot)
        world.pushFrame(attr(slot, "done"));
    for (int seat = 0; seat < XiDachController::kSeats; ++seat) {
        const engine::Node* grade = seatView(*t, seat).grade.get()->node();
        ASSERT_TRUE(shown(grade)) << seat;
        // The mark must hang under the same parent as the seat's avatar, so that it is placed
        // relative to its own seat.
        EXPECT_EQ(grade->parent(), seatView(*t, seat).avatar.get()->node()->parent()) << seat;
        // Still large as it drops in, and whole on the screen.
        EXPECT_GT(grade->scale().x(), 2.5) << seat;
    }
    // Holds, for each seat, the first frame in which its mark left the screen, or -1 if it never
    // did. Keeping just the first one gives a single failure per seat that says when it went
    // wrong, instead of one for each frame.
    std::array<int, XiDachController::kSeats> firstOff;
    firstOff.fill(-1);
    // 70 frames of 1/60 second cover about 1.17 seconds, enough for the drop to end at scale 1.
    // The box is measured before the step, so frame 0 is the mark at its largest.
    for (int frame = 0; frame < 70; ++frame) {
        for (int seat = 0; seat < XiDachController::kSeats; ++seat) {
            const QRectF box = screenBoxOf(seatView(*t, seat).grade.get()->node());
            // One unit of slack on each side lets rounding at the edge pass.
            if (firstOff[std::size_t(seat)] < 0 && !screen.adjusted(-1, -1, 1, 1).contains(box))
                firstOff[std::size_t(seat)] = frame;
        }
        world.step(1.0 / 60);
    }
    for (int seat = 0; seat < XiDachController::kSeats; ++seat)
        EXPECT_EQ(firstOff[std::size_t(seat)], -1) << "seat " << seat << " runs off the screen from this frame";
    for (int seat = 0; seat < XiDachController::kSeats; ++seat) {
        EXPECT_DOUBLE_EQ(seatView(*t, seat).grade.get()->node()->scale().x(), 1) << seat;
        EXPECT_EQ(seatView(*t, seat).grade.get()->text(), QStringLiteral("XONG"));
    }
}

// The hand grows from two cards to five, and the box has to keep its place over it at each length.
// The empty string stands for the dealt hand, checked before any card is taken. The added cards
// keep the total low, 5, 9, 11 and 14, so the hand never goes past 21 on the way.
TEST(XiDachTable, TheOwnPointsSitJustAboveTheOwnCards)
{
    XiDachWorld world;
    const std::vector<Player> players{{0, "an", 100000, true}, {1, kMe}};
    XiDachController* t = world.open(XiDachWorld::tableData(1, true, players, {-1, 20, 0}, kPrepare,
                                                            {{{1, cards("2S 3D"), "point-3", "5", {}}}, {{1, 100}}}));
    ASSERT_NE(t, nullptr);
    for (const char* card : {"", "4C", "2H", "3H"}) {
        SCOPED_TRACE(card);
        if (*card) {
            world.pushFrame(xd::takeCardFrame(1, cards(card).front()));
            // The new card has to land before the hand is measured, or its box would be taken
            // somewhere along the flight.
            world.step(1);
        }
        ASSERT_TRUE(t->points().shown(0));
        QRectF hand;
        // The hand's box is the union of its card boxes, not the row node's own rectangle, so it
        // follows the cards that are really there.
        for (const auto& c : t->widgets().myRow->children())
            hand = hand.isNull() ? screenBoxOf(c.get()) : hand.united(screenBoxOf(c.get()));
        ASSERT_FALSE(hand.isNull());
        const QRectF box = screenBoxOf(t->widgets().pointBoxes[0]);
        // Over the first card, a little above the hand.
        EXPECT_NEAR(box.left(), hand.left(), 20);
        // Screen y runs down, so a bottom edge that is smaller than the hand's top lies above it.
        // Together with the next check the gap has to be between 0 and 24.
        EXPECT_LE(box.bottom(), hand.top());
        EXPECT_LE(hand.top() - box.bottom(), 24);
        EXPECT_LT(box.right(), hand.left() + 400); // a box's width, not across the table
    }
}

// A turn frame holds whose turn it is, its length and the seconds already gone. -1 means the
// players together: each seated player has a clock and the dealer has none. A slot number means
// the dealer's turn, with one clock at the dealer's seat. The own slot is 0, so slots and seats
// agree.
TEST(XiDachTable, TheClocksRunForThePlayersTogetherThenForTheDealerAlone)
{
    XiDachWorld world;
    // The owner at slot 2; players at slots 0 and 4; seated at 0.
    const std::vector<Player> players{{0, kMe}, {2, "an", 100000, true}, {4, "binh"}};
    XiDachController* t = world.open(XiDachWorld::tableData(0, true, players, {}, kPrepare,
                                                            {{{0, cards("KS 5D"), {}, {}, {}}}, {{0, 100}}}));
    ASSERT_NE(t, nullptr);
    world.pushFrame(frames::setTurnFrame({-1, 20, 0}));
    EXPECT_EQ(t->clocks().mode(), table::SeatClocks::Mode::Players);
    EXPECT_TRUE(t->clocks().showing(0));
    EXPECT_TRUE(t->clocks().showing(4));
    EXPECT_FALSE(t->clocks().showing(2));
    world.step(5);
    // 5 of 20 seconds are gone, which leaves 15 / 20 = 0.75 of the ring.
    EXPECT_NEAR(t->clocks().fill(), 0.75, 0.02);
    // The player's buttons are up in the players' turn.
    EXPECT_TRUE(shown(t->widgets().stateButtons[0]));
    // The frame names slot 4, yet the clock must show at seat 2, where the dealer sits: the number
    // just says that it is no longer the players' turn. With 5 of 15 seconds gone the ring starts
    // at 10 / 15, two thirds, and not full.
    world.pushFrame(frames::setTurnFrame({4, 15, 5}));
    EXPECT_EQ(t->clocks().mode(), table::SeatClocks::Mode::Seat);
    EXPECT_EQ(t->clocks().seat(), 2);
    EXPECT_NEAR(t->clocks().fill(), 2.0 / 3, 0.01);
    EXPECT_TRUE(t->clocks().showing(2));
    EXPECT_FALSE(t->clocks().showing(0));
    EXPECT_FALSE(shown(t->widgets().stateButtons[0])); // the dealer's turn, not ours
    // A turn of no length stops every clock. It must not be read as a new turn for the players,
    // although it carries their -1, nor lead to a division by the zero length.
    world.pushFrame(frames::setTurnFrame({-1, 0, 0}));
    for (int seat = 0; seat < XiDachController::kSeats; ++seat)
        EXPECT_FALSE(t->clocks().showing(seat)) << seat;
}

// Three things hide the buttons in turn: a hit waiting for its reply, then a hand that is over.
// The second needs no word from the server: K and 5 make 15, the nine brings 24, and the table
// itself sees that this passes 21.
TEST(XiDachTable, HitAndStayHideOnceTheHandIsDone)
{
    XiDachWorld world;
    const std::vector<Player> players{{0, "an", 100000, true}, {1, kMe}};
    XiDachController* t = world.open(XiDachWorld::tableData(1, true, players, {-1, 20, 0}, kPrepare,
                                                            {{{1, cards("KS 5D"), "point-3", "15", {}}}, {{1, 100}}}));
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(shown(t->widgets().stateButtons[0]));
    ASSERT_TRUE(shown(t->widgets().stateButtons[1]));
    t->stateBtnAct(QStringLiteral("hit"));
    EXPECT_TRUE(sentWithoutDelay(world, "HIT"));
    EXPECT_EQ(world.sentFields("HIT").size(), 1u);
    // Hidden while the hit waits for its reply; back once it is accepted.
    EXPECT_FALSE(shown(t->widgets().stateButtons[0]));
    // No time is stepped after the reply, so the buttons must return while it is handled.
    world.pushFrame(testsupport::ShellTestWorld::reply("HIT"));
    EXPECT_TRUE(shown(t->widgets().stateButtons[0]));
    // The card taken passes 21: the hand is over by itself.
    world.pushFrame(xd::takeCardFrame(1, cards("9C").front()));
    EXPECT_TRUE(t->myHandDone());
    EXPECT_FALSE(shown(t->widgets().stateButtons[0]));
    EXPECT_FALSE(shown(t->widgets().stateButtons[1]));
    // Calls the action directly, as a press just before the button vanished would. The rule has to
    // hold in the action too and not only in what is shown, so after settling no "STAY" may have
    // gone out.
    t->stateBtnAct(QStringLiteral("stay"));
    world.settle();
    EXPECT_TRUE(world.sentFields("STAY").empty());
}

// The same hand is given no buttons in the players' turn (-1) and gets them when the turn names a
// slot. The dealer needs no bet for this, so the board lists none. The "done" mark for the own
// slot then ends the hand, although its turn still has time left.
TEST(XiDachTable, TheDealerActsOnlyInTheDealersTurn)
{
    XiDachWorld world;
    const std::vector<Player> players{{0, kMe, 100000, true}, {1, "binh"}};
    XiDachController* t = world.open(XiDachWorld::tableData(0, true, players, {-1, 20, 0}, kPrepare,
                                                            {{{0, cards("KS 5D"), {}, {}, {}}}, {}}));
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(shown(t->widgets().stateButtons[0]));
    world.pushFrame(frames::setTurnFrame({0, 20, 0}));
    EXPECT_TRUE(shown(t->widgets().stateButtons[0]));
    world.pushFrame(attr(0, "done"));
    EXPECT_FALSE(shown(t->widgets().stateButtons[0]));
}

// A settlement runs in two legs: the losers' chips go to the dealer first, and the payments leave
// the dealer afterwards. The test looks once between the legs and once after both, because the end
// state alone would not show the order.
TEST(XiDachTable, ChipsMoveToTheDealerAndPaymentsLandBesideTheBet)
{
    XiDachWorld world;
    const std::vector<Player> players{{0, kMe}, {1, "an"}, {2, "binh", 100000, true}, {3, "chi"}};
    XiDachController* t = world.open(XiDachWorld::tableData(0, true, players, {}, kPrepare));
    ASSERT_NE(t, nullptr);
    world.pushFrame(attr(1, "bet", "200"));
    world.pushFrame(attr(3, "bet", "300"));
    world.step(0.3);
    EXPECT_EQ(t->stacks().amountAt(1), 200);
    EXPECT_EQ(t->widgets().stackTexts[3]->text(), QStringLiteral("300"));
    // The amounts are seen from the player's side: -200 goes from slot 1 to the dealer, 300 comes
    // from the dealer to slot 3. The first number is the dealer's slot.
    world.pushFrame(xd::divideChipFrame(2, {{1, -200}, {3, 300}}));
    world.step(0.6);
    EXPECT_EQ(t->stacks().amountAt(2), 200);
    EXPECT_FALSE(shown(t->widgets().stacks[1]));
    EXPECT_EQ(t->stacks().amountAt(3), 300); // the payment has not left yet
    world.step(0.8);
    // Bet 300 plus payment 300. The payment has to be added to the stack that lies there, not
    // written over it.
    EXPECT_EQ(t->stacks().amountAt(3), 600); // the bet and the payment, not twice the payment
    EXPECT_EQ(t->widgets().stackTexts[3]->text(), QStringLiteral("600"));
    EXPECT_EQ(t->stacks().moving(), 0);
    // Unknown slots move nothing.
    world.pushFrame(xd::divideChipFrame(5, {{1, -100}}));
    world.pushFrame(xd::divideChipFrame(2, {{5, -100}}));
    world.step(1.5);
    // The dealer held 200 and paid 300. Its stack stops at 0 and does not go below.
    EXPECT_EQ(t->stacks().amountAt(2), 0);
    EXPECT_EQ(t->stacks().amountAt(3), 600);
}

// Three moments after the result are checked: at 0.6 seconds the results are up and the match
// still counts as running, at 1.8 it no longer does but the cards are still on the table, and at
// 5.3 everything is cleared. The steps add up, so changing one moves the later checks too.
TEST(XiDachTable, GameOverShowsEachResultAndTheTableClearsFiveSecondsLater)
{
    XiDachWorld world;
    const std::vector<Player> players{{0, kMe}, {1, "an", 100000, true}, {2, "binh"}};
    XiDachController* t = world.open(XiDachWorld::tableData(0, true, players, {}, kPrepare,
                                                            {{{0, cards("KS 9D"), "point0", "19", {}}}, {{0, 500}}}));
    ASSERT_NE(t, nullptr);
    // The results come in no seat order, slot 2 before slot 1, and each must find its seat by the
    // slot it names.
    world.pushFrame(xd::gameOverFrame({{0, xd::kGradeWin, 500}, {2, xd::kGradeDraw, 0}, {1, xd::kGradeLoss, -1500}}));
    world.step(0.6);
    EXPECT_EQ(seatView(*t, 0).grade.get()->text(), QStringLiteral("Thắng"));
    EXPECT_EQ(seatView(*t, 0).money.get()->text(), QStringLiteral("+500"));
    EXPECT_EQ(seatView(*t, 2).grade.get()->text(), QStringLiteral("Hòa"));
    // A draw shows its zero with a plus sign; the field is not left empty.
    EXPECT_EQ(seatView(*t, 2).money.get()->text(), QStringLiteral("+0"));
    EXPECT_EQ(seatView(*t, 1).grade.get()->text(), QStringLiteral("Thua"));
    EXPECT_EQ(seatView(*t, 1).money.get()->text(), QStringLiteral("-1,500"));
    EXPECT_TRUE(t->isPlaying());
    world.step(1.2);
    EXPECT_FALSE(t->isPlaying()); // 1.5 s after the result
    EXPECT_EQ(t->myCardCount(), 2);
    world.step(3.5);
    EXPECT_EQ(t->myCardCount(), 0);
    EXPECT_FALSE(shown(seatView(*t, 0).grade.get()->node()));
    EXPECT_FALSE(t->points().shown(0));
    EXPECT_EQ(t->stacks().amountAt(0), 0);
}

// One way for a match to end. screenLeft is the screen the app holds as current when the result
// comes, and bet says whether the "bet" sound is expected then.
struct EndSoundCase {
    const char* name;
    std::vector<frames::SlotResult> results;
    const char* screenLeft;
    bool bet;
};

TEST(XiDachTable, TheMatchEndsWithTheBetSoundAtATableOpenedFromTheList)
{
    // The first three cases differ in who won and all expect the sound. The last repeats the first
    // one's results with another screen and expects none, so the screen decides and the results do
    // not.
    const EndSoundCase cases[] = {
        {"a winner", {{0, xd::kGradeWin, 500}, {1, xd::kGradeLoss, -500}}, "TableList", true},
        {"nobody won", {{0, xd::kGradeDraw, 0}, {1, xd::kGradeDraw, 0}}, "TableList", true},
        {"a loss and a draw", {{0, xd::kGradeLoss, -500}, {1, xd::kGradeDraw, 0}}, "TableList", true},
        {"opened from the lobby", {{0, xd::kGradeWin, 500}, {1, xd::kGradeLoss, -500}}, "Lobby", false},
    };
    for (const EndSoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        XiDachWorld world;
        const std::vector<Player> players{{0, kMe}, {1, "an", 100000, true}};
        XiDachController* t = world.open(XiDachWorld::tableData(0, true, players, {}, kPrepare,
                                                                {{{0, cards("KS 9D"), {}, {}, {}}}, {{0, 500}}}));
        ASSERT_NE(t, nullptr);
        // Set after the table has opened, so this is the value in place when the result is
        // handled. AppState is shared by the whole process, hence each case sets its own.
        services::AppState::instance().currentScreen = QString::fromLatin1(c.screenLeft);
        services::SoundManager::instance().PlayUISound(QString());
        world.pushFrame(xd::gameOverFrame(c.results));
        // Read straight after the frame, with no time stepped, so the sound has to be chosen while
        // the result is handled and not by a later timer.
        const QString last = services::SoundManager::instance().sourceClip(services::SoundSource::UI);
        if (c.bet) {
            EXPECT_EQ(last, QStringLiteral("bet"));
        } else {
            EXPECT_NE(last, QStringLiteral("bet"));
        }
    }
}

// The result starts a clear that is due after five seconds. The new match comes at 3 seconds and
// the last check at 6, so a clear left running would go off in between and wipe the new hand and
// bet.
TEST(XiDachTable, ANewMatchCancelsTheClearOfTheLastOne)
{
    XiDachWorld world;
    const std::vector<Player> players{{0, kMe}, {1, "an", 100000, true}};
    XiDachController* t = world.open(XiDachWorld::tableData(0, true, players, {}, kPrepare,
                                                            {{{0, cards("KS 9D"), {}, {}, {}}}, {{0, 500}}}));
    ASSERT_NE(t, nullptr);
    world.pushFrame(xd::gameOverFrame({{0, xd::kGradeWin, 500}, {1, xd::kGradeLoss, -500}}));
    world.step(3);
    world.pushFrame(xd::startMatchFrame({{{0, cards("2S 3S"), {}, {}, {}}}, {{0, 100}}}));
    // Checked without a step: the start frame replaces the old hand and stack at once, so the
    // player holds 2S 3S and not four cards, and 100 chips and not 600.
    EXPECT_EQ(t->myCards(), cards("2S 3S"));
    EXPECT_EQ(t->stacks().amountAt(0), 100);
    world.step(3); // past the five seconds of the last match's clear
    EXPECT_EQ(t->myCardCount(), 2);
    EXPECT_EQ(t->stacks().amountAt(0), 100);
    EXPECT_TRUE(t->isPlaying());
}

// With cards in hand, asking to leave just registers the wish and shows the notice; nothing goes
// to the server until the match is over. The result frame then has to send the request, once, and
// the table list follows.
TEST(XiDachTable, ARegisteredLeaveGoesOutWhenTheMatchEnds)
{
    XiDachWorld world;
    const std::vector<Player> players{{0, kMe}, {1, "an", 100000, true}, {2, "binh"}};
    XiDachController* t = world.open(XiDachWorld::tableData(0, true, players, {}, kPrepare,
                                                            {{{0, cards("KS 9D"), {}, {}, {}}}, {{0, 500}}}));
    ASSERT_NE(t, nullptr);
    t->showNoti();
    EXPECT_TRUE(t->regQuit());
    EXPECT_EQ(t->widgets().leaveNoticeText->text(), QStringLiteral("Bạn đã đăng ký rời bàn."));
    // Gives a request sent too early the time to arrive, so the empty list below means that none
    // went out.
    world.settle();
    EXPECT_TRUE(world.sentFields("ENTER_PARENT_PLACE").empty());
    world.pushFrame(xd::gameOverFrame({{0, xd::kGradeWin, 500}, {1, xd::kGradeLoss, -500}}));
    // At once: a new match coming a moment later finds the player gone.
    EXPECT_TRUE(sentWithoutDelay(world, "ENTER_PARENT_PLACE"));
    EXPECT_EQ(world.sentFields("ENTER_PARENT_PLACE").size(), 1u);
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableList"; }));
    // This is the name left behind after a leave of one's own. A kick leaves a different one,
    // "XitoK", so the two ways out can be told apart later.
    EXPECT_EQ(services::AppState::instance().currentScreen, QStringLiteral("Xito"));
}

// The same call as in the test above, at a table that also counts as playing, but the player holds
// no cards. There is no hand to finish, so the request goes out at once instead of being
// registered.
TEST(XiDachTable, BackLeavesAtOnceWithoutCards)
{
    XiDachWorld world;
    const std::vector<Player> players{{0, kMe}, {1, "an", 100000, true}};
    XiDachController* t = world.open(XiDachWorld::tableData(0, true, players, {}, kPrepare));
    ASSERT_NE(t, nullptr);
    t->showNoti();
    EXPECT_TRUE(sentWithoutDelay(world, "ENTER_PARENT_PLACE"));
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableList"; }));
}

TEST(XiDachTable, AKickSendsThePlayerToTheTableList)
{
    XiDachWorld world;
    const std::vector<Player> players{{0, kMe}, {1, "an", 100000, true}};
    XiDachController* t = world.open(XiDachWorld::tableData(0, true, players, {}, kPrepare,
                                                            {{{0, cards("KS 9D"), {}, {}, {}}}, {{0, 500}}}));
    ASSERT_NE(t, nullptr);
    // A message only: the player stays.
    world.pushFrame(frames::kickPlayerFrame(-1, QStringLiteral("Bàn sắp đóng.")));
    EXPECT_EQ(world.shownScene(), QStringLiteral("XiDach"));
    world.server().push(frames::kickPlayerFrame(2, QStringLiteral("Bạn bị mời ra khỏi bàn.")));
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableList"; }));
    EXPECT_EQ(services::AppState::instance().currentScreen, QStringLiteral("XitoK"));
    // The server ended the stay here, so the client must change the screen without asking to leave
    // as well.
    EXPECT_TRUE(world.sentFields("ENTER_PARENT_PLACE").empty());
}

// Two kinds of bad input go to one table. Frames cut short must be dropped whole, which means a
// frame has to be read to its end before any of it is applied. Frames of full length with
// impossible values must be held within the table's limits.
TEST(XiDachTable, CutShortOrHostileFramesChangeNothingTheyShouldNot)
{
    XiDachWorld world;
    const std::vector<Player> players{{0, kMe}, {1, "an", 100000, true}, {2, "binh"}};
    XiDachController* t = world.open(XiDachWorld::tableData(0, true, players, {}, kPrepare,
                                                            {{{0, cards("KS 9D"), "point0", "19", {}}}, {{0, 500}}}));
    ASSERT_NE(t, nullptr);
    world.step(1);
    // Kept to compare with after the cut frames, since two of them would replace this hand and one
    // would add a card to it.
    const std::vector<int> hand = t->myCards();
    // Every command of the table cut one byte short: none of them is applied.
    const QByteArray whole[] = {
        xd::takeCardFrame(0, 5),
        xd::dealFrame(2, {52, 52}),
        xd::showHandFrame({0, cards("AS AD"), "point20", "21", {}}),
        attr(0, "bet", "900"),
        xd::divideChipFrame(1, {{0, -500}}),
        xd::gameOverFrame({{0, xd::kGradeLoss, -500}}),
        xd::startMatchFrame({{{0, cards("2S 3S"), {}, {}, {}}}, {}}),
    };
    // Only the last byte is missing, so everything before it still reads well. A handler that
    // applied values as it read them would already have changed the table by the time it met the
    // end.
    for (const QByteArray& frame : whole)
        world.pushFrame(frame.left(frame.size() - 1));
    world.step(1.5);
    EXPECT_EQ(t->myCards(), hand);
    EXPECT_EQ(t->seatCardCount(2), 0);
    EXPECT_EQ(t->stacks().amountAt(0), 500);
    EXPECT_EQ(t->stacks().amountAt(1), 0); // the dealer's
    EXPECT_FALSE(shown(seatView(*t, 0).money.get()->node()));
    EXPECT_TRUE(t->isPlaying());
    // Values no table holds: a flood of cards stays within a row, the lowest amount moves.
    std::vector<int> flood(300, 52);
    world.pushFrame(xd::dealFrame(2, flood));
    world.pushFrame(xd::takeCardFrame(0, -7));
    // Twenty digits do not fit a 64-bit number, so the amount cannot be read and the bet is
    // dropped, leaving the stack at 0.
    world.pushFrame(attr(2, "bet", "99999999999999999999"));
    // The lowest 32-bit number, -2147483648, has no positive twin in 32 bits: the largest is
    // 2147483647. The amount has to be widened to 64 bits before its sign is turned, and the
    // dealer's stack then shows 2147483648. The bet of 500 on the table does not limit what moves.
    world.pushFrame(xd::divideChipFrame(1, {{0, std::numeric_limits<qint32>::min()}}));
    world.step(1.5);
    EXPECT_EQ(t->seatCardCount(2), XiDachController::kMaxRowCards);
    EXPECT_EQ(t->myCardCount(), 3); // the bad id is drawn as a back
    EXPECT_EQ(t->stacks().amountAt(2), 0);
    EXPECT_EQ(t->stacks().amountAt(1), std::int64_t(std::numeric_limits<qint32>::max()) + 1);
}

} // namespace
} // namespace games::cards::xidach::test
