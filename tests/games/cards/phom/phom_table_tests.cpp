// The Phỏm table on the shared frame against a scripted server: the routing of "MOVE", the
// full state's card lines, the own moves (draw, eat, discard, lay down, send) and how they wait
// for a busy hand, the automatic draw, the state buttons and their requests, and the result
// with its clear.
#include "tests/games/cards/phom/phom_table_world.h"

#include "engine/input.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "games/cards/phom/phom_controller.h"
#include "games/cards/phom/phom_moves.h"
#include "tests/games/cards/common/card_text.h"
#include "tests/support/wire_fields.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>


namespace games::cards::phom::test {
namespace {

namespace wire = testsupport::wire;
using testsupport::cards;

// The player in slot 1: slot 2 sits at seat 1, slot 3 at seat 2, slot 0 at seat 3.
const std::vector<Player> kFour{
    {0, "an", 120000, true}, {1, PhomWorld::kMe, 50000}, {2, "binh", 9000}, {3, "chi", 30000}};
// Tests raise cards by their place in this order: 2 is 2H, 3 is 3H, 5 is 9D, 6 is JS, 7 is QC and
// 8 is KD. Reordering the hand changes what those taps select.
const std::vector<int> kHand = cards("7S 7C 2H 3H 4H 9D JS QC KD");

// A running match with nothing on the table yet: the own hand comes as card ids, the three other
// hands as a count of nine. Tests choose the state because it decides the buttons and whether the
// clock may draw by itself.
QByteArray seatedMatch(int stateId = PhomWorld::kWait, std::vector<int> hand = kHand)
{
    return PhomWorld::fullState(1, true, kFour, 1, 20, 0, stateId,
                                {{1, {{1, -1, hand}}}, {0, {{1, 9}}}, {2, {{1, 9}}}, {3, {{1, 9}}}});
}

Move moveOf(int fromSlot, int fromLine, int toSlot, int toLine)
{
    Move m;
    m.cards = {5};
    m.fromSlot = fromSlot;
    m.fromLine = fromLine;
    m.toSlot = toSlot;
    m.toLine = toLine;
    return m;
}

// A mySlot of -1 stands for a watcher, who has no slot at the table.
struct RouteCase {
    const char* what;
    Move move;
    int mySlot;
    MoveKind kind;
};

TEST(PhomMoves, EachMoveIsRoutedByItsSlotsAndLines)
{
    const RouteCase cases[] = {
        {"a discard shifted", moveOf(2, 4, 1, 4), 1, MoveKind::DiscardShift},
        {"the own draw", moveOf(-1, 3, 1, 1), 1, MoveKind::OwnDraw},
        {"the own lay-down", moveOf(1, 1, 1, 2), 1, MoveKind::OwnLayDown},
        {"the own discard", moveOf(1, 1, 1, 4), 1, MoveKind::OwnDiscard},
        {"the own eat", moveOf(0, 4, 1, 2), 1, MoveKind::OwnEat},
        {"a send onto the own melds is not an eat", moveOf(2, 1, 1, 2), 1, MoveKind::OtherSend},
        {"the own send", moveOf(1, 1, 3, 2), 1, MoveKind::OwnSend},
        {"another's lay-down", moveOf(2, 1, 2, 2), 1, MoveKind::OtherLayDown},
        {"another's discard", moveOf(2, 1, 2, 4), 1, MoveKind::OtherDiscard},
        {"another shows its hand", moveOf(2, 1, 2, 1), 1, MoveKind::OtherShow},
        {"another draws", moveOf(-1, 3, 2, 1), 1, MoveKind::OtherDraw},
        {"another eats the own discard", moveOf(1, 4, 2, 2), 1, MoveKind::OtherEat},
        {"another sends onto a third's melds", moveOf(2, 1, 3, 2), 1, MoveKind::OtherSend},
        {"a watcher owns no move", moveOf(0, 1, 0, 4), -1, MoveKind::OtherDiscard},
        {"a watcher sees slot 0 draw", moveOf(-1, 3, 0, 1), -1, MoveKind::OtherDraw},
        {"a watcher sees slot 0 eat", moveOf(3, 4, 0, 2), -1, MoveKind::OtherEat},
        {"nothing matches", moveOf(2, 2, 3, 4), 1, MoveKind::None},
    };
    for (const RouteCase& c : cases)
        EXPECT_EQ(routeMove(c.move, c.mySlot), c.kind) << c.what;
}

TEST(PhomFrames, PlacingsAndHandPointsTexts)
{
    // Codes without a placing, here 7 and -1, give an empty text.
    const std::pair<int, const char*> placings[] = {{0, "MÓM"}, {1, "NHẤT"}, {2, "NHÌ"}, {3, "BA"},
                                                    {4, "BÉT"}, {5, "Ù"},    {7, ""},    {-1, ""}};
    for (const auto& [code, text] : placings)
        EXPECT_EQ(placingText(code), QString::fromUtf8(text)) << code;
    // Counting each card as id % 13 + 1 gives 1 for id 0, 13 for 51 and 7 for 19, together 21.
    EXPECT_EQ(handPointsText({0, 51, 19}), QStringLiteral("21 điểm"));
    // Nine cards give no points text at all, although ace to nine would add up to 45.
    EXPECT_EQ(handPointsText(cards("AS 2S 3S 4S 5S 6S 7S 8S 9S")), QString());
    // An empty hand is worth zero points and says so; it is not treated like the missing text
    // above.
    EXPECT_EQ(handPointsText({}), QStringLiteral("0 điểm"));
    // Id 99 is no card and adds nothing, so only the ace's single point remains.
    EXPECT_EQ(handPointsText({0, 99}), QStringLiteral("1 điểm"));
}

TEST(PhomTable, TheFullStateDrawsEverySeatsLinesAndSkipsAnUnknownSlot)
{
    PhomWorld world;
    PhomController* table =
        world.open(PhomWorld::fullState(1, true, kFour, 2, 20, 0, PhomWorld::kWait,
                                        {{1, {{1, -1, kHand}, {2, -1, cards("5D 5C 5H")}, {4, -1, cards("KS")}}},
                                         {2, {{1, 6}, {2, -1, cards("2C 3C 4C 5C")}, {4, -1, cards("QH JH")}}},
                                         {0, {{1, 9}, {4, -1, cards("TD")}}},
                                         {9, {{2, -1, cards("AS 2S 3S")}}}}));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->hand().cards(), kHand);
    EXPECT_EQ(table->melds(0)->ids(), cards("5D 5C 5H"));
    EXPECT_EQ(table->discards(0)->ids(), cards("KS"));
    EXPECT_EQ(table->melds(1)->ids(), cards("2C 3C 4C 5C"));
    EXPECT_EQ(table->discards(1)->ids(), cards("QH JH"));
    // Slot 0 sits at seat 3, the last seat counted on from the player's slot 1.
    EXPECT_EQ(table->discards(3)->ids(), cards("TD"));
    // Slot 9 has no seat: nothing is drawn for it, on the own seat least of all.
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_FALSE(table->melds(seat)->holds(cards("AS")[0])) << seat;
    // A side seat's meld column stands round its middle.
    const CardLine* column = table->melds(1);
    // Cards stand 65 apart, so four of them span 3 x 65 = 195 and the column runs from 97.5 down
    // to -97.5, first card on top.
    EXPECT_EQ(column->nodeOf(cards("2C")[0])->position(), QPointF(0, 97.5));
    EXPECT_EQ(column->nodeOf(cards("5C")[0])->position(), QPointF(0, -97.5));
    // Discards of seats 0 and 1 run leftwards, each new one beneath; the own melds are larger.
    const CardLine* pile = table->discards(1);
    EXPECT_EQ(pile->nodeOf(cards("QH")[0])->position(), QPointF(0, 0));
    EXPECT_EQ(pile->nodeOf(cards("JH")[0])->position(), QPointF(-65, 0));
    // A parent draws its children in order, so the front child lies lowest. The newer jack
    // therefore has to be put before the queen and not appended after it.
    EXPECT_EQ(pile->node()->children().front().get(), pile->nodeOf(cards("JH")[0]));
    EXPECT_DOUBLE_EQ(table->melds(0)->nodeOf(cards("5C")[0])->scale().x(), PhomController::kOwnMeldScale);
    EXPECT_DOUBLE_EQ(pile->nodeOf(cards("QH")[0])->scale().x(), PhomController::kTableScale);
    EXPECT_TRUE(table->widgets().origins[1]->activeSelf());
    EXPECT_TRUE(table->widgets().stock->activeSelf());
}

TEST(PhomTable, AWatchersSeatZeroIsNotThePlayerAndSeatsTurnWhenThePlayerSitsDown)
{
    PhomWorld world;
    // Own slot -1 makes this a watcher. The state is "take" on purpose: it would show a button to
    // a seated player.
    PhomController* table =
        world.open(PhomWorld::fullState(-1, true, {{0, "an"}, {2, "binh"}}, 0, 20, 0, PhomWorld::kTake,
                                        {{0, {{1, 9}, {4, -1, cards("KS")}}}, {2, {{1, 9}}}}));
    ASSERT_NE(table, nullptr);
    // Slot 0 is drawn at seat 0 but is not the player: its discard is another player's.
    EXPECT_EQ(table->discards(0)->ids(), cards("KS"));
    for (engine::Node* button : table->widgets().buttons)
        EXPECT_FALSE(button->activeSelf()) << "a watcher gets no buttons";
    world.pushFields("MOVE", PhomWorld::move(cards("QS"), 0, 1, 0, 4));
    EXPECT_EQ(table->discards(0)->ids(), cards("KS QS"));
    // The queen came from slot 0's hand, which is drawn at seat 0 where a player's own cards would
    // be. The watcher's hand row must stay untouched by it.
    EXPECT_EQ(table->hand().count(), 0);
    // The player sits in slot 3: slot 0 moves to seat 1, slot 2 to seat 3.
    world.pushFields("SLOT_IN_TABLE_CHANGED", PhomWorld::slotChange({3, PhomWorld::kMe}));
    // Seats follow (slot - own slot + 4) % 4. With the player in slot 3, slot 0 gives 1 and slot 2
    // gives 3.
    EXPECT_EQ(table->board().seatOf(0), 1);
    EXPECT_EQ(table->board().seatOf(2), 3);
    // The discards drawn under the old seating are dropped when the seats turn; they are not
    // carried along to seat 1.
    EXPECT_EQ(table->discards(0)->count(), 0);
    world.pushFields("MOVE", PhomWorld::move(cards("JS"), 0, 1, 0, 4));
    // Only the new jack is there, which shows both that the move found the turned seat and that
    // the king and queen did not come back.
    EXPECT_EQ(table->discards(1)->ids(), cards("JS"));
}

TEST(PhomTable, TheOwnDrawFliesIntoItsPlaceAndTheCardsBehindMoveOn)
{
    PhomWorld world;
    PhomController* table = world.open(seatedMatch(PhomWorld::kTake));
    ASSERT_NE(table, nullptr);
    // The last number is the place in the hand: the eight goes in at index 3, between 3H and 4H.
    world.pushFields("MOVE", PhomWorld::move(cards("8H"), -1, 3, 1, 1, 3));
    // The hand takes the card in at once, though its flight is still running. Count and order can
    // be read straight away, while positions are final only when the hand is idle.
    EXPECT_EQ(table->hand().count(), 10);
    EXPECT_EQ(table->hand().cardAt(3), cards("8H")[0]);
    EXPECT_FALSE(table->hand().idle());
    world.step(0.6);
    EXPECT_TRUE(table->hand().idle());
    // Places are 90 apart, so index 3 rests at 270 and the tenth card, index 9, at 810.
    EXPECT_EQ(table->hand().nodeAt(3)->position(), QPointF(270, 0));
    EXPECT_EQ(table->hand().nodeAt(9)->position(), QPointF(810, 0));
    // A draw beyond the hand goes to its end.
    world.pushFields("MOVE", PhomWorld::move(cards("8S"), -1, 3, 1, 1, 40));
    // The hand holds ten cards, so place 40 is cut down to index 10.
    EXPECT_EQ(table->hand().cardAt(10), cards("8S")[0]);
}

TEST(PhomTable, TwoOwnMovesArrivingWhileASwapRunsAreBothAppliedInOrder)
{
    PhomWorld world;
    PhomController* table = world.open(seatedMatch(PhomWorld::kDrop));
    ASSERT_NE(table, nullptr);
    // The drag takes world points, and the centre of a card's rectangle is local to that card, so
    // it has to be converted.
    const auto centre = [](const engine::Node* card) { return card->localToWorld(card->rect().center()); };
    world.engine().input().drag(centre(table->hand().nodeAt(0)), centre(table->hand().nodeAt(8)), 8);
    // Asserted because an idle hand would take both moves at once, and the waiting would never be
    // tested.
    ASSERT_FALSE(table->hand().idle()) << "the two cards are sliding into each other's places";
    // The server lays a meld and discards on its own while the swap slides.
    world.pushFields("MOVE", PhomWorld::move(cards("2H 3H 4H"), 1, 1, 1, 2));
    world.pushFields("MOVE", PhomWorld::move(cards("JS"), 1, 1, 1, 4));
    EXPECT_EQ(table->hand().count(), 9);
    // Both moves are held back whole: nothing has left the hand yet, and they keep the order in
    // which they came.
    EXPECT_EQ(table->hand().waiting(), 2);
    world.step(0.5);
    EXPECT_EQ(table->melds(0)->ids(), cards("2H 3H 4H"));
    EXPECT_EQ(table->discards(0)->ids(), cards("JS"));
    // Nine cards less the three of the meld and the one discard.
    EXPECT_EQ(table->hand().count(), 5);
    // The swap itself landed first: the king now leads the hand.
    EXPECT_EQ(table->hand().cardAt(0), cards("KD")[0]);
}

TEST(PhomTable, ALayDownInTwoMovesKeepsTheFirstMeldAndLaysAnEatenCardOnlyOnce)
{
    PhomWorld world;
    PhomController* table = world.open(seatedMatch(PhomWorld::kEat));
    ASSERT_NE(table, nullptr);
    // Slot 0 (seat 3) discards the seven of diamonds; the player eats it.
    world.pushFields("MOVE", PhomWorld::move(cards("7D"), 0, 1, 0, 4));
    ASSERT_EQ(table->discards(3)->ids(), cards("7D"));
    // Slot 0's discards to the player's melds: this is the own eat. The card never enters the
    // hand; it lies with the melds until it is laid down.
    world.pushFields("MOVE", PhomWorld::move(cards("7D"), 0, 4, 1, 2));
    EXPECT_EQ(table->discards(3)->count(), 0);
    EXPECT_EQ(table->melds(0)->ids(), cards("7D"));
    // The eaten cards on show are remembered apart from the melds, so that a later lay-down naming
    // one of them can move it instead of adding a second copy.
    EXPECT_EQ(table->eatenShown(), cards("7D"));
    EXPECT_EQ(table->widgets().seats[0].grade->text(), QStringLiteral("ĂN"));
    // The lay-down comes in two frames: the run, then the sevens with the eaten one.
    world.pushFields("MOVE", PhomWorld::move(cards("2H 3H 4H"), 1, 1, 1, 2));
    world.step(0.3);
    // The seven of diamonds is named as coming from the hand, although it has been lying on the
    // table since the eat. Only 7S and 7C are there to be taken out.
    world.pushFields("MOVE", PhomWorld::move(cards("7S 7C 7D"), 1, 1, 1, 2));
    world.step(0.3);
    // The first meld is still there, and the eaten seven has moved from the front to the end of
    // its own set.
    EXPECT_EQ(table->melds(0)->ids(), cards("2H 3H 4H 7S 7C 7D"));
    EXPECT_TRUE(table->eatenShown().empty());
    // Nine cards less the run of three and the two sevens leave four.
    EXPECT_EQ(table->hand().cards(), cards("9D JS QC KD"));
    // Counts nodes rather than ids: a picture of the eaten card left behind under the melds would
    // show up here as a seventh child.
    EXPECT_EQ(table->melds(0)->node()->childCount(), 6);
}

TEST(PhomTable, ACardAnotherPlayerSendsOntoTheOwnMeldsIsNoOwnEat)
{
    PhomWorld world;
    PhomController* table =
        world.open(PhomWorld::fullState(1, true, kFour, 2, 20, 0, PhomWorld::kWait,
                                        {{1, {{1, -1, cards("9D JS")}, {2, -1, cards("2H 3H 4H")}}}, {2, {{1, 5}}}}));
    ASSERT_NE(table, nullptr);
    world.pushFields("MOVE", PhomWorld::move(cards("5H"), 2, 1, 1, 2));
    world.step(0.3);
    EXPECT_EQ(table->melds(0)->ids(), cards("2H 3H 4H 5H"));
    EXPECT_TRUE(table->eatenShown().empty());
    EXPECT_FALSE(table->widgets().seats[0].grade->node()->activeSelf()) << "no \"ĂN\" for a card sent";
    // The send touches only the melds; the player's two cards stay as they were.
    EXPECT_EQ(table->hand().count(), 2);
}

TEST(PhomTable, AnEatFromAPileTheTableLostTakesTheNearestPileThatHoldsACard)
{
    PhomWorld world;
    // Seat 3 (slot 0) has an empty pile; seat 2 (slot 3) holds one card.
    PhomController* table = world.open(
        PhomWorld::fullState(1, true, kFour, 1, 20, 0, PhomWorld::kWait,
                             {{1, {{1, -1, kHand}}}, {0, {{1, 9}, {4, -1, {}}}}, {3, {{1, 9}, {4, -1, cards("8D")}}}}));
    ASSERT_NE(table, nullptr);
    // The eat names a slot that holds no such card: the newest discard on the table goes.
    world.pushFields("MOVE", PhomWorld::move(cards("7D"), 0, 4, 1, 2));
    EXPECT_EQ(table->discards(2)->count(), 0);
    // The meld shows the card the move names, not the eight that was taken from the pile. The
    // server's word decides which card was eaten, even when the pile disagrees.
    EXPECT_EQ(table->melds(0)->ids(), cards("7D"));
}

TEST(PhomTable, AServerDiscardAfterAnEatWaitsOnlyForABusyHand)
{
    PhomWorld world;
    PhomController* table = world.open(seatedMatch(PhomWorld::kEat));
    ASSERT_NE(table, nullptr);
    // An eaten card goes to the melds, so this move leaves the hand at rest.
    world.pushFields("MOVE", PhomWorld::move(cards("7D"), 0, 4, 1, 2));
    // No own draw has run on this screen: the discard still goes as soon as the hand rests.
    world.pushFields("MOVE", PhomWorld::move(cards("KD"), 1, 1, 1, 4));
    // There is no step between the push and this check. A discard that waited for a draw would
    // still be in the hand here.
    EXPECT_EQ(table->discards(0)->ids(), cards("KD"));
    EXPECT_EQ(table->hand().indexOf(cards("KD")[0]), -1);
}

TEST(PhomTable, TheAutomaticDrawGoesOutOnceOnlyOnTheOwnTakeClock)
{
    PhomWorld world;
    PhomController* table = world.open(seatedMatch(PhomWorld::kWait));
    ASSERT_NE(table, nullptr);
    // Another seat's clock in the state "take" draws nothing.
    world.pushFields("ENTER_STATE", PhomWorld::enterState(PhomWorld::kTake));
    world.pushFields("SET_TURN", PhomWorld::setTurn(2, 20));
    // With half a second left of twenty, this is well inside the last second, where an own clock
    // would have drawn.
    world.step(19.5);
    // Waits until the server has handled what was sent so far; without it an empty list could just
    // mean that a request is still on its way.
    world.settle();
    EXPECT_TRUE(world.sentFields("TAKE").empty());
    // The own clock in "eat" draws nothing either.
    world.pushFields("SET_TURN", PhomWorld::setTurn(1, 20));
    world.pushFields("ENTER_STATE", PhomWorld::enterState(PhomWorld::kEat));
    world.step(19.5);
    world.settle();
    EXPECT_TRUE(world.sentFields("TAKE").empty());
    // The own clock in "take": once, in its last second, and never again on that turn.
    world.pushFields("SET_TURN", PhomWorld::setTurn(1, 20, 15));
    world.pushFields("ENTER_STATE", PhomWorld::enterState(PhomWorld::kTake));
    // At 3.8 seconds there are 1.2 left, which is too early. The 0.4 below brings it to 0.8 left,
    // and the draw goes out.
    world.step(3.8);
    world.settle();
    EXPECT_TRUE(world.sentFields("TAKE").empty());
    world.step(0.4);
    ASSERT_TRUE(world.stepUntil([&] { return world.sentFields("TAKE").size() == 1; }));
    // Runs past the end of the clock, so neither the rest of the last second nor the end itself
    // may send a second request.
    world.step(3);
    world.settle();
    EXPECT_EQ(world.sentFields("TAKE").size(), 1u);
    EXPECT_EQ(table->autoDraws(), 1);
    EXPECT_FALSE(table->turnClock().running());
    // A new turn may draw by itself again.
    world.pushFields("SET_TURN", PhomWorld::setTurn(1, 2));
    world.step(1.2);
    EXPECT_TRUE(world.stepUntil([&] { return world.sentFields("TAKE").size() == 2; }));
}

// The list holds button indices. A button that is not listed must be hidden.
struct ButtonCase {
    int state;
    std::vector<int> shown;
};

TEST(PhomTable, EachStateShowsItsButtonsAndAnUnknownStateHidesThemAll)
{
    PhomWorld world;
    PhomController* table = world.open(seatedMatch(PhomWorld::kWait));
    ASSERT_NE(table, nullptr);
    using B = PhomWidgets::Button;
    // The cases run in this order on one table, so each state also has to hide what the one before
    // it showed. "Eat" offers two buttons because the player may draw instead of eating.
    const ButtonCase cases[] = {
        {PhomWorld::kTake, {B::Take}},
        {PhomWorld::kEat, {B::Eat, B::Take}},
        {PhomWorld::kRemove, {B::Remove}},
        {PhomWorld::kDrop, {B::Drop, B::Drop2, B::Send}},
        {PhomWorld::kWait, {}},
        {0, {}}, // "waitStart"
    };
    for (const ButtonCase& c : cases) {
        world.pushFields("ENTER_STATE", PhomWorld::enterState(c.state));
        // Goes through the whole button range, so a button that is wrongly left on fails just like
        // one that is missing.
        for (int b = 0; b < B::kButtons; ++b) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), b) != c.shown.end();
            EXPECT_EQ(table->widgets().buttons[std::size_t(b)]->activeSelf(), expected) << c.state << " " << b;
        }
    }
    // Brings up three buttons first; without them the unknown state 77 would have nothing to hide.
    world.pushFields("ENTER_STATE", PhomWorld::enterState(PhomWorld::kDrop));
    world.pushFields("ENTER_STATE", PhomWorld::enterState(77));
    for (engine::Node* button : table->widgets().buttons)
        EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(PhomController::instance(), table) << "an unknown state is no reason to leave";
}

TEST(PhomTable, TheRequestsCarryTheRaisedCardsAndRefuseABadSelection)
{
    PhomWorld world;
    PhomController* table = world.open(seatedMatch(PhomWorld::kRemove));
    ASSERT_NE(table, nullptr);
    table->stateBtnActions(QStringLiteral("remove"));
    world.settle();
    EXPECT_TRUE(world.sentFields("REMOVE").empty()) << "no card raised";
    HandRow& hand = table->hand();
    // Places 6 and 8 are the jack and the king.
    hand.tap(*hand.ctrlAt(6));
    hand.tap(*hand.ctrlAt(8));
    table->stateBtnActions(QStringLiteral("remove"));
    world.settle();
    EXPECT_TRUE(world.sentFields("REMOVE").empty()) << "two cards for one discard";
    // A second tap on a raised card lowers it, which leaves the jack as the only one selected.
    hand.tap(*hand.ctrlAt(8));
    table->stateBtnActions(QStringLiteral("remove"));
    ASSERT_TRUE(world.stepUntil([&] { return world.sentFields("REMOVE").size() == 1; }));
    // The request is a 16-bit count followed by one byte for each card.
    EXPECT_EQ(world.sentFields("REMOVE")[0], wire::int16(1) + wire::byte(cards("JS")[0]));
    // The reply to the own discard request: its move is drawn at once.
    EXPECT_TRUE(world.stepUntil([&] { return !table->isAutoDiscard(); }));
    world.pushFields("ENTER_STATE", PhomWorld::enterState(PhomWorld::kDrop));
    // The request was answered, but no "MOVE" was pushed for it, so the hand still has all nine
    // cards and the jack is still up at place 6.
    hand.tap(*hand.ctrlAt(2));
    hand.tap(*hand.ctrlAt(3));
    table->stateBtnActions(QStringLiteral("drop2"));
    ASSERT_TRUE(world.stepUntil([&] { return world.sentFields("DROP_BAND").size() == 1; }));
    // The raised cards in hand order; the discard's card is still raised.
    EXPECT_EQ(world.sentFields("DROP_BAND")[0],
              wire::int16(3) + wire::byte(cards("2H")[0]) + wire::byte(cards("3H")[0]) + wire::byte(cards("JS")[0]));
    table->stateBtnActions(QStringLiteral("take"));
    // An action name the table does not know is passed in along with the draw, and exactly one
    // TAKE must still come of it.
    table->stateBtnActions(QStringLiteral("nothing"));
    ASSERT_TRUE(world.stepUntil([&] { return world.sentFields("TAKE").size() == 1; }));
    EXPECT_TRUE(world.sentFields("TAKE")[0].isEmpty()) << "the draw carries no card";
}

// Here the list names the buttons that must still be up after the server has answered the request.
struct ActionCase {
    const char* action;
    int state;
    std::vector<int> shown;
};

TEST(PhomTable, AnAcceptedActionLeavesTheButtonsToTheNextState)
{
    using B = PhomWidgets::Button;
    const ActionCase cases[] = {
        {"take", PhomWorld::kTake, {B::Take}},
        {"eat", PhomWorld::kEat, {B::Eat, B::Take}},
        {"remove", PhomWorld::kRemove, {B::Remove}},
        {"drop", PhomWorld::kDrop, {B::Drop, B::Drop2, B::Send}},
        {"drop2", PhomWorld::kDrop, {B::Drop, B::Drop2, B::Send}},
        {"send", PhomWorld::kDrop, {B::Drop, B::Drop2, B::Send}},
    };
    const std::map<std::string, const char*> commands{{"take", "TAKE"},       {"eat", "EAT"},
                                                      {"remove", "REMOVE"},   {"drop", "DROP_AVAILABLE_BAND"},
                                                      {"drop2", "DROP_BAND"}, {"send", "SEND_CARD"}};
    // A new table for each action, so that no earlier request or answer can influence the buttons.
    for (const ActionCase& c : cases) {
        PhomWorld world;
        PhomController* table = world.open(seatedMatch(c.state));
        ASSERT_NE(table, nullptr) << c.action;
        // Raises the jack. Discarding, laying down and sending need a selection; a draw goes out
        // without one.
        table->hand().tap(*table->hand().ctrlAt(6));
        table->stateBtnActions(QString::fromLatin1(c.action));
        const char* command = commands.at(c.action);
        ASSERT_TRUE(world.sentWithoutTime(command)) << c.action;
        // The server has answered by now: its answer is handled before this barrier.
        world.settle();
        // The answer to a request leaves the buttons alone. Only a new state may change them, as
        // the push below shows.
        for (const int b : c.shown)
            EXPECT_TRUE(table->widgets().buttons[std::size_t(b)]->activeSelf()) << c.action << " " << b;
        world.pushFields("ENTER_STATE", PhomWorld::enterState(PhomWorld::kWait));
        for (engine::Node* button : table->widgets().buttons)
            EXPECT_FALSE(button->activeSelf()) << c.action;
    }
}

// Before the move cards are named by place, after it by id, because a card that leaves or joins
// shifts the places behind it.
struct LowerCase {
    const char* what;
    std::vector<int> raised; // places raised before the move
    QByteArray move;
    int stepSeconds;
    std::vector<int> stillRaised; // cards raised after it
};

TEST(PhomTable, ACardLeavingOrJoiningTheHandLowersTheCardsThatMove)
{
    // The hand: 7S 7C 2H 3H 4H 9D JS QC KD; the player is slot 1, slot 2 sits at seat 1.
    const LowerCase cases[] = {
        {"a lay-down lowers every card left", {0, 2, 5, 8}, PhomWorld::move(cards("2H 3H 4H"), 1, 1, 1, 2), 1, {}},
        {"a send lowers every card left", {0, 6, 7}, PhomWorld::move(cards("JS"), 1, 1, 2, 2), 1, {}},
        {"a discard lowers the cards behind it", {0, 1, 7}, PhomWorld::move(cards("9D"), 1, 1, 1, 4), 1,
         cards("7S 7C")},
        {"a draw slides the cards behind to rest", {1, 6}, PhomWorld::move(cards("8H"), -1, 3, 1, 1, 3), 1,
         cards("7C")},
    };
    for (const LowerCase& c : cases) {
        PhomWorld world;
        PhomController* table = world.open(seatedMatch(PhomWorld::kWait));
        ASSERT_NE(table, nullptr) << c.what;
        HandRow& hand = table->hand();
        for (const int place : c.raised)
            hand.tap(*hand.ctrlAt(place));
        world.pushFields("MOVE", c.move);
        world.step(c.stepSeconds);
        // Positions are compared exactly below, so no card may still be sliding.
        ASSERT_TRUE(hand.idle()) << c.what;
        EXPECT_EQ(hand.raisedCards(), c.stillRaised) << c.what;
        for (int i = 0; i < hand.count(); ++i) {
            const bool up = hand.ctrlAt(i)->raised();
            // Checks the picture against the flag: a card marked as lowered but still drawn high,
            // or one short of its place, fails here.
            EXPECT_EQ(hand.nodeAt(i)->position(), HandRow::slot(i) + QPointF(0, up ? kRaisedHeight : 0))
                << c.what << " " << i;
        }
    }
}

TEST(PhomTable, TheResultShowsPlacingsAndMoneyAndANewMatchCancelsThePendingClear)
{
    PhomWorld world;
    PhomController* table = world.open(seatedMatch(PhomWorld::kWait));
    ASSERT_NE(table, nullptr);
    // Slot 2 lays open the ids 0, 51 and 19, worth 1 + 13 + 7 = 21 points. The sum is written into
    // the seat's money label, which the result uses again later.
    world.pushFields("SHOW_PLAYER_CARD",
                     wire::byte(2) + wire::int16(3) + wire::byte(0) + wire::byte(51) + wire::byte(19));
    EXPECT_EQ(table->shown(1)->count(), 3);
    EXPECT_EQ(table->widgets().seats[1].money->text(), QStringLiteral("21 điểm"));
    // Taken before any time has passed, so this is the label's resting place. The rise below and
    // the return at the next match are both measured from it.
    const QPointF home = table->widgets().seats[1].money->node()->localPosition();
    world.step(1.1);
    EXPECT_EQ(table->widgets().seats[1].money->node()->localPosition(), home + QPointF(0, 100));
    // Slot 0 has the code 7, which stands for no placing, so seat 3 ends up with an empty grade.
    world.pushFields("GAMEOVER", PhomWorld::gameOver({{1, 1, 9000}, {2, 4, -6000}, {3, 0, -3000}, {0, 7, 0}}));
    world.step(2.6);
    const auto& seats = table->widgets().seats;
    EXPECT_EQ(seats[0].grade->text(), QStringLiteral("NHẤT"));
    EXPECT_EQ(seats[0].money->text(), QStringLiteral("+9,000"));
    EXPECT_EQ(seats[1].grade->text(), QStringLiteral("BÉT"));
    EXPECT_EQ(seats[1].money->text(), QStringLiteral("-6,000"));
    EXPECT_EQ(seats[2].grade->text(), QStringLiteral("MÓM"));
    EXPECT_EQ(seats[3].grade->text(), QString());
    // Together with the 2.6 seconds above this makes 3.6: the result is complete, but its clear is
    // still to come.
    world.step(1);
    EXPECT_TRUE(table->resultShown());
    EXPECT_FALSE(table->isPlaying());
    // The next match comes before the table was cleared: the old clear never runs into it.
    world.pushFields("START_MATCH", PhomWorld::startMatch({{1, {{1, -1, kHand}}}, {2, {{1, 9}}}}));
    EXPECT_TRUE(table->isPlaying());
    EXPECT_EQ(table->shown(1)->count(), 0);
    EXPECT_FALSE(seats[0].money->node()->activeSelf());
    // The label had risen by 100. Left there, the next result would start its rise from the wrong
    // height.
    EXPECT_EQ(seats[1].money->node()->localPosition(), home) << "the cleared result text is back in its place";
    world.step(3);
    // The discard falls between two long steps. A leftover clear would wipe the hand or this card,
    // whether it ran before the move or after it.
    world.pushFields("MOVE", PhomWorld::move(cards("KD"), 1, 1, 1, 4));
    world.step(6);
    // Nine cards were dealt and one was discarded; an emptied hand would show 0 here.
    EXPECT_EQ(table->hand().count(), 8);
    EXPECT_EQ(table->discards(0)->ids(), cards("KD"));
    EXPECT_TRUE(table->widgets().stock->activeSelf());
}

TEST(PhomTable, ARegisteredLeaveGoesOutAtTheMatchsEndBeforeTheNextMatch)
{
    PhomWorld world;
    PhomController* table = world.open(seatedMatch(PhomWorld::kWait));
    ASSERT_NE(table, nullptr);
    // During a match the leave button only notes the wish. Nothing may be sent until the match has
    // ended, as the next two checks hold.
    table->showNoti();
    EXPECT_TRUE(table->regQuit());
    EXPECT_TRUE(world.sentFields("ENTER_PARENT_PLACE").empty());
    world.pushFields("GAMEOVER", PhomWorld::gameOver({{1, 1, 9000}, {2, 2, -9000}}));
    // Checked without any step after the push, so the request has to go out while the result is
    // being handled and not after its display.
    EXPECT_EQ(world.sentFields("ENTER_PARENT_PLACE").size(), 1u) << "at the end, before any next match";
    // The next match right behind changes nothing: the player is on the way out.
    world.server().push(testsupport::frameWithCode(PhomWorld::codeOf("START_MATCH"),
                                                   PhomWorld::startMatch({{1, {{1, -1, kHand}}}, {2, {{1, 9}}}})));
    EXPECT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableList"; }));
    // Counted again once the table list is up: the start of the next match must not have sent a
    // second request.
    EXPECT_EQ(world.sentFields("ENTER_PARENT_PLACE").size(), 1u);
}

TEST(PhomTable, ALeaveTakenBackDuringTheMatchStaysAtTheTableThroughTheResult)
{
    PhomWorld world;
    PhomController* table = world.open(seatedMatch(PhomWorld::kWait));
    ASSERT_NE(table, nullptr);
    table->showNoti();
    // The second press takes the first one back, so the wish to leave works as a switch while the
    // match runs.
    table->showNoti();
    EXPECT_FALSE(table->regQuit());
    world.pushFields("GAMEOVER", PhomWorld::gameOver({{1, 1, 9000}, {2, 2, -9000}}));
    // Time enough for the result to be shown, so a leave that was merely delayed would come out
    // here.
    world.step(4);
    world.settle();
    EXPECT_TRUE(world.sentFields("ENTER_PARENT_PLACE").empty());
    EXPECT_EQ(PhomController::instance(), table);
    // This decides what the button does next: the same call that only noted the wish during the
    // match sends the request now.
    EXPECT_FALSE(table->isPlaying());
    // The match is over: the leave button leaves at once now.
    table->showNoti();
    EXPECT_TRUE(world.stepUntil([&] { return world.sentFields("ENTER_PARENT_PLACE").size() == 1; }));
}

} // namespace
} // namespace games::cards::phom::test
