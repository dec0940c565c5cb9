// A Tiến lên room of the demo server over a real socket: the snapshot, a whole match at instant
// pace played by a scripted player, refused requests, the ledger, and leaving.
#include "tools/demo_server/demo_options.h"
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/table_frames.h"
#include "tools/demo_server/tlmn/tlmn_room.h"
#include "tools/demo_server/wire_fields.h"

#include "games/cards/tlmn/tlmn_rules.h"
#include "tests/support/ws_test_client.h"
#include "tests/tools/demo_server/room_client.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <algorithm>
#include <map>

namespace demo {
namespace {

namespace rules = games::cards::tlmn::rules;
using testsupport::frameWithCode;

using Player = RoomClient;
using Fixture = RoomFixture;

// The frame builder puts the two-byte command code in front, and send() is given the command by
// name, so the code is cut off here to keep it from going out twice.
QByteArray bodyOfFire(const std::vector<int>& cards)
{
    return frames::fireCardFrame(cards).mid(2);
}

// The seed and the number of bots beside the one real player: bots 3 means four seats.
struct MatchCase {
    quint32 seed;
    int bots;
};

class TlmnRoomMatch : public ::testing::TestWithParam<MatchCase> {};

// The test keeps its own picture of the match, built from the frames alone: its hand, the cards in
// the middle and the number of cards each seat has laid. Every snapshot, refusal and final balance
// is compared with that picture, so a frame that is missing or wrong shows up at the next
// comparison.
TEST_P(TlmnRoomMatch, AWholeMatchAtInstantPaceSettlesInTheLedger)
{
    const MatchCase c = GetParam();
    const size_t seated = size_t(c.bots) + 1;
    // Each bot brings 5000000 chips. Play only moves chips between seats, so this total must be
    // the same before and after the match.
    const qint64 openingTotal = kDemoOpeningChips + c.bots * 5000000;
    // Limited to one match, so that no new deal can start while the settled table is examined at
    // the end.
    Fixture f({c.seed, Pace::Instant, 1, c.bots});
    ASSERT_TRUE(f.server.start());
    Player player(f.server.url());
    ASSERT_TRUE(player.connected());

    // The table data is asked for first, and the match is followed only after the reply has given
    // the player's slot, which every later frame is read against.
    player.send("GET_TABLE_DATA_EX", emptyShortText());
    const Reply data = player.nextReply();
    ASSERT_EQ(data.code, frames::codeOf("GET_TABLE_DATA_EX"));
    ASSERT_EQ(data.status, 0);
    const auto snapshot = frames::readSnapshot(data.rest);
    ASSERT_TRUE(snapshot.has_value());
    // Writing the parsed snapshot back must give the same bytes, which shows that the reader
    // neither skipped nor misread a field.
    EXPECT_EQ(frames::snapshotFields(*snapshot), data.rest);
    EXPECT_FALSE(snapshot->playing);
    const int me = snapshot->mySlot;
    ASSERT_GE(me, 0);
    ASSERT_LE(me, 3);
    ASSERT_EQ(snapshot->seats.size(), seated);
    int owners = 0;
    for (const frames::SeatEntry& seat : snapshot->seats) {
        owners += seat.isOwner ? 1 : 0;
        if (seat.slot == me) {
            EXPECT_EQ(seat.nick, "demo");
            EXPECT_EQ(seat.balance, kDemoOpeningChips);
        }
    }
    EXPECT_EQ(owners, 1);
    // The snapshot pairs state names with ids. ENTER_STATE carries the id alone, so the turn state
    // must have the id that the loop below compares with.
    const auto turnState = std::find_if(snapshot->states.begin(), snapshot->states.end(),
                                        [](const frames::TableState& s) { return s.name == "turn"; });
    ASSERT_NE(turnState, snapshot->states.end());
    EXPECT_EQ(turnState->id, kStateTurn);
    EXPECT_EQ(f.world->ledger().total(), openingTotal);

    std::vector<int> hand;
    std::vector<int> table;
    // Cards laid so far by slot, counted from MOVE. A slot that has not played yet reads as 0,
    // because operator[] creates the entry.
    std::map<int, int> played;
    // Cards laid open at the end of the match by slot, counted from SHOW_PLAYER_CARD.
    std::map<int, int> shown;
    std::optional<std::vector<frames::SlotResult>> results;
    // Chips by slot after settlement, with the player's own under -1. Its size also ends the loop:
    // with three bots it takes four different keys.
    std::map<int, qint64> balances;
    // The two flags spread the extra checks over separate turns: the first turn tries a card that
    // is not held, the second asks for the state and tries to leave. Either way the turn ends with
    // a real move.
    bool refusedOnce = false;
    bool leaveRefused = false;
    int myTurns = 0;
    int steps = 0;
    // The reply of the player's last request comes first in what follows it.
    const auto act = [&] {
        ++myTurns;
        if (!refusedOnce) {
            // A card the player does not hold.
            int missing = 0;
            while (std::find(hand.begin(), hand.end(), missing) != hand.end())
                ++missing;
            player.send("FIRE_CARD", bodyOfFire({missing}));
            const Reply refused = player.nextReply();
            EXPECT_EQ(refused.code, frames::codeOf("FIRE_CARD"));
            EXPECT_EQ(refused.status, 1);
            EXPECT_EQ(refused.error(), QStringLiteral("Bạn không có lá bài này."));
            refusedOnce = true;
        } else if (!leaveRefused) {
            // The full state mid-match: the player's turn, hand and the middle as they are.
            player.send("GET_TABLE_DATA_EX", emptyShortText());
            const Reply now = player.nextReply();
            // A fatal assertion in this lambda returns from the lambda only; the loop that called
            // it goes on with the next frame.
            ASSERT_EQ(now.status, 0);
            const auto state = frames::readSnapshot(now.rest);
            ASSERT_TRUE(state.has_value());
            EXPECT_TRUE(state->playing);
            EXPECT_EQ(state->turnSlot, me);
            EXPECT_EQ(state->stateId, kStateTurn);
            // The board has one block per place: the player's own with its cards in the order held
            // here, slot -1 for the middle, and the other seats with nothing but a count of
            // face-down cards.
            for (const frames::BoardSlot& block : state->board) {
                ASSERT_EQ(block.lines.size(), 1u);
                if (block.slot == me) {
                    EXPECT_EQ(block.lines[0].cards, hand);
                } else if (block.slot == -1) {
                    // The middle is compared in the order classify() gives the cards, since the
                    // list kept from MOVE may be ordered differently.
                    EXPECT_EQ(block.lines[0].cards, rules::classify(table).cards);
                } else {
                    EXPECT_EQ(block.lines[0].faceDown, rules::kHandSize - played[block.slot]);
                }
            }
            // Having played, the player may not walk out of the match.
            player.send("ENTER_PARENT_PLACE", Fields().string("").byte(0).bytes);
            const Reply leave = player.nextReply();
            EXPECT_EQ(leave.code, frames::codeOf("ENTER_PARENT_PLACE"));
            EXPECT_EQ(leave.status, 1);
            EXPECT_EQ(leave.error(), QStringLiteral("Bạn đang chơi, chưa thể rời bàn."));
            leaveRefused = true;
        }
        const rules::Combo onTable = rules::classify(table);
        std::vector<int> choice;
        // An empty middle does not classify as a valid combination, which means the player leads.
        // Leading the lowest single card also meets the first-turn rule, because whoever opens the
        // first match holds the lowest card dealt.
        if (!onTable.valid())
            choice = {rules::lowestCard(hand)};
        else if (const auto answer = rules::lowestBeating(hand, onTable))
            choice = answer->cards;
        // An empty choice can only come from the branch that found nothing to beat the middle, so
        // a pass is never sent while leading, which the server would refuse.
        if (choice.empty())
            player.send("PASS_TURN");
        else
            player.send("FIRE_CARD", bodyOfFire(choice));
        // Only the reply is checked here. The cards stay in hand until the MOVE frame for this
        // play arrives, and the loop takes them out then.
        const Reply accepted = player.nextReply();
        EXPECT_EQ(accepted.code, frames::codeOf(choice.empty() ? "PASS_TURN" : "FIRE_CARD"));
        EXPECT_EQ(accepted.status, 0) << accepted.error().toStdString();
    };
    // Runs until every seat has a settled balance, not just until GAMEOVER, because the checks
    // below need both. The step limit stops a match that never settles.
    while (balances.size() < seated && ++steps < 2000) {
        const QByteArray frame = player.next();
        ASSERT_FALSE(frame.isEmpty()) << "the room fell silent";
        // A frame is a two-byte command code followed by its body, which is why the readers are
        // given everything from the third byte on.
        const quint16 code = codeIn(frame);
        const QByteArray body = frame.mid(2);
        if (code == frames::codeOf("START_MATCH")) {
            const auto start = frames::readStartMatch(body);
            ASSERT_TRUE(start.has_value());
            ASSERT_EQ(start->board.size(), seated);
            for (const frames::BoardSlot& block : start->board) {
                ASSERT_EQ(block.lines.size(), 1u);
                // Only the player's own cards may be listed. For the others the deal must give a
                // count and no faces, or the client would know their hands.
                if (block.slot == me) {
                    ASSERT_TRUE(block.lines[0].listed);
                    EXPECT_EQ(block.lines[0].kind, 1);
                    hand = block.lines[0].cards;
                } else {
                    EXPECT_FALSE(block.lines[0].listed);
                    EXPECT_EQ(block.lines[0].faceDown, rules::kHandSize);
                }
            }
            EXPECT_EQ(hand.size(), size_t(rules::kHandSize));
        } else if (code == frames::codeOf("MOVE")) {
            const auto move = frames::readMove(body);
            ASSERT_TRUE(move.has_value());
            played[move->slot] += int(move->cards.size());
            // Replaced, not added to: only the latest play has to be beaten.
            table = move->cards;
            if (move->slot == me)
                for (int card : move->cards) {
                    // Checked before erasing, because erase() on the end iterator is undefined
                    // behaviour. A failure here means the server moved a card the player does not
                    // have.
                    const auto at = std::find(hand.begin(), hand.end(), card);
                    ASSERT_NE(at, hand.end());
                    hand.erase(at);
                }
        } else if (code == frames::codeOf("CLEAR_CARDS")) {
            // With the middle empty, the next turn is played as a lead.
            table.clear();
        } else if (code == frames::codeOf("ENTER_STATE")) {
            // Entering this state is taken as the player's own turn. Other states are read past
            // without an answer.
            if (frames::readEnterState(body) == kStateTurn)
                act();
        } else if (code == frames::codeOf("SHOW_PLAYER_CARD")) {
            const auto cards = frames::readShowPlayerCard(body);
            ASSERT_TRUE(cards.has_value());
            shown[cards->slot] += int(cards->cards.size());
        } else if (code == frames::codeOf("GAMEOVER")) {
            results = frames::readGameOver(body);
            ASSERT_TRUE(results.has_value());
        } else if (code == frames::codeOf("BALANCE_CHANGED")) {
            const auto change = frames::readBalanceChanged(body);
            ASSERT_TRUE(change.has_value());
            balances[change->slot] = change->chips;
            // The player's second balance is the account's, as the profile gave it.
            EXPECT_EQ(change->man, change->slot == -1 ? kDemoManBalance : 0);
        }
    }
    ASSERT_TRUE(results.has_value());
    EXPECT_GE(myTurns, 1);
    EXPECT_TRUE(refusedOnce);
    // The attempt to leave is made on the second turn, so a match in which the player had a single
    // turn rightly ends without it.
    EXPECT_EQ(leaveRefused, myTurns >= 2);
    ASSERT_EQ(results->size(), seated);
    qint64 sum = 0;
    qint64 myMoney = 0;
    for (const frames::SlotResult& r : *results) {
        sum += r.money;
        if (r.slot == me)
            myMoney = r.money;
        // What a seat laid and what it had to show at the end make up one full hand. The winner
        // shows nothing and must have laid every card.
        EXPECT_EQ(played[r.slot] + shown[r.slot], rules::kHandSize) << "slot " << r.slot;
    }
    EXPECT_EQ(sum, 0);
    // The player's own balance comes as slot -1; the ledger holds the same.
    ASSERT_TRUE(balances.count(-1));
    EXPECT_EQ(balances[-1], kDemoOpeningChips + myMoney);
    EXPECT_EQ(f.world->ledger().balanceOf("demo"), kDemoOpeningChips + myMoney);
    EXPECT_EQ(f.world->ledger().total(), openingTotal);
    // This must be the very next frame, so nothing else may come between the last balance and the
    // return to waiting.
    EXPECT_EQ(player.next(), frames::enterStateFrame(0)); // back to waiting for the next match

    // One match only: the table waits, shows the settled balances, and may be left.
    player.send("GET_TABLE_DATA_EX", emptyShortText());
    const Reply after = player.nextReply();
    ASSERT_EQ(after.status, 0);
    const auto rest = frames::readSnapshot(after.rest);
    ASSERT_TRUE(rest.has_value());
    EXPECT_FALSE(rest->playing);
    for (const frames::SeatEntry& seat : rest->seats) {
        if (seat.slot == me) {
            EXPECT_EQ(seat.balance, kDemoOpeningChips + myMoney);
        }
    }
    player.send("ENTER_PARENT_PLACE", Fields().string("").byte(0).bytes);
    // The same request that was refused during the match is accepted once it has been settled.
    EXPECT_EQ(player.nextReply().status, 0);
    player.send("PASS_TURN");
    // The pass is refused for not being at a table, which proves that the leave took effect and
    // was not merely acknowledged.
    const Reply gone = player.nextReply();
    EXPECT_EQ(gone.status, 1);
    EXPECT_EQ(gone.error(), QStringLiteral("Bạn chưa vào bàn."));
    EXPECT_TRUE(f.server.failures().isEmpty()) << f.server.failures().join('\n').toStdString();
}

// The cases cover tables of four, two and three seats. The seed is part of the parameter, so a
// failing deal can be played again.
INSTANTIATE_TEST_SUITE_P(Seeds, TlmnRoomMatch,
                         ::testing::Values(MatchCase{5, 3}, MatchCase{6, 3}, MatchCase{19, 3}, MatchCase{8, 1},
                                           MatchCase{13, 2}));

TEST(TlmnRoom, AtNormalPaceTheCountDownComesFirstAndTheTableMayBeLeftBeforeTheMatch)
{
    // Normal pace leaves time between taking a seat and the deal; at instant pace the match could
    // be under way before the request to leave is sent.
    Fixture f({1, Pace::Normal, 0, 2});
    ASSERT_TRUE(f.server.start());
    Player player(f.server.url());
    ASSERT_TRUE(player.connected());
    player.send("GET_TABLE_DATA_EX", emptyShortText());
    const Reply data = player.nextReply();
    ASSERT_EQ(data.status, 0);
    const auto snapshot = frames::readSnapshot(data.rest);
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_EQ(snapshot->seats.size(), 3u); // two bots
    const QByteArray countdown = player.next();
    EXPECT_EQ(codeIn(countdown), frames::codeOf("SET_TURN"));
    // The slot field is -2, which is no seat, so the count-down cannot be mistaken for a player's
    // turn.
    EXPECT_EQ(frames::readSetTurn(countdown.mid(2)), (frames::SetTurn{-2, 10, 0}));
    // Before the first match nothing has been played: leaving is allowed.
    player.send("ENTER_PARENT_PLACE", Fields().string("").byte(0).bytes);
    EXPECT_EQ(player.nextReply().status, 0);
    player.send("FIRE_CARD", frames::fireCardFrame({2}).mid(2));
    // The player has left, so the answer is about the missing table; neither the card nor the turn
    // comes into it.
    EXPECT_EQ(player.nextReply().error(), QStringLiteral("Bạn chưa vào bàn."));
}

// The number asked for includes the player: a table for 2 must list the player and one bot. No
// number of bots is set here, so the room fills the seats that remain.
TEST(TlmnRoom, ACreatedTableSeatsAsManyAsItAskedFor)
{
    for (int seats : {2, 3, 4}) {
        SCOPED_TRACE(seats);
        Fixture f({});
        ASSERT_TRUE(f.server.start());
        Player player(f.server.url());
        ASSERT_TRUE(player.connected());
        // The byte 3 is followed by three pairs of name and value. The seat count travels as text
        // like the other values, hence the conversion to a string.
        player.send("CREATE_RULE", Fields()
                                       .byte(0)
                                       .byte(3)
                                       .shortText("formattedName")
                                       .string("")
                                       .shortText("password")
                                       .string("")
                                       .shortText("maxNumberOfSlot")
                                       .string(QString::number(seats))
                                       .bytes);
        EXPECT_EQ(player.nextReply().status, 0);
        player.send("GET_TABLE_DATA_EX", emptyShortText());
        const Reply data = player.nextReply();
        const auto snapshot = frames::readSnapshot(data.rest);
        ASSERT_TRUE(snapshot.has_value());
        EXPECT_EQ(snapshot->seats.size(), size_t(seats));
    }
}

// Entering a place of an unknown game succeeds, and its table data comes back with status 0 and no
// content. The client gets an answer either way and is not left waiting for one.
TEST(TlmnRoom, AnotherGamesTableGetsAnEmptyReply)
{
    Fixture f({});
    ASSERT_TRUE(f.server.start());
    Player player(f.server.url());
    ASSERT_TRUE(player.connected());
    player.send("ENTER_CHILD_PLACE", Fields().shortText("no_such_game").string("").byte(0).bytes);
    EXPECT_EQ(player.nextReply().status, 0);
    player.send("GET_TABLE_DATA_EX", emptyShortText());
    const Reply data = player.nextReply();
    EXPECT_EQ(data.status, 0);
    EXPECT_TRUE(data.rest.isEmpty());
}

// One command line and the settings it must give. For a refused line the settings are not
// compared.
struct TableOptionsCase {
    QStringList args;
    bool valid;
    TableSettings table;
};

TEST(TlmnRoom, TheCommandLineSetsSeedPaceMatchesAndBots)
{
    // The bounds are tested on both sides: 1 and 8 bots are accepted, 0 and 9 are not. Leaving the
    // option out is different from giving 0, as it yields no number at all. An option without its
    // value is refused as well.
    const TableOptionsCase cases[] = {
        // No --bots: every table is filled.
        {{}, true, {1, Pace::Normal, 0, std::nullopt}},
        {{"--seed", "77", "--pace", "instant"}, true, {77, Pace::Instant, 0, std::nullopt}},
        {{"--pace", "fast", "--matches", "2", "--bots", "1"}, true, {1, Pace::Fast, 2, 1}},
        {{"--bots", "8"}, true, {1, Pace::Normal, 0, 8}},
        {{"--pace", "slow"}, false, {}},
        {{"--pace"}, false, {}},
        {{"--seed"}, false, {}},
        {{"--seed", "x"}, false, {}},
        {{"--bots", "0"}, false, {}},
        {{"--bots", "9"}, false, {}},
        {{"--matches", "-1"}, false, {}},
        {{"--xocdia-bets", "-1"}, false, {}},
    };
    for (const TableOptionsCase& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QString error;
        const auto options = parseDemoOptions(c.args, &error);
        // Has to stop the test on a mismatch, because the lines below dereference the options
        // whenever the case is marked valid.
        ASSERT_EQ(options.has_value(), c.valid);
        if (!c.valid) {
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        EXPECT_EQ(options->table.seed, c.table.seed);
        EXPECT_EQ(options->table.pace, c.table.pace);
        EXPECT_EQ(options->table.matchesPerRoom, c.table.matchesPerRoom);
        EXPECT_EQ(options->table.bots, c.table.bots);
    }
    QString error;
    // Checked apart from the table above, whose loop does not compare this setting.
    const auto xocdia = parseDemoOptions({"--pace", "instant", "--xocdia-bets", "2"}, &error);
    ASSERT_TRUE(xocdia.has_value()) << error.toStdString();
    EXPECT_EQ(xocdia->table.xocdiaInstantRequests, 2);
}


TEST(TlmnRoom, TheBoardReadingsCountDownCarriesTwoFieldsAndTheClassicThree)
{
    for (const TlmnReading reading : {TlmnReading::Classic, TlmnReading::Board}) {
        const bool board = reading == TlmnReading::Board;
        SCOPED_TRACE(board ? "board" : "classic");
        TableSettings settings{1, Pace::Normal, 0, 2};
        settings.tlmnReading = reading;
        Fixture f(settings);
        ASSERT_TRUE(f.server.start());
        Player player(f.server.url());
        ASSERT_TRUE(player.connected());
        player.send("GET_TABLE_DATA_EX", emptyShortText());
        ASSERT_EQ(player.nextReply().status, 0);
        const QByteArray countdown = player.next();
        ASSERT_EQ(codeIn(countdown), frames::codeOf("SET_TURN"));
        // Both sizes include the two bytes of the command code, so the body is 3 bytes in the
        // board reading and 5 in the classic one. The short reader must still produce the same
        // value, with 0 for the field that is not sent.
        EXPECT_EQ(countdown.size(), board ? 5 : 7);
        const auto turn = board ? frames::readSetTurnShort(countdown.mid(2)) : frames::readSetTurn(countdown.mid(2));
        EXPECT_EQ(turn, (frames::SetTurn{-2, 10, 0}));
        // Before a match there is nothing to sort.
        player.send("SORT_CARD");
        const Reply refused = player.nextReply();
        EXPECT_EQ(refused.code, frames::codeOf("SORT_CARD"));
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.error(), QStringLiteral("Ván chưa bắt đầu."));
    }
}

class TlmnBoardRoomMatch : public ::testing::TestWithParam<MatchCase> {};

// The match is followed through its frames as in the classic test, but the hand is put in order by
// the server and the match ends with a GAMEOVER that carries a text.
TEST_P(TlmnBoardRoomMatch, AWholeMatchInTheBoardReadingSortsByTheServerAndEndsWithItsResult)
{
    const MatchCase c = GetParam();
    const size_t seated = size_t(c.bots) + 1;
    TableSettings settings{c.seed, Pace::Instant, 1, c.bots};
    settings.tlmnReading = TlmnReading::Board;
    Fixture f(settings);
    ASSERT_TRUE(f.server.start());
    Player player(f.server.url());
    ASSERT_TRUE(player.connected());
    player.send("GET_TABLE_DATA_EX", emptyShortText());
    const Reply data = player.nextReply();
    ASSERT_EQ(data.status, 0);
    const auto snapshot = frames::readSnapshot(data.rest);
    ASSERT_TRUE(snapshot.has_value());
    const int me = snapshot->mySlot;

    std::vector<int> hand;
    std::vector<int> table;
    std::vector<int> finished; // slots in the order their hands ran out
    // Cards still held by each slot, set to a full hand at the deal and lowered with each MOVE.
    std::map<int, int> left;
    std::optional<std::pair<std::vector<frames::SlotResult>, QString>> over;
    bool sorted = false;
    int steps = 0;
    const auto act = [&] {
        // Sorting is asked for once, on the first turn. It does not use up the turn, so a play or
        // pass follows in the same call.
        if (!sorted) {
            player.send("SORT_CARD");
            const Reply reply = player.nextReply();
            ASSERT_EQ(reply.code, frames::codeOf("SORT_CARD"));
            ASSERT_EQ(reply.status, 0);
            // The sorted hand is not part of the reply: it arrives as a separate SET_CARDS frame
            // right behind it, so it is read with next().
            const QByteArray order = player.next();
            ASSERT_EQ(codeIn(order), frames::codeOf("SET_CARDS"));
            const auto cards = frames::readSetCards(order.mid(2));
            ASSERT_TRUE(cards.has_value());
            EXPECT_TRUE(std::is_sorted(cards->begin(), cards->end(),
                                       [](int a, int b) { return rules::cardPower(a) < rules::cardPower(b); }));
            // Both copies are put in order of card id before comparing, since the two hands differ
            // in order by design. A card lost, added or doubled would still show.
            std::vector<int> mine = hand;
            std::vector<int> theirs = *cards;
            std::sort(mine.begin(), mine.end());
            std::sort(theirs.begin(), theirs.end());
            EXPECT_EQ(theirs, mine) << "the sorted hand holds the same cards";
            // The server's order is taken over, so the hand used for the next choices is the one
            // it sent.
            hand = *cards;
            sorted = true;
        }
        const std::vector<int> choice = rules::simplePlay(hand, table);
        if (choice.empty())
            player.send("PASS_TURN");
        else
            player.send("FIRE_CARD", bodyOfFire(choice));
        const Reply accepted = player.nextReply();
        EXPECT_EQ(accepted.status, 0) << accepted.error().toStdString();
    };
    while (!over && ++steps < 2000) {
        const QByteArray frame = player.next();
        ASSERT_FALSE(frame.isEmpty()) << "the room fell silent";
        const quint16 code = codeIn(frame);
        const QByteArray body = frame.mid(2);
        if (code == frames::codeOf("START_MATCH")) {
            const auto start = frames::readStartMatch(body);
            ASSERT_TRUE(start.has_value());
            for (const frames::BoardSlot& block : start->board) {
                left[block.slot] = rules::kHandSize;
                if (block.slot == me)
                    hand = block.lines.at(0).cards;
            }
        } else if (code == frames::codeOf("MOVE")) {
            const auto move = frames::readMove(body);
            ASSERT_TRUE(move.has_value());
            table = move->cards;
            left[move->slot] -= int(move->cards.size());
            // A slot is added at the moment its count reaches zero, so the first entry is the
            // winner whom the results are checked against.
            if (left[move->slot] == 0)
                finished.push_back(move->slot);
            if (move->slot == me)
                for (int card : move->cards)
                    hand.erase(std::find(hand.begin(), hand.end(), card));
        } else if (code == frames::codeOf("CLEAR_CARDS")) {
            table.clear();
        } else if (code == frames::codeOf("ENTER_STATE")) {
            if (frames::readEnterState(body) == kStateTurn)
                act();
        } else if (code == frames::codeOf("GAMEOVER")) {
            // The two readings must not be confused: the classic reader has to reject this body
            // instead of accepting the results and ignoring the text behind them.
            EXPECT_FALSE(frames::readGameOver(body).has_value()) << "the classic reading stops before the text";
            over = frames::readGameOverNote(body);
            ASSERT_TRUE(over.has_value());
        }
    }
    ASSERT_TRUE(over.has_value());
    EXPECT_TRUE(sorted);
    EXPECT_FALSE(over->second.isEmpty());
    ASSERT_EQ(over->first.size(), seated);
    ASSERT_FALSE(finished.empty());
    qint64 sum = 0;
    for (const frames::SlotResult& r : over->first) {
        sum += r.money;
        // Only the first out pulses.
        EXPECT_EQ(r.grade, r.slot == finished.front() ? 1 : 0) << "slot " << r.slot;
    }
    EXPECT_EQ(sum, 0);
    EXPECT_TRUE(f.server.failures().isEmpty()) << f.server.failures().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TlmnBoardRoomMatch,
                         ::testing::Values(MatchCase{5, 3}, MatchCase{8, 1}, MatchCase{13, 2}));

TEST(TlmnRoom, TheCommandLineChoosesTheTlmnReading)
{
    struct Case {
        QStringList args;
        std::optional<TlmnReading> reading; // nothing: refused
    };
    // The names must match exactly: "BoardManager" is refused although it begins like an accepted
    // one. Without the option the classic reading applies.
    const Case cases[] = {
        {{}, TlmnReading::Classic},
        {{"--tlmn-reading", "board"}, TlmnReading::Board},
        {{"--tlmn-reading", "classic", "--pace", "fast"}, TlmnReading::Classic},
        {{"--tlmn-reading", "BoardManager"}, std::nullopt},
        {{"--tlmn-reading"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QString error;
        const auto options = parseDemoOptions(c.args, &error);
        // Stopping here on a mismatch guarantees that the expected reading exists whenever the
        // options do, so it can be dereferenced below.
        ASSERT_EQ(options.has_value(), c.reading.has_value());
        if (options)
            EXPECT_EQ(options->table.tlmnReading, *c.reading);
        else
            EXPECT_FALSE(error.isEmpty());
    }
}

} // namespace
} // namespace demo
