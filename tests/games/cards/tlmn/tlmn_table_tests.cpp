// The Tiến lên table against the scripted server: the full state, seats, the leave flow, a
// new match inside the last one's clear, the play buttons and untrusted cards.
#include "tests/games/cards/tlmn/tlmn_table_world.h"

#include "core/net/game_socket.h"
#include "core/net/server_connection.h"
#include "core/protocol/command_key.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/shell.h"
#include "entry/table_interface.h"
#include "entry/table_registry.h"
#include "games/cards/common/card.h"
#include "games/cards/common/card_node.h"
#include "games/cards/tlmn/tlmn_controler.h"
#include "tests/support/node_checks.h"
#include "tests/support/wire_fields.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/handler.h"

#include <gtest/gtest.h>

namespace games::cards::tlmn::test {
namespace {

using testsupport::shown;

namespace wire = testsupport::wire;

// The seat's panel decides, not the text: a hidden panel reads as an empty string even if the
// widget still holds an old name. That lets the tests compare an empty seat with "".
QString nameAt(const TLMNControler& t, int seat)
{
    const engine::Text* text = t.widgets().seats[std::size_t(seat)].name.get();
    return text && text->node()->parent()->activeSelf() ? text->text() : QString();
}

// False as soon as one of the three buttons is hidden.
bool buttonsShown(const TLMNControler& t)
{
    return shown(t.widgets().playButtons[0]) && shown(t.widgets().playButtons[1]) && shown(t.widgets().playButtons[2]);
}

// The state most tests below start from. Slot 2 is the local player with a full hand and the turn,
// 5 of its 20 seconds gone; slot 0 holds 13 cards and slot 3 holds 10. The entry with slot -1 is
// no player but the play lying in the middle, cards 6 and 19.
QByteArray seatedMatch()
{
    return TlmnWorld::fullState(2, true, kThree, 2, 20, 5, TlmnWorld::kTurnState,
                                {{2, 1, -1, kHand}, {0, 0, 13}, {3, 0, 10}, {-1, 0, -1, {6, 19}}});
}

// What one full state must leave on the table. The lists run by seat, not by slot.
struct LoadCase {
    const char* name;
    QByteArray fullState;
    std::vector<QString> names; // seat 0..3
    int handCards;
    std::vector<int> seatCounts; // -1: no face-down hand
    bool buttons;
    int ownerSeat;
};

TEST(TlmnTable, TheFullStateDrawsASeatedPlayerAndAWatcher)
{
    // A seated player is turned to seat 0: slot 3 becomes seat 1 and slot 0 seat 2. A watcher has
    // slot -1 and nothing to turn by, so slots and seats are the same. The owner in slot 0
    // therefore shows at seat 2 in the first case and at seat 0 in the second.
    const LoadCase cases[] = {
        {"seated in slot 2", seatedMatch(), {"me", "binh", "an", ""}, 13, {-1, 10, 13, -1}, true, 2},
        {"watching", TlmnWorld::fullState(-1, true, kThree, 0, 20, 0, TlmnWorld::kTurnState, {{0, 0, 13}, {2, 0, 13}, {3, 0, 10}}),
         {"an", "", "me", "binh"}, 0, {13, -1, 13, 10}, false, 0},
        {"no match", TlmnWorld::fullState(2, false, kThree, -1, 0, 0, 0, {}), {"me", "binh", "an", ""}, 0,
         {-1, -1, -1, -1}, false, 2},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        TlmnWorld world;
        TLMNControler* table = world.open(c.fullState);
        ASSERT_NE(table, nullptr);
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(nameAt(*table, seat), c.names[std::size_t(seat)]) << "seat " << seat;
            // The own hand lies face up and is not counted here, so seat 0 expects -1 when seated.
            // For the watcher the player at seat 0 is someone else and shows 13 backs.
            EXPECT_EQ(table->seatCount(seat), c.seatCounts[std::size_t(seat)]) << "seat " << seat;
            EXPECT_EQ(shown(table->widgets().seats[std::size_t(seat)].ownerMark.get()), seat == c.ownerSeat) << seat;
        }
        EXPECT_EQ(table->hand().count(), c.handCards);
        EXPECT_EQ(buttonsShown(*table), c.buttons);
        EXPECT_FALSE(world.engine().input().multiTouch()) << "one finger at a time at the table";
    }
}

TEST(TlmnTable, TheFullStateLaysTheMiddleStartsTheClockAndTitlesTheTable)
{
    TlmnWorld world;
    TLMNControler* table = world.open(seatedMatch());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->middle().lastPlay(), (std::vector<int>{6, 19}));
    EXPECT_EQ(table->hand().cards(), kHand);
    ASSERT_TRUE(table->turnClock().running());
    // 5 of 20 seconds were gone when the state was sent; the clock has run since.
    EXPECT_LE(table->turnClock().fill(), 0.75);
    EXPECT_TRUE(shown(table->widgets().seats[0].ring->node()));
    EXPECT_EQ(table->widgets().title->text(), QStringLiteral("TLMN - 5,000 GOLD"));
    // A drawn seat's balance leads with a blank: the own seat in full, the others short.
    EXPECT_EQ(table->widgets().seats[0].balance->text(), QStringLiteral(" 50,000"));
    EXPECT_EQ(table->widgets().seats[1].balance->text(), QStringLiteral(" 9 K"));
    EXPECT_TRUE(table->isPlaying());
}

// The state id 77 means nothing to the table. Names, hand and clock must come through all the
// same; just the buttons, which follow from the state, wait for an ENTER_STATE the table knows.
TEST(TlmnTable, AnUnknownStateIsSkippedAndTheRestOfTheSnapshotApplied)
{
    TlmnWorld world;
    TLMNControler* table = world.open(TlmnWorld::fullState(2, true, kThree, 2, 20, 0, 77, {{2, 1, -1, kHand}}));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(nameAt(*table, 1), QStringLiteral("binh"));
    EXPECT_EQ(table->hand().count(), 13);
    EXPECT_TRUE(table->turnClock().running());
    EXPECT_FALSE(buttonsShown(*table));
    world.pushFields("ENTER_STATE", wire::byte(TlmnWorld::kTurnState));
    EXPECT_TRUE(buttonsShown(*table));
}

// Sitting down turns the whole table. While watching, slots 0 and 1 are seats 0 and 1. With the
// own slot 3, slot 0 moves to seat (0 - 3 + 4) % 4 = 1 and slot 1 to seat 2.
TEST(TlmnTable, AWatcherWhoSitsDownSeesEverySeatRoundTheirOwn)
{
    TlmnWorld world;
    TLMNControler* table = world.open(TlmnWorld::fullState(-1, false, {{0, "an"}, {1, "binh"}}, -1, 0, 0, 0, {}));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(nameAt(*table, 0), QStringLiteral("an"));
    EXPECT_EQ(nameAt(*table, 1), QStringLiteral("binh"));
    world.pushFields("SLOT_IN_TABLE_CHANGED", TlmnWorld::slotChange({3, TlmnWorld::kMe}));
    EXPECT_EQ(table->board().mySlot(), 3);
    EXPECT_EQ(nameAt(*table, 0), QStringLiteral("me"));
    EXPECT_EQ(nameAt(*table, 1), QStringLiteral("an"));
    EXPECT_EQ(nameAt(*table, 2), QStringLiteral("binh"));
    EXPECT_EQ(nameAt(*table, 3), QString());
    // An empty name frees the slot. Slot 1 is seat 2 by now, and two players remain.
    world.pushFields("SLOT_IN_TABLE_CHANGED", TlmnWorld::slotChange({1, ""}));
    EXPECT_EQ(nameAt(*table, 2), QString());
    EXPECT_EQ(table->board().playerCount(), 2);
}

// One table takes the whole series, so a frame that were half applied would show in its own checks
// and in those after it.
TEST(TlmnTable, CutShortFramesChangeNothing)
{
    TlmnWorld world;
    TLMNControler* table = world.open(seatedMatch());
    ASSERT_NE(table, nullptr);
    // The values are picked to differ from the seated match, so that applying a frame would be
    // visible: a new name for the empty slot 1, another hand, another owner, the turn on slot 0
    // and a kick for the local player.
    const struct {
        const char* command;
        QByteArray whole;
    } frames[] = {
        {"SLOT_IN_TABLE_CHANGED", TlmnWorld::slotChange({1, "moi"})},
        {"START_MATCH", TlmnWorld::startMatch({{2, 1, -1, {7, 8, 9}}})},
        {"MOVE", TlmnWorld::move({2, 15}, 2)},
        {"GAMEOVER", TlmnWorld::gameOver({{2, 5000}, {0, -5000}})},
        {"OWNER_CHANGED", wire::byte(3)},
        {"KICK_PLAYER", wire::byte(2) + wire::str(QStringLiteral("Bạn bị mời ra"))},
        {"SET_TURN", wire::byte(0) + wire::int16(30) + wire::int16(0)},
    };
    for (const auto& f : frames) {
        // OWNER_CHANGED has a single byte, so its three cuts all come down to an empty frame.
        for (int cut : {1, 2, 3}) {
            SCOPED_TRACE(std::string(f.command) + " less " + std::to_string(cut));
            world.pushFields(f.command, f.whole.left(f.whole.size() - cut));
            EXPECT_EQ(table->hand().cards(), kHand);
            // Slot 1 would sit at seat 3; the name stays empty if the cut seat change was dropped.
            EXPECT_EQ(nameAt(*table, 3), QString());
            // Slot 0 is still the owner. The two ring checks below do the same for SET_TURN, which
            // would have moved the ring from seat 0 to seat 2.
            EXPECT_TRUE(shown(table->widgets().seats[2].ownerMark.get()));
            EXPECT_TRUE(table->isPlaying());
            EXPECT_TRUE(shown(table->widgets().seats[0].ring->node()));
            EXPECT_FALSE(shown(table->widgets().seats[2].ring->node()));
            EXPECT_EQ(world.shownScene(), QStringLiteral("TLMN"));
        }
    }
}

TEST(TlmnTable, ARefusedLeaveKeepsTheTableLive)
{
    TlmnWorld world;
    // The second argument is the message with which the server turns the leave down.
    TLMNControler* table = world.open(TlmnWorld::fullState(2, false, kThree, -1, 0, 0, 0, {}), QStringLiteral("Chưa rời được"));
    ASSERT_NE(table, nullptr);
    // Outside a match there is nothing to wait for, so the request goes out at once.
    table->showNoti();
    ASSERT_TRUE(world.stepUntil([&] { return !table->leaveFlow().requesting(); }));
    EXPECT_EQ(world.sentFields("ENTER_PARENT_PLACE"), std::vector<QByteArray>{wire::str(QString()) + wire::byte(0)});
    EXPECT_EQ(world.shownScene(), QStringLiteral("TLMN"));
    EXPECT_FALSE(world.shell().layout().loadingCover->activeSelf());
    EXPECT_FALSE(table->regQuit()) << "a refused leave is not kept for the match end";
    // A seat change after the refusal shows that the table still listens: slot 1 is filled and
    // appears at seat 3.
    world.pushFields("SLOT_IN_TABLE_CHANGED", TlmnWorld::slotChange({1, "moi"}));
    EXPECT_EQ(nameAt(*table, 3), QStringLiteral("moi"));
}

TEST(TlmnTable, LeavingRemovesEveryHandlerTheTableAdded)
{
    TlmnWorld world;
    TLMNControler* table = world.open(TlmnWorld::fullState(2, false, kThree, -1, 0, 0, 0, {}));
    ASSERT_NE(table, nullptr);
    // Kept as a copy, so that the check after the leave need not ask a table whose scene is gone.
    const QStringList commands = table->handlers().commands();
    EXPECT_EQ(commands.size(), 11);
    const net::HandlerTables& tables = net::ServerConnection::Current()->GetSocket().Tables();
    // Collects the commands that still have a lasting handler on the connection. It keeps the
    // order of the list it walks, so the result can be compared with that list directly.
    auto lasting = [&] {
        QStringList held;
        for (const QString& command : commands)
            if (tables.HasLasting(protocol::CommandKey(protocol::OutPacket::HeaderOnly(command))))
                held << command;
        return held;
    };
    EXPECT_EQ(lasting(), commands);
    table->showNoti();
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableList"; }));
    EXPECT_EQ(lasting(), QStringList());
    // An ordinary leave keeps the screen name TLMN; the kick in the next test ends with TLMNK.
    EXPECT_EQ(services::AppState::instance().currentScreen, QStringLiteral("TLMN"));
}

// The owner mark moves first, while the table is still up: slot 3 is seat 1, and the mark must
// leave seat 2 as it appears there.
TEST(TlmnTable, AKickedPlayerLeavesWithTheMessageAndTheOwnerMarkFollowsTheServer)
{
    TlmnWorld world;
    TLMNControler* table = world.open(seatedMatch());
    ASSERT_NE(table, nullptr);
    world.pushFields("OWNER_CHANGED", wire::byte(3));
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(shown(table->widgets().seats[std::size_t(seat)].ownerMark.get()), seat == 1) << seat;
    world.server().push(testsupport::frameWithCode(TlmnWorld::codeOf("KICK_PLAYER"),
                                                   wire::byte(2) + wire::str(QStringLiteral("Bạn bị chủ bàn mời ra"))));
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableList"; }));
    EXPECT_EQ(services::AppState::instance().currentScreen, QStringLiteral("TLMNK"));
    const entry::ShellLayout& shell = world.shell().layout();
    // The shell has two lines for messages, and either may be the one that carries the text.
    EXPECT_TRUE(shell.errorText->text().contains(QStringLiteral("mời ra"))
                || shell.errorText2->text().contains(QStringLiteral("mời ra")));
    // The server has already put the player out, so the table must not ask to leave on top of
    // that.
    EXPECT_TRUE(world.sentFields("ENTER_PARENT_PLACE").empty());
}

// The end of a match schedules its clear for later. A new match must cancel what is pending, or
// the old clear would sweep away the hand just dealt.
TEST(TlmnTable, AMatchThatStartsWithinTheDelayedClearKeepsItsHand)
{
    TlmnWorld world;
    TLMNControler* table = world.open(seatedMatch());
    ASSERT_NE(table, nullptr);
    world.pushFields("GAMEOVER", TlmnWorld::gameOver({{2, 5000}, {0, -3000}, {3, -2000}}));
    world.step(0.5);
    // Makes sure the test is inside that gap; with nothing pending the rest would prove little.
    ASSERT_GT(table->matchScope().pending(), 0) << "the last match's clear is still to come";
    const std::vector<int> next{0, 13, 26, 39, 1};
    world.pushFields("START_MATCH", TlmnWorld::startMatch({{2, 1, -1, next}, {0, 0, 13}}));
    world.step(6); // past the last match's coin flight and its clear
    EXPECT_EQ(table->hand().cards(), next);
    EXPECT_TRUE(table->isPlaying());
    // Slot 0 was dealt 13 cards again, and its backs at seat 2 have to survive as well.
    EXPECT_EQ(table->seatCount(2), 13);
    // The amount from the last match is wiped when the new one starts, so +5,000 must not linger
    // over the own seat.
    EXPECT_EQ(table->widgets().seats[0].money->text(), QString());
}

TEST(TlmnTable, ARegisteredLeaveNeverGoesOutInsideANewMatch)
{
    TlmnWorld world;
    TLMNControler* table = world.open(seatedMatch());
    ASSERT_NE(table, nullptr);
    // During a match this only registers the wish and says so in the notice; nothing is sent until
    // GAMEOVER.
    table->showNoti();
    EXPECT_TRUE(table->regQuit());
    EXPECT_EQ(table->widgets().leaveNoticeText->text(), QStringLiteral("Bạn đã đăng ký rời bàn."));
    world.pushFields("GAMEOVER", TlmnWorld::gameOver({{2, 5000}, {0, -5000}}));
    // Out with the match's end: the next match, however soon, finds the request on its way.
    EXPECT_EQ(world.sentFields("ENTER_PARENT_PLACE").size(), 1u);
    // The next match starts while the request is under way. The leave must still go through, and
    // without a second request.
    world.server().push(testsupport::frameWithCode(TlmnWorld::codeOf("START_MATCH"),
                                                   TlmnWorld::startMatch({{2, 1, -1, kHand}})));
    EXPECT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableList"; }));
    EXPECT_EQ(world.sentFields("ENTER_PARENT_PLACE").size(), 1u);
}

// One round of raising, lowering and firing, with the fields the server should see.
struct FireCase {
    const char* name;
    std::vector<int> raise;   // hand indexes tapped before "unselect"
    bool unselect;
    std::vector<int> raiseAfter;
    int stateId;
    QByteArray sent;          // FIRE_CARD's fields; empty: nothing sent
};

TEST(TlmnTable, FirePlaysOnlyTheCardsRaisedNow)
{
    // FIRE_CARD carries an int16 count and then one byte per card: indexes 1 and 3 are cards 15
    // and 41, so 2, 15, 41. In the second case the cards first raised are lowered again and just
    // index 2, card 28, may go. In the one-card state a single id is sent without a count, even
    // with two cards raised.
    const FireCase cases[] = {
        {"two raised", {1, 3}, false, {}, TlmnWorld::kTurnState, wire::int16(2) + wire::byte(15) + wire::byte(41)},
        {"lowered then one raised", {0, 4}, true, {2}, TlmnWorld::kTurnState, wire::int16(1) + wire::byte(28)},
        {"all lowered", {0, 1}, true, {}, TlmnWorld::kTurnState, {}},
        {"a one-card state", {5, 6}, false, {}, TlmnWorld::kSingleState, wire::byte(16)},
    };
    for (const FireCase& c : cases) {
        SCOPED_TRACE(c.name);
        TlmnWorld world;
        TLMNControler* table = world.open(TlmnWorld::fullState(2, true, kThree, 2, 20, 0, c.stateId, {{2, 1, -1, kHand}}));
        ASSERT_NE(table, nullptr);
        for (int i : c.raise)
            table->hand().tap(*table->hand().ctrlAt(i));
        if (c.unselect)
            table->stateBtnsAction(QStringLiteral("unselect"));
        for (int i : c.raiseAfter)
            table->hand().tap(*table->hand().ctrlAt(i));
        table->stateBtnsAction(QStringLiteral("fire"));
        if (c.sent.isEmpty()) {
            // Nothing is expected, so there is no event to wait for; the world settles first to
            // let a stray packet arrive.
            world.settle();
            EXPECT_TRUE(world.sentFields("FIRE_CARD").empty());
            continue;
        }
        ASSERT_TRUE(world.stepUntil([&] { return !world.sentFields("FIRE_CARD").empty(); }));
        EXPECT_EQ(world.sentFields("FIRE_CARD"), std::vector<QByteArray>{c.sent});
    }
}

// Card ids run from 0 to 51. Bad ones are dropped one by one and the good ones in the same list
// still count.
TEST(TlmnTable, BadCardIdsChangeNothing)
{
    TlmnWorld world;
    TLMNControler* table = world.open(seatedMatch());
    ASSERT_NE(table, nullptr);
    // Neither 60 nor -3 is a card, so this play is empty and the one in the middle stays.
    world.pushFields("MOVE", TlmnWorld::move({60, -3}, 0));
    EXPECT_EQ(table->middle().lastPlay(), (std::vector<int>{6, 19}));
    // The same from the own slot, where a bad id could also have taken a card out of the hand.
    world.pushFields("MOVE", TlmnWorld::move({99}, 2));
    world.step(0.6);
    EXPECT_EQ(table->hand().cards(), kHand);
    // Of 1, 52, 1, 7, -1 the two ids out of range go, then the repeated 1, which leaves 1 and 7.
    world.pushFields("START_MATCH", TlmnWorld::startMatch({{2, 1, -1, {1, 52, 1, 7, -1}}}));
    EXPECT_EQ(table->hand().cards(), (std::vector<int>{1, 7}));
    // A hand takes 13 cards at most. Card 50 comes fourteenth and is left out although its id is
    // valid.
    std::vector<int> fourteen(kHand);
    fourteen.push_back(50);
    world.pushFields("START_MATCH", TlmnWorld::startMatch({{2, 1, -1, fourteen}}));
    EXPECT_EQ(table->hand().cards(), kHand);
}

TEST(TlmnTable, APlayOfAnotherSeatLandsInTheMiddleAndItsCountDrops)
{
    TlmnWorld world;
    TLMNControler* table = world.open(seatedMatch());
    ASSERT_NE(table, nullptr);
    // Slot 3 is seat 1: its 10 cards drop to 7, and the two cards that lay in the middle become
    // the older ones.
    world.pushFields("MOVE", TlmnWorld::move({7, 20, 33}, 3));
    EXPECT_EQ(table->middle().lastPlay(), (std::vector<int>{7, 20, 33}));
    EXPECT_EQ(table->middle().olderCount(), 2);
    EXPECT_EQ(table->seatCount(1), 7);
    // The own play is followed in two looks: at 0.3 s the cards are in flight at full size, at 0.7
    // s they have landed and shrunk.
    world.pushFields("MOVE", TlmnWorld::move({2, 15}, 2));
    world.step(0.3);
    engine::Node* last = table->widgets().lastPlay;
    ASSERT_EQ(last->childCount(), 2);
    EXPECT_NEAR(last->child(0)->scale().x(), 1, 1e-6) << "our card flies at its hand size";
    world.step(0.4);
    EXPECT_NEAR(last->child(0)->scale().x(), 0.75, 1e-6) << "and shrinks once it is there";
    EXPECT_EQ(table->middle().lastPlay(), (std::vector<int>{2, 15}));
    EXPECT_EQ(table->hand().count(), 11);
    // Clears the last play and the older cards beneath it together.
    world.pushFields("CLEAR_CARDS", {});
    EXPECT_TRUE(table->middle().lastPlay().empty());
    EXPECT_EQ(table->middle().olderCount(), 0);
}

// A play or pass hides the buttons at once and blocks a second one until the server has spoken, so
// an impatient second tap cannot send the move twice.
TEST(TlmnTable, APlayWaitsForItsReplyWithItsButtonsHiddenAndARefusalShowsThemAgain)
{
    TlmnWorld world;
    TLMNControler* table = world.open(TlmnWorld::fullState(2, true, kThree, 2, 20, 0, TlmnWorld::kTurnState, {{2, 1, -1, kHand}}));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(buttonsShown(*table));
    table->stateBtnsAction(QStringLiteral("pass"));
    EXPECT_FALSE(buttonsShown(*table));
    ASSERT_TRUE(world.stepUntil([&] { return world.sentFields("PASS_TURN").size() == 1; }));
    table->stateBtnsAction(QStringLiteral("pass")); // unanswered yet: nothing more goes out
    world.settle();
    EXPECT_EQ(world.sentFields("PASS_TURN").size(), 1u);

    const quint16 fire = TlmnWorld::codeOf("FIRE_CARD");
    // From here the server answers FIRE_CARD with status 1 and a message, which is a refusal.
    world.server().on(fire, testsupport::replyWith(testsupport::replyWithStatus(fire, 1, wire::str(QStringLiteral("Bài không hợp lệ")))));
    // The pass was left without a reply. A new state from the server ends that wait and brings the
    // buttons back, so the fire below can go out.
    world.pushFields("ENTER_STATE", wire::byte(TlmnWorld::kTurnState));
    table->hand().tap(*table->hand().ctrlAt(0));
    table->stateBtnsAction(QStringLiteral("fire"));
    EXPECT_FALSE(buttonsShown(*table));
    // The buttons were hidden by the shot itself, so their return can only come from the refusal.
    ASSERT_TRUE(world.stepUntil([&] { return buttonsShown(*table); }));
    EXPECT_EQ(world.sentFields("FIRE_CARD"), std::vector<QByteArray>{wire::int16(1) + wire::byte(2)});
    EXPECT_TRUE(table->isAutoDiscard());
    // A refused card was not played: index 0, card 2, is still in the hand.
    EXPECT_EQ(table->hand().cards(), kHand);
}

TEST(TlmnTable, SeatTapsAndChatBubbles)
{
    TlmnWorld world;
    TLMNControler* table = world.open(seatedMatch());
    ASSERT_NE(table, nullptr);
    table->showPlayerInfo(1); // "binh" in slot 3
    ASSERT_TRUE(world.stepUntil([&] { return !world.sentFields("PLAYER_PROFILE").empty(); }));
    EXPECT_EQ(world.sentFields("PLAYER_PROFILE"),
              std::vector<QByteArray>{wire::int64(103) + wire::byte(15) + wire::ascii("")});
    // Seat 0 is the player's own and seat 9 does not exist; the count must stay at the one request
    // made for seat 1.
    table->showPlayerInfo(0); // the own seat asks nothing
    table->showPlayerInfo(9);
    world.settle();
    EXPECT_EQ(world.sentFields("PLAYER_PROFILE").size(), 1u);

    // The bubble is found by the speaker's name. The message holds markup on purpose: it must be
    // shown letter for letter and not turned into bold text.
    table->showChatPanels(QStringLiteral("binh"), QStringLiteral("<b>nhanh</b>"), QString(), QString());
    const table::SeatView& binh = table->widgets().seats[1];
    EXPECT_TRUE(binh.bubble->activeSelf());
    EXPECT_EQ(binh.bubbleText->shownText(), QStringLiteral("<b>nhanh</b>"));
    // A name that sits nowhere at the table gets no bubble. Seat 1 is left out of the loop below
    // because its own is still up.
    table->showChatPanels(QStringLiteral("la"), QStringLiteral("ai đó"), QString(), QString());
    for (int seat : {0, 2, 3})
        EXPECT_FALSE(table->widgets().seats[std::size_t(seat)].bubble->activeSelf()) << seat;
    world.step(3.2);
    EXPECT_FALSE(binh.bubble->activeSelf());
}

// Goes through the card's rectangle because a node's position marks its pivot, which need not be
// the centre.
QPointF centreOf(const engine::Node* card)
{
    return card->localToWorld(card->rect().center());
}

// Cards laid open leave the hand. Taking them out during a swap would pull cards from under the
// running movement, so the hand stays at 13 until the swap has landed and then drops to 11.
TEST(TlmnTable, LaidOpenCardsWaitUntilTheSwapInTheHandHasLanded)
{
    TlmnWorld world;
    TLMNControler* table = world.open(seatedMatch());
    ASSERT_NE(table, nullptr);
    world.engine().input().drag(centreOf(table->hand().nodeAt(0)), centreOf(table->hand().nodeAt(4)), 8);
    ASSERT_FALSE(table->hand().idle()) << "the two cards are sliding into each other's places";
    // Slot, an int16 count, then the ids. In this test the name shown means this packet and hides
    // the helper of the same name.
    QByteArray shown = wire::byte(2) + wire::int16(2) + wire::byte(15) + wire::byte(28);
    world.pushFields("SHOW_PLAYER_CARD", shown);
    EXPECT_EQ(table->hand().count(), 13);
    world.step(0.5);
    EXPECT_EQ(table->hand().count(), 11);
    EXPECT_EQ(table->hand().indexOf(15), -1);
    EXPECT_EQ(table->widgets().opens[0]->childCount(), 2);
}

// One SHOW_PLAYER_CARD and where its cards come to rest, measured from the seat's own place for
// open cards.
struct OpenCase {
    const char* name;
    QByteArray fullState;
    int slot;
    int seat;
    std::vector<int> ids;
    std::vector<QPointF> at; // where each id settles, in the order of `ids`
    int firstChildId;        // the card drawn beneath the others
};

TEST(TlmnTable, LaidOpenCardsSettleAtThreeQuartersAtTheirSeatsOffsets)
{
    const QByteArray watching =
        TlmnWorld::fullState(-1, true, kThree, 0, 20, 0, TlmnWorld::kTurnState, {{0, 0, 13}, {2, 0, 13}, {3, 0, 10}});
    // For other players the first card stands at -n * 55 / 2 and the rest follow 55 apart: three
    // cards give -82.5, -27.5 and 27.5, two give -55 and 0. For the own seat two cards 65 apart
    // start at 0 and not at -65, which is the extra step to the right.
    const OpenCase cases[] = {
        // Own seat: 65 apart, a step right of centre.
        {"own seat", seatedMatch(), 2, 0, {15, 28}, {{0, 0}, {65, 0}}, 15},
        // Side seats: 55 apart going up, each new card beneath the one before.
        {"right seat", seatedMatch(), 3, 1, {1, 2, 3}, {{0, -82.5}, {0, -27.5}, {0, 27.5}}, 3},
        {"left seat", watching, 3, 3, {9, 10}, {{0, -55}, {0, 0}}, 10},
        {"top seat", seatedMatch(), 0, 2, {4, 5}, {{-55, 0}, {0, 0}}, 4},
        {"another player at the bottom", watching, 0, 0, {4, 5, 6}, {{-82.5, 0}, {-27.5, 0}, {27.5, 0}}, 4},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        TlmnWorld world;
        TLMNControler* table = world.open(c.fullState);
        ASSERT_NE(table, nullptr);
        QByteArray shown = wire::byte(c.slot) + wire::int16(int(c.ids.size()));
        for (int id : c.ids)
            shown += wire::byte(id);
        world.pushFields("SHOW_PLAYER_CARD", shown);
        world.step(1);
        engine::Node* place = table->widgets().opens[std::size_t(c.seat)];
        ASSERT_EQ(place->childCount(), int(c.ids.size()));
        // Child 0 is drawn first and so lies lowest: the last id at the side seats, the first id
        // in the other rows.
        EXPECT_EQ(cardOfPicture(cardPicture(place->child(0))), c.firstChildId);
        for (int k = 0; k < place->childCount(); ++k) {
            const engine::Node* card = place->child(k);
            // Children are recognised by their picture, as their order at the side seats runs
            // against the order of the ids.
            const int id = cardOfPicture(cardPicture(card));
            const auto it = std::find(c.ids.begin(), c.ids.end(), id);
            ASSERT_NE(it, c.ids.end()) << id;
            const QPointF want = c.at[std::size_t(it - c.ids.begin())];
            EXPECT_NEAR(card->position().x(), want.x(), 0.01) << id;
            EXPECT_NEAR(card->position().y(), want.y(), 0.01) << id;
            EXPECT_NEAR(card->scale().x(), 0.75, 1e-6) << id;
        }
    }
}

TEST(TlmnTable, AnotherSeatsPlayFliesLargeFromItsHandsPivotAndLandsLikeAnOwnPlay)
{
    TlmnWorld world;
    TLMNControler* table = world.open(seatedMatch());
    ASSERT_NE(table, nullptr);
    engine::Node* back = table->widgets().backs[1];
    // An off-centre pivot, set before the play, makes the source of the flying cards' pivot
    // visible; with a centred one, start and end would look the same.
    back->setPivot(QPointF(1, 0.5));
    world.pushFields("MOVE", TlmnWorld::move({7, 20, 33}, 3));
    engine::Node* last = table->widgets().lastPlay;
    ASSERT_EQ(last->childCount(), 3);
    engine::Node* first = last->child(0);
    // The flight starts at about full size, 0.75 * 1.3333, and ends at 0.75.
    EXPECT_NEAR(first->scale().x(), 0.75 * 1.3333, 1e-6);
    EXPECT_EQ(first->pivot(), QPointF(1, 0.5));
    world.step(0.25);
    // A quarter of a second in, the pivot must be on its way between 1 and 0.5, not jump at either
    // end.
    EXPECT_GT(first->pivot().x(), 0.55);
    EXPECT_LT(first->pivot().x(), 0.95);
    world.step(0.4);
    // Landed as the own played cards land: centred, at three quarters.
    EXPECT_EQ(first->pivot(), QPointF(0.5, 0.5));
    EXPECT_NEAR(first->scale().x(), 0.75, 1e-6);
    // Three cards 65 apart: the first lands at -97.5, the flash under the play's middle.
    EXPECT_NEAR(first->position().x(), -97.5, 0.01);
    engine::Node* flash = table->widgets().flash;
    flash->setColor(Qt::yellow); // a tint left by someone else is cleared when it goes out
    ASSERT_TRUE(flash->activeSelf());
    EXPECT_NEAR(flash->position().x(), -32.5, 0.01);
    // Ease-in quintic: most of the light is still there past the middle of the fade.
    world.step(0.15);
    EXPECT_GT(flash->opacity(), 0.8);
    EXPECT_LT(flash->opacity(), 1);
    world.step(0.5);
    // The flash node is used again for later plays, so it must go out with full opacity and no
    // tint.
    EXPECT_FALSE(flash->activeSelf());
    EXPECT_EQ(flash->opacity(), 1);
    EXPECT_EQ(flash->color(), QColor(Qt::white));
}

// The dragged card belongs to a hand that START_MATCH replaces. The drag has to end there, before
// the finger lifts.
TEST(TlmnTable, ANewHandEndsADragInProgress)
{
    TlmnWorld world;
    TLMNControler* table = world.open(seatedMatch());
    ASSERT_NE(table, nullptr);
    const QPointF from = centreOf(table->hand().nodeAt(2));
    world.engine().input().pointerDown(-1, from);
    world.engine().input().pointerMove(-1, from + QPointF(60, 120));
    world.engine().input().pointerMove(-1, from + QPointF(120, 200));
    ASSERT_TRUE(table->hand().isDragging());
    const std::vector<int> next{0, 13, 26};
    world.pushFields("START_MATCH", TlmnWorld::startMatch({{2, 1, -1, next}}));
    EXPECT_FALSE(table->hand().isDragging());
    // The late release must find nothing to drop: the new three cards keep their order and the
    // hand comes to rest.
    world.engine().input().pointerUp(-1, from + QPointF(120, 200));
    world.step(1);
    EXPECT_EQ(table->hand().cards(), next);
    EXPECT_TRUE(table->hand().idle());
}

TEST(TlmnTable, BalanceChangesOfGameOneReachTheLiveTable)
{
    TlmnWorld world;
    TLMNControler* table = world.open(seatedMatch());
    ASSERT_NE(table, nullptr);
    // What the lobby's balance handler does for the current game key.
    const int called = entry::TableRegistry::instance().forEach(
        QStringLiteral("1"), [](entry::TableInterface& t) { t.balanceChanged(3, 1234567, 5); });
    EXPECT_EQ(called, 1);
    // Slot 3 is seat 1, where balances are shortened: 1234567 is cut to whole millions.
    EXPECT_EQ(table->widgets().seats[1].balance->text(), QStringLiteral("1 M"));
    // Slot -1 stands for the local player, whose balance is written in full. The board's record
    // for slot 2 must change with the label, or a later redraw would bring back the old amount.
    entry::TableRegistry::instance().forEach(QStringLiteral("1"),
                                             [](entry::TableInterface& t) { t.balanceChanged(-1, 64000, 5); });
    EXPECT_EQ(table->widgets().seats[0].balance->text(), QStringLiteral("64,000"));
    EXPECT_EQ(table->board().playerInSlot(2)->balance, 64000);
}

} // namespace
} // namespace games::cards::tlmn::test
