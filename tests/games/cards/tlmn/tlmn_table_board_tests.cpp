// The board controller of the Tiến lên table against the scripted server: its own reading of
// the shared commands, the 13 fixed card objects (sorted by the server, reordered by a drag,
// played), the match end, kicks, owner changes, the leave flow and the client mode.
#include "tests/games/cards/tlmn/tlmn_table_world.h"

#include "core/services/app_state.h"
#include "core/services/sound_manager.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/game_catalog.h"
#include "entry/shell.h"
#include "entry/table_registry.h"
#include "games/cards/common/card.h"
#include "games/cards/common/card_node.h"
#include "games/cards/tlmn/board_manager.h"
#include "games/cards/tlmn/card_control.h"
#include "games/cards/tlmn/tlmn_choice.h"
#include "games/cards/tlmn/tlmn_controler.h"
#include "tests/support/node_checks.h"
#include "tests/support/wire_fields.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/handler.h"

#include <gtest/gtest.h>

#include <set>

namespace games::cards::tlmn::test {
namespace {

using testsupport::shown;

namespace wire = testsupport::wire;

// Runs the shared world on the scene built with the board controller. Tests keep one world per
// case, so hands, clocks and sent frames do not carry over from the case before.
class BoardWorld : public TlmnWorld {
public:
    BoardWorld() : TlmnWorld(&buildBoard) {}
    BoardManager* openBoard(const QByteArray& full, const QString& refuseLeave = {})
    {
        // The refusal text goes through to the opening, where it sets up the answer to a later
        // leave request. Null means that the table did not open.
        return openTable(full, refuseLeave) ? BoardManager::instance() : nullptr;
    }
};

// A running match with the player at slot 2 and slot 1 free. Seats are counted on from the own
// slot, so slot 3 with 10 cards is seat 1 and slot 0 with 13 is seat 2. The default turn is the
// player's own.
QByteArray seatedMatch(int turnSlot = 2)
{
    return TlmnWorld::fullState(2, true, kThree, turnSlot, 20, 5, TlmnWorld::kTurnState,
                                {{2, 1, -1, kHand}, {0, 0, 13}, {3, 0, 10}});
}

// The same three players with no match, no turn and no card lines, for tests that start the match
// or the count-down themselves.
QByteArray waiting()
{
    return TlmnWorld::fullState(2, false, kThree, -1, 0, 0, 0, {});
}

// True only when the first two play buttons are both visible; the third has no part in it.
bool buttonsShown(const BoardManager& t)
{
    return shown(t.widgets().table.playButtons[0]) && shown(t.widgets().table.playButtons[1]);
}

// "SET_CARDS": three dropped bytes, then the ids.
QByteArray setCards(const std::vector<int>& ids)
{
    // The count is two bytes wide and each id one byte, so a hand of five is 3 + 2 + 5 = 10 bytes.
    QByteArray out = wire::byte(0) + wire::byte(0) + wire::byte(0) + wire::int16(int(ids.size()));
    for (int id : ids)
        out += wire::byte(id);
    return out;
}

// "GAMEOVER" as the board reads it: slot, pulse flag, money, then a text.
QByteArray boardGameOver(const std::vector<std::tuple<int, int, std::int64_t>>& entries, const QString& note = {})
{
    // Each entry takes 1 + 1 + 8 bytes after the leading count. The text is written even when it
    // is empty, because the board ignores a frame that ends before it.
    QByteArray out = wire::byte(int(entries.size()));
    for (const auto& [slot, pulse, money] : entries)
        out += wire::byte(slot) + wire::byte(pulse) + wire::int64(money);
    return out + wire::str(note);
}

// Answers the request with a bare success. The new order does not come with it: the test pushes
// "SET_CARDS" itself afterwards. Register this before calling sortCard().
void answerSort(BoardWorld& world)
{
    world.server().on(TlmnWorld::codeOf("SORT_CARD"),
                      testsupport::replyWith(testsupport::successReply(TlmnWorld::codeOf("SORT_CARD"))));
}

// Works on its own copy, so the shared kHand keeps the order in which it was dealt.
std::vector<int> sorted(std::vector<int> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(BoardTable, TheSceneCarriesTheBoardControllerRegisteredForGameOne)
{
    BoardWorld world;
    BoardManager* table = world.openBoard(waiting());
    ASSERT_NE(table, nullptr);
    // Only one of the two controllers may live in the scene; the classic one must be absent here.
    EXPECT_EQ(TLMNControler::instance(), nullptr);
    EXPECT_EQ(entry::TableRegistry::instance().find(QStringLiteral("1"), QStringLiteral("BoardManager")), table);
    // The number is exact, so adding or dropping a command handler has to be matched here.
    EXPECT_EQ(table->handlers().commands().size(), 13);
    EXPECT_EQ(table->widgets().table.title->text(), QStringLiteral("TLMN - 5,000 GOLD"));
}

// A snapshot shows just the counts it carries. In the hand of five no line names slots 0 and 3, so
// their seats stay at -1, unlike at a deal, where such seats get 13.
TEST(BoardTable, TheSnapshotDrawsTheHandAsTheFirstObjectsAndTheOtherSeatsCounts)
{
    struct Case {
        const char* name;
        QByteArray full;
        std::vector<int> shownCards;
        std::vector<int> counts; // seats 0..3
        bool buttons;
    };
    // A watcher has no own slot, so seats equal slots: slot 0's 13 cards are at seat 0 and the
    // free slot 1 leaves seat 1 at -1. The buttons stay hidden although the turn is at slot 2.
    const Case cases[] = {
        {"my turn", seatedMatch(2), kHand, {-1, 10, 13, -1}, true},
        {"another's turn", seatedMatch(0), kHand, {-1, 10, 13, -1}, false},
        {"no turn", seatedMatch(-1), kHand, {-1, 10, 13, -1}, false},
        {"watching", TlmnWorld::fullState(-1, true, kThree, 2, 20, 0, 0, {{0, 0, 13}, {2, 0, 12}, {3, 0, 9}}), {},
         {13, -1, 12, 9}, false},
        {"a hand of five", TlmnWorld::fullState(2, true, kThree, 2, 20, 0, 0, {{2, 1, -1, {7, 8, 9, 10, 11}}}),
         {7, 8, 9, 10, 11}, {-1, -1, -1, -1}, true},
        {"no match", waiting(), {}, {-1, -1, -1, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardWorld world;
        BoardManager* table = world.openBoard(c.full);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->shownCards(), c.shownCards);
        // The drawn objects and the held ids are separate lists that must agree here; after a play
        // they differ, as hidden cards keep their ids.
        EXPECT_EQ(table->myCardIds(), c.shownCards);
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_EQ(table->seatCount(seat), c.counts[std::size_t(seat)]) << seat;
        EXPECT_EQ(buttonsShown(*table), c.buttons);
    }
}

TEST(BoardTable, TheCountDownCarriesNoSecondsGoneInThisReading)
{
    BoardWorld world;
    BoardManager* table = world.openBoard(waiting());
    ASSERT_NE(table, nullptr);
    world.pushFields("SET_TURN", wire::byte(-2) + wire::int16(10));
    ASSERT_TRUE(table->countdown().running());
    EXPECT_EQ(table->widgets().table.countdown->text(), QStringLiteral("CHUẨN BỊ"));
    // A length of zero stops the count-down instead of starting an empty one.
    world.pushFields("SET_TURN", wire::byte(-2) + wire::int16(0));
    EXPECT_FALSE(table->countdown().running());
    // Any other slot carries three fields; two are a cut-short frame.
    world.pushFields("SET_TURN", wire::byte(0) + wire::int16(20));
    // No turn was running before, so the clock being still means that the short frame started
    // nothing.
    EXPECT_FALSE(table->turnClock().running());
    // With 15 of 20 seconds gone, (20 - 15) / 20 = 0.25 of the ring is left. The small tolerance
    // allows for time that passes before the reading.
    world.pushFields("SET_TURN", wire::byte(0) + wire::int16(20) + wire::int16(15));
    ASSERT_TRUE(table->turnClock().running());
    EXPECT_NEAR(table->turnClock().fill(), 0.25, 0.02);
    EXPECT_FALSE(buttonsShown(*table));
    // Replaces the clip left by earlier steps, so the "set_turn" found below was played for the
    // player's own turn.
    services::SoundManager::instance().PlayUISound(QString());
    world.pushFields("SET_TURN", wire::byte(2) + wire::int16(20) + wire::int16(0));
    EXPECT_TRUE(buttonsShown(*table));
    EXPECT_EQ(services::SoundManager::instance().sourceClip(services::SoundSource::UI), QStringLiteral("set_turn"));
}

// A watcher has another player's face-down cards at seat 0. Sitting down makes that seat the own
// one, so the old counts no longer fit the seats and must go.
TEST(BoardTable, TheServersStatesMoveNoButtonAndAWatcherWhoSitsLosesSeatZerosBacks)
{
    BoardWorld world;
    BoardManager* table = world.openBoard(
        TlmnWorld::fullState(-1, true, kThree, 0, 20, 0, 0, {{0, 0, 13}, {2, 0, 12}, {3, 0, 9}}));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->seatCount(0), 13);
    world.pushFields("ENTER_STATE", wire::byte(TlmnWorld::kTurnState));
    EXPECT_FALSE(buttonsShown(*table)) << "only a turn of the own slot shows them";
    world.pushFields("SLOT_IN_TABLE_CHANGED", TlmnWorld::slotChange({1, TlmnWorld::kMe}));
    EXPECT_EQ(table->board().mySlot(), 1);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(table->seatCount(seat), -1) << seat;
    // Slot 1 is now the own slot, so this turn brings out the buttons; the same state change that
    // could not show them must not hide them either.
    world.pushFields("SET_TURN", wire::byte(1) + wire::int16(20) + wire::int16(0));
    ASSERT_TRUE(buttonsShown(*table));
    world.pushFields("ENTER_STATE", wire::byte(3));
    EXPECT_TRUE(buttonsShown(*table));
}

// Pins the difference between the two readings: the frame that starts the board's count-down is
// too short for the classic table, which also expects the seconds gone.
TEST(BoardTable, TheOtherReadingsCountDownIsCutShortForTheClassicTable)
{
    // The same two-field count-down is no frame for TLMNControler, which reads three.
    TlmnWorld world;
    TLMNControler* table = world.open(waiting());
    ASSERT_NE(table, nullptr);
    world.pushFields("SET_TURN", wire::byte(-2) + wire::int16(10));
    EXPECT_FALSE(table->countdown().running());
}

TEST(BoardTable, SetCardsRedrawsTheHandOnlyAfterTheSortReply)
{
    BoardWorld world;
    BoardManager* table = world.openBoard(seatedMatch());
    ASSERT_NE(table, nullptr);
    // The order pushed here differs from the hand, so a board that took it without a pending sort
    // would show it.
    world.pushFields("SET_CARDS", setCards(sorted(kHand)));
    EXPECT_EQ(table->shownCards(), kHand) << "no sort was asked";
    answerSort(world);
    table->sortCard();
    ASSERT_TRUE(world.waitFor("SORT_CARD"));
    // Seeing the request sent is not enough: the reply has to be handled before "SET_CARDS" is
    // pushed, or the new order would be ignored.
    ASSERT_TRUE(world.stepUntil([&] { return table->sortPending(); }));
    // Five ids in no sorted order show that the board takes the server's list as it stands, and
    // that the hand may shrink from 13 with it.
    world.pushFields("SET_CARDS", setCards({5, 4, 3, 2, 15}));
    EXPECT_FALSE(table->sortPending());
    EXPECT_EQ(table->myCardIds(), (std::vector<int>{5, 4, 3, 2, 15}));
    EXPECT_EQ(table->shownCards(), (std::vector<int>{5, 4, 3, 2, 15})) << "the objects past the count are hidden";
    world.step(2);
    // Places in the row start at x = 64 and are 108 apart, so the fifth card rests at 64 + 108 * 4
    // = 496.
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(table->cardAt(i)->position().x(), 64 + 108 * i, 0.5) << i;
    // A later "SET_CARDS" without a new sort changes nothing.
    world.pushFields("SET_CARDS", setCards({9}));
    EXPECT_EQ(table->myCardIds(), (std::vector<int>{5, 4, 3, 2, 15}));
}

TEST(BoardTable, TheHandObjectsShowOnlyRealCardsAndNeverMoreThanThirteen)
{
    struct Case {
        const char* name;
        std::vector<int> ids;
        std::vector<int> shown;
    };
    // The fourteenth id is a valid card, so it can only be dropped for want of a hand object.
    std::vector<int> fourteen = kHand;
    fourteen.push_back(50);
    // Card ids run from 0 to 51. Of 3, 52, -1, 7, 127 and 51 the board keeps 3, 7 and 51 and
    // closes the gaps, so no empty place stays between them.
    const Case cases[] = {
        {"ids that are no card", {3, 52, -1, 7, 127, 51}, {3, 7, 51}},
        {"fourteen cards", fourteen, kHand},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardWorld world;
        BoardManager* table = world.openBoard(seatedMatch());
        ASSERT_NE(table, nullptr);
        // By the snapshot, and by the server's sort.
        world.pushFields("START_MATCH", TlmnWorld::startMatch({{2, 1, -1, c.ids}}));
        // The deal must be over before the hand is read and sorted, which dealing() confirms
        // below.
        world.step(3.5);
        EXPECT_EQ(table->shownCards(), c.shown);
        EXPECT_FALSE(table->dealing());
        answerSort(world);
        table->sortCard();
        ASSERT_TRUE(world.stepUntil([&] { return table->sortPending(); }));
        world.pushFields("SET_CARDS", setCards(c.ids));
        EXPECT_EQ(table->shownCards(), c.shown);
        // The filtering holds for the stored ids too, so a dropped id cannot come back through a
        // later drag or play.
        EXPECT_EQ(table->myCardIds(), c.shown);
    }
}

TEST(BoardTable, ADragReorderFollowedByTheServersOrderShowsEveryCardOnce)
{
    BoardWorld world;
    BoardManager* table = world.openBoard(seatedMatch());
    ASSERT_NE(table, nullptr);
    engine::Node* first = table->cardAt(0);
    // The card is taken out and put in at place 4: 15, 28, 41 and 3 each move one place left and 2
    // lands behind them.
    table->changeCardInMyCardList(0, 4);
    EXPECT_EQ(table->myCardIds(), (std::vector<int>{15, 28, 41, 3, 2, 16, 29, 42, 4, 17, 30, 43, 5}));
    EXPECT_EQ(table->cardAt(4), first) << "the object moves with its id";
    EXPECT_EQ(table->shownCards(), table->myCardIds());
    world.step(0.5);
    // Place 4 is at x = 496; the step gives the object time to slide there.
    EXPECT_NEAR(first->position().x(), 64 + 108 * 4, 0.5);
    // A place past the end is the last place; a from-place outside the hand changes nothing.
    table->changeCardInMyCardList(0, 40);
    // After the first drag place 0 holds 15, so that is the card sent to the end by the target 40.
    EXPECT_EQ(table->myCardIds().back(), 15);
    const std::vector<int> before = table->myCardIds();
    // 13 is the first index past a full hand and -1 the last one before it, the two nearest places
    // that must be refused.
    table->changeCardInMyCardList(13, 0);
    table->changeCardInMyCardList(-1, 0);
    EXPECT_EQ(table->myCardIds(), before);
    // The server's order replaces all of it.
    answerSort(world);
    table->sortCard();
    ASSERT_TRUE(world.stepUntil([&] { return table->sortPending(); }));
    world.pushFields("SET_CARDS", setCards(sorted(kHand)));
    const std::vector<int> shownNow = table->shownCards();
    EXPECT_EQ(shownNow, sorted(kHand));
    // A set drops duplicates, so equal sizes mean that no id is shown twice after objects and ids
    // were shuffled by the drags.
    EXPECT_EQ(std::set<int>(shownNow.begin(), shownNow.end()).size(), shownNow.size());
}

// Putting a card back where it came from must not leave selected cards lying in the row: both the
// dragged card 3 and the untouched card 5 have to end at the raised height.
TEST(BoardTable, AMoveInPlaceRaisesTheSelectedCardsAgain)
{
    BoardWorld world;
    BoardManager* table = world.openBoard(seatedMatch());
    ASSERT_NE(table, nullptr);
    table->controlAt(3)->onClickMe();
    table->controlAt(5)->onClickMe();
    world.step(0.2);
    table->changeCardInMyCardList(3, 3);
    world.step(0.2);
    EXPECT_EQ(table->myCardIds(), kHand);
    EXPECT_NEAR(table->cardAt(3)->position().y(), CardControl::kRaisedY, 0.5);
    EXPECT_NEAR(table->cardAt(5)->position().y(), CardControl::kRaisedY, 0.5);
    // The selection itself must survive as well as the height, since a raised card that is no
    // longer selected would not go out with a play.
    EXPECT_TRUE(table->controlAt(3)->realSelected());
}

TEST(BoardTable, OwnPlayedCardsHideButStayInTheHandAndCannotBeFiredAgain)
{
    BoardWorld world;
    BoardManager* table = world.openBoard(seatedMatch());
    ASSERT_NE(table, nullptr);
    world.server().on(TlmnWorld::codeOf("FIRE_CARD"),
                      testsupport::replyWith(testsupport::successReply(TlmnWorld::codeOf("FIRE_CARD"))));
    // Places 1 and 2 of kHand hold 15 and 28, the pair expected in the request and in the move
    // below.
    table->controlAt(1)->onClickMe();
    table->controlAt(2)->onClickMe();
    table->FireCard();
    const auto fired = world.waitFor("FIRE_CARD");
    ASSERT_TRUE(fired);
    // The request is a two-byte count followed by one byte per id, in hand order.
    EXPECT_EQ(*fired, wire::int16(2) + wire::byte(15) + wire::byte(28));
    // The server's "MOVE" for the own slot is what puts the cards in the middle; the answer to the
    // request is a bare success.
    world.pushFields("MOVE", TlmnWorld::move({15, 28}, 2));
    world.step(0.3);
    EXPECT_FALSE(shown(table->cardAt(1)));
    EXPECT_FALSE(shown(table->cardAt(2)));
    EXPECT_EQ(table->myCardIds(), kHand) << "played ids stay until the match ends";
    EXPECT_EQ(table->middle().lastPlay(), (std::vector<int>{15, 28}));
    // Hiding a played card must also drop its selection. If it stayed selected, the next play
    // would send 15 and 28 again.
    EXPECT_FALSE(table->controlAt(1)->realSelected());
    // Nothing raised now: the play goes out empty, as the table sends it.
    world.pushFields("SET_TURN", wire::byte(2) + wire::int16(20) + wire::int16(0));
    table->FireCard();
    world.step(0.1);
    // The second request is picked out by its index, so both must have reached the server before
    // it is read. Its count is zero and no ids follow.
    ASSERT_TRUE(world.stepUntil([&] { return world.sentFields("FIRE_CARD").size() == 2; }));
    EXPECT_EQ(world.sentFields("FIRE_CARD")[1], wire::int16(0));
}

// Slot 0 is seat 2, whose 13 cards become 13 - 3 = 10. The clock stops with the play itself,
// without waiting for the next "SET_TURN".
TEST(BoardTable, AnotherSeatsPlayLowersItsCountAndStopsTheClock)
{
    BoardWorld world;
    BoardManager* table = world.openBoard(seatedMatch(0));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->turnClock().running());
    world.pushFields("MOVE", TlmnWorld::move({7, 20, 33}, 0));
    EXPECT_EQ(table->seatCount(2), 10);
    EXPECT_FALSE(table->turnClock().running());
    world.step(0.7);
    EXPECT_EQ(table->middle().lastPlay(), (std::vector<int>{7, 20, 33}));
    // Clearing empties the remembered last play along with the middle.
    world.pushFields("CLEAR_CARDS", {});
    EXPECT_TRUE(table->middle().lastPlay().empty());
}

// With banner set, the text is the banner's and may be empty; without it, a text that is not empty
// is the seat's special result, and an empty one means that nothing is shown.
struct AttrCase {
    const char* name;
    int mode;
    bool banner;
    const char* text;    // the banner's, or the seat's first result line
};

TEST(BoardTable, SpecialHandsInTheBoardsOwnKeys)
{
    // The mode decides as well as the name: "quad_pair" puts up its banner with 1 but not with -1,
    // and "bet" does so with 0 but not with -2. "white_win" and "freeze" skip the banner and mark
    // the seat for the result.
    const AttrCase cases[] = {
        {"finish_by_3_of_spade_block", 0, true, "Chặn kết 3 bích"},
        {"finish_by_3_of_spade_fail", 0, true, ""},
        {"finish_by_3_of_spade_success", 2, true, "Kết 3 bích"},
        {"quad_pair", 1, true, "Tứ quý"},
        {"bet", 0, true, ""},
        {"bet", -2, false, ""},
        {"", -2, false, ""},
        {"quad_pair", -1, false, ""},
        {"pass_turn", 0, false, ""},
        {"white_win", 0, false, "THẮNG TRẮNG"},
        {"freeze", 2, false, "CÓNG"},
    };
    for (const AttrCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(c.mode));
        BoardWorld world;
        BoardManager* table = world.openBoard(seatedMatch());
        ASSERT_NE(table, nullptr);
        // Replaces the clip left by the opening, so the check below sees what this attribute
        // played or left alone.
        services::SoundManager::instance().PlayUISound(QString());
        world.pushFields("SET_PLAYER_ATTR", wire::byte(0) + wire::ascii(c.name) + wire::ascii("x") + wire::byte(c.mode));
        const engine::Text* banner = table->widgets().table.banner;
        EXPECT_EQ(banner->node()->activeSelf(), c.banner);
        EXPECT_EQ(services::SoundManager::instance().sourceClip(services::SoundSource::UI),
                  c.banner ? QStringLiteral("start_match") : QString());
        if (c.banner) {
            EXPECT_EQ(banner->text(), QString::fromUtf8(c.text));
            // The banner takes itself down after about three seconds, with no further command.
            world.step(3.1);
            EXPECT_FALSE(banner->node()->activeSelf());
        }
        const bool special = !c.banner && *c.text;
        // The attribute names slot 0, which is seat 2 for a player at slot 2.
        EXPECT_EQ(table->specialText(2), special ? QString::fromUtf8(c.text) : QString());
        if (special) {
            // Slot 0 wins 9000 here, yet its line must begin with the special text: "CÓNG" stands
            // in place of the word the amount would give.
            world.pushFields("GAMEOVER", boardGameOver({{0, 0, 9000}, {2, 0, -9000}}));
            EXPECT_TRUE(table->widgets().table.seats[2].money->text().startsWith(QString::fromUtf8(c.text) + u'\n'));
        }
    }
}

// Covers the three outcomes in one frame: 12000 gives "Thắng" with a plus sign, 0 gives "Hòa"
// without a sign and -5000 gives "Thua". The word follows the amount, the font follows the pulse
// flag.
TEST(BoardTable, TheResultReadsThePulseFlagAndTheTrailingText)
{
    BoardWorld world;
    BoardManager* table = world.openBoard(seatedMatch());
    ASSERT_NE(table, nullptr);
    // Without its trailing text the frame is cut short and changes nothing.
    world.pushFields("GAMEOVER", wire::byte(1) + wire::byte(2) + wire::byte(0) + wire::int64(12000));
    EXPECT_TRUE(table->isPlaying());
    world.pushFields("GAMEOVER", boardGameOver({{2, 1, 12000}, {0, 0, 0}, {3, 0, -5000}}, QStringLiteral("ván 7")));
    EXPECT_FALSE(table->isPlaying());
    // The end of the match empties the hand, including ids of cards played earlier.
    EXPECT_TRUE(table->myCardIds().empty());
    const auto& seats = table->widgets().table.seats;
    EXPECT_EQ(seats[0].money->text(), QStringLiteral("Thắng\n+12000"));
    EXPECT_EQ(seats[2].money->text(), QStringLiteral("Hòa\n0"));
    EXPECT_EQ(seats[1].money->text(), QStringLiteral("Thua\n-5000"));
    const auto& fonts = table->widgets().table.fonts;
    // Flag 1 picks the second font and flag 0 the first. The draw and the loss share the first, so
    // the sign of the amount has no say in it.
    EXPECT_EQ(seats[0].money->fontSize(), fonts[1].fontSize);
    EXPECT_EQ(seats[2].money->fontSize(), fonts[0].fontSize);
    EXPECT_EQ(seats[1].money->fontSize(), fonts[0].fontSize);
    // Only the pulsing result grows and shrinks.
    world.step(0.5);
    EXPECT_GT(seats[0].money->node()->scale().x(), 1.05);
    EXPECT_DOUBLE_EQ(seats[2].money->node()->scale().x(), 1.0);
    world.step(1.5);
    // Two seconds in, the pulse must still be running, which a single grow and shrink would not
    // be.
    EXPECT_TRUE(engine::tween::isTweening(seats[0].money->node()));
    EXPECT_FALSE(buttonsShown(*table));
}

// A kick for slot -1 is only a message and leaves the player at the table; one for the own slot
// closes the table and hands its text to the list.
TEST(BoardTable, AKickStoresItsMessageForTheTableListAndTheOwnerMarkFollowsTheServer)
{
    BoardWorld world;
    BoardManager* table = world.openBoard(seatedMatch());
    ASSERT_NE(table, nullptr);
    world.pushFields("OWNER_CHANGED", wire::byte(3));
    // Slot 3 is seat 1, and every other seat must be without the mark, so an old owner cannot keep
    // it.
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(shown(table->widgets().table.seats[std::size_t(seat)].ownerMark.get()), seat == 1) << seat;
    world.pushFields("KICK_PLAYER", wire::byte(-1) + wire::str(QStringLiteral("Chủ bàn nhắc bạn")));
    EXPECT_EQ(world.shownScene(), QStringLiteral("TLMN"));
    const entry::ShellLayout& shell = world.shell().layout();
    // The shell has two error texts, and either one may carry the message.
    EXPECT_TRUE(shell.errorText->text().contains(QStringLiteral("nhắc bạn"))
                || shell.errorText2->text().contains(QStringLiteral("nhắc bạn")));
    world.server().push(testsupport::frameWithCode(TlmnWorld::codeOf("KICK_PLAYER"),
                                                   wire::byte(2) + wire::str(QStringLiteral("Bạn bị mời ra"))));
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableList"; }));
    EXPECT_EQ(services::AppState::instance().currentScreen, QStringLiteral("TLMNK"));
    EXPECT_EQ(services::AppState::instance().pendingKickMessage, QStringLiteral("Bạn bị mời ra"));
    // The server has already put the player out, so the table must not ask to leave as well.
    EXPECT_TRUE(world.sentFields("ENTER_PARENT_PLACE").empty());
}

// During a deal each press of the button turns the registration on or off and sends nothing; with
// no match running the same call sends the request.
TEST(BoardTable, TheLeaveButtonRegistersDuringTheDealAndLeavesAtOnceOtherwise)
{
    BoardWorld world;
    BoardManager* table = world.openBoard(waiting());
    ASSERT_NE(table, nullptr);
    world.pushFields("START_MATCH", TlmnWorld::startMatch({{2, 1, -1, kHand}, {0, 0, 13}, {3, 0, 13}}));
    ASSERT_TRUE(table->dealing());
    table->showNoti();
    EXPECT_TRUE(table->regQuit());
    EXPECT_EQ(table->widgets().table.leaveNoticeText->text(), QStringLiteral("Bạn đã đăng ký rời bàn."));
    // A horizontal scale of -1 mirrors the icon while a leave is registered.
    EXPECT_DOUBLE_EQ(table->widgets().table.leaveIcon->scale().x(), -1);
    table->showNoti();
    EXPECT_FALSE(table->regQuit());
    EXPECT_EQ(table->widgets().table.leaveNoticeText->text(), QStringLiteral("Bạn đã hủy đăng ký rời bàn."));
    EXPECT_TRUE(world.sentFields("ENTER_PARENT_PLACE").empty());
    // Ends the match, so the next press takes the direct way out. The registration was cancelled
    // just before, so the single request counted at the end comes from that press.
    world.pushFields("GAMEOVER", boardGameOver({{2, 0, 100}, {0, 0, -100}}));
    table->showNoti();
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableList"; }));
    EXPECT_EQ(world.sentFields("ENTER_PARENT_PLACE").size(), 1u);
}

TEST(BoardTable, ARegisteredLeaveGoesAtTheMatchsEndBeforeTheNextCountDown)
{
    BoardWorld world;
    BoardManager* table = world.openBoard(seatedMatch());
    ASSERT_NE(table, nullptr);
    table->showNoti();
    ASSERT_TRUE(table->regQuit());
    world.pushFields("GAMEOVER", boardGameOver({{2, 0, 100}, {0, 0, -100}}));
    // The request is counted right after "GAMEOVER", with no stepping in between.
    EXPECT_EQ(world.sentFields("ENTER_PARENT_PLACE").size(), 1u) << "at the end, not waiting for a count-down";
    // A count-down arriving while the leave is under way must not send a second request; the last
    // check still finds one.
    world.server().push(testsupport::frameWithCode(TlmnWorld::codeOf("SET_TURN"), wire::byte(-2) + wire::int16(10)));
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableList"; }));
    EXPECT_EQ(world.sentFields("ENTER_PARENT_PLACE").size(), 1u);
}

TEST(BoardTable, ARefusedLeaveKeepsTheTableFollowingTheServer)
{
    BoardWorld world;
    BoardManager* table = world.openBoard(waiting(), QStringLiteral("Chưa rời được"));
    ASSERT_NE(table, nullptr);
    // Kept to compare after the refusal: a table that lost its handlers would stay on screen but
    // no longer follow the match.
    const int handlers = int(table->handlers().commands().size());
    table->showNoti();
    // requesting() turns false once the refusal has been handled; the scene and the handlers are
    // checked only then.
    ASSERT_TRUE(world.stepUntil([&] { return !table->leaveFlow().requesting(); }));
    EXPECT_EQ(world.sentFields("ENTER_PARENT_PLACE").size(), 1u);
    EXPECT_EQ(world.shownScene(), QStringLiteral("TLMN"));
    EXPECT_EQ(int(table->handlers().commands().size()), handlers);
    EXPECT_FALSE(table->regQuit());
    // A real match start shows that the handlers still work, beyond their number being right.
    world.pushFields("START_MATCH", TlmnWorld::startMatch({{2, 1, -1, kHand}}));
    EXPECT_TRUE(table->isPlaying());
    EXPECT_EQ(table->myCardIds(), kHand);
}

TEST(BoardTable, AChangedClientModeIsSetFirstAndTheTableIsRebuiltTwice)
{
    BoardWorld world;
    // Requested and current mode must differ before the table opens, because the opening compares
    // them and sends the change.
    services::AppState::instance().requestedClientMode = 1;
    services::AppState::instance().clientMode = 0;
    world.server().on(TlmnWorld::codeOf("SET_CLIENT_MODE"),
                      testsupport::replyWith(testsupport::successReply(TlmnWorld::codeOf("SET_CLIENT_MODE"))));
    BoardManager* table = world.openBoard(seatedMatch());
    ASSERT_NE(table, nullptr);
    // The table asks for its data twice, so the test waits for the second request and then
    // settles, which lets its answer rebuild the table before the hand is read.
    ASSERT_TRUE(world.stepUntil([&] { return world.sentFields("GET_TABLE_DATA_EX").size() == 2; }));
    world.settle();
    EXPECT_EQ(world.sentFields("SET_CLIENT_MODE"), std::vector<QByteArray>{wire::byte(1)});
    EXPECT_EQ(services::AppState::instance().clientMode, 1);
    EXPECT_EQ(table->myCardIds(), kHand);
    // The second build must replace the first: the hand shows its 13 cards once.
    EXPECT_EQ(table->shownCards(), kHand);
}

TEST(BoardTable, TheInvitePanelListsTheZonesPlayersByTheSharedReader)
{
    BoardWorld world;
    BoardManager* table = world.openBoard(waiting());
    ASSERT_NE(table, nullptr);
    // The reader takes these fields in this order and width. Only the name differs between
    // records; a wrong width would shift the second record and spoil "nam".
    auto record = [](const char* name) {
        return wire::int64(1) + wire::ascii(name) + wire::byte(0) + wire::int64(0) + wire::int64(0) + wire::int64(0)
               + wire::int16(0) + wire::ascii("") + wire::int16(0);
    };
    world.server().on(TlmnWorld::codeOf("LIST_ZONE_PLAYER"),
                      testsupport::replyWith(testsupport::successReply(
                          TlmnWorld::codeOf("LIST_ZONE_PLAYER"), wire::int16(2) + record("tu") + record("nam"))));
    // Opening the panel sends the request for the list, so the answer has to be registered first.
    table->openInvitePanel(true);
    ASSERT_TRUE(world.stepUntil([&] { return !table->invitable().isEmpty(); }));
    EXPECT_EQ(table->invitable(), (QStringList{QStringLiteral("tu"), QStringLiteral("nam")}));
    EXPECT_TRUE(shown(table->widgets().invitePanel));
    EXPECT_EQ(table->widgets().inviteList->text(), QStringLiteral("tu\nnam"));
    table->openInvitePanel(false);
    // Hiding is checked after half a second of stepping, not right after the call.
    world.step(0.5);
    EXPECT_FALSE(shown(table->widgets().invitePanel));
}

} // namespace
} // namespace games::cards::tlmn::test

namespace games::cards::tlmn::test {
namespace {

// The catalog's scene "TLMN" carries the controller the setting names.
class ChoiceWorld : public TlmnWorld {
public:
    // The scene is built through the catalog entry of game "1" and not by a fixed builder, so the
    // choice under test is made by the same path as in the program.
    ChoiceWorld()
        : TlmnWorld([](engine::Node& root) { entry::GameCatalog::instance().byGameKey(QStringLiteral("1"))->table->buildScene(root); })
    {
    }
};

TEST(BoardChoice, ThePreferenceAndTheRunsOptionPickTheController)
{
    struct Case {
        const char* name;
        const char* stored; // nullptr: no preference
        std::optional<TlmnController> override;
        bool board;
    };
    // The option beats the stored preference in both directions. With neither, or with a stored
    // name that matches no controller, the classic one is used.
    const Case cases[] = {
        {"nothing set", nullptr, std::nullopt, false},
        {"the board stored", "BoardManager", std::nullopt, true},
        {"the classic stored", "TLMNControler", std::nullopt, false},
        {"an unknown name stored", "Board", std::nullopt, false},
        {"the option over the preference", "TLMNControler", TlmnController::Board, true},
        {"the option back to the classic", "BoardManager", TlmnController::Classic, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The preference is written after the world is set up and before the table opens, as the
        // controller is picked when the scene is built.
        ChoiceWorld world;
        if (c.stored)
            engine::Preferences::setString(QString::fromLatin1(kControllerPreference), QString::fromLatin1(c.stored));
        overrideController(c.override);
        EXPECT_EQ(chosenController() == TlmnController::Board, c.board);
        ASSERT_TRUE(world.openTable(waiting()));
        // Exactly one controller may exist: the chosen one is present and the other one null.
        EXPECT_EQ(BoardManager::instance() != nullptr, c.board);
        EXPECT_EQ(TLMNControler::instance() != nullptr, !c.board);
        // The option outlives the world, so it is taken back here and does not decide the
        // controller for later tests.
        overrideController(std::nullopt);
    }
    EXPECT_EQ(controllerNamed(QStringLiteral("BoardManager")), TlmnController::Board);
    EXPECT_EQ(controllerNamed(QStringLiteral("TLMNControler")), TlmnController::Classic);
    // Names must match in full: "tlmn" gives no controller, and falling back to the classic one is
    // left to chosenController().
    EXPECT_EQ(controllerNamed(QStringLiteral("tlmn")), std::nullopt);
    // The stored text has to be the very name that controllerNamed() understands, or the choice
    // would be lost when read back.
    storeController(TlmnController::Board);
    EXPECT_EQ(engine::Preferences::getString(QString::fromLatin1(kControllerPreference)), QStringLiteral("BoardManager"));
}

} // namespace
} // namespace games::cards::tlmn::test
