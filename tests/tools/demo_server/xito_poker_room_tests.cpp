// The poker rooms of the demo server over a real socket: the snapshot's states, a refused act,
// the reply to an act coming before the table's news of it, a whole hand at instant pace whose
// pot, shares and results add up and settle in the ledger, and Xì tố's all in by "OPEN".
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/table_frames.h"
#include "tools/demo_server/wire_fields.h"
#include "tools/demo_server/xito_poker/xito_poker_frames.h"
#include "tools/demo_server/xito_poker/xito_poker_room.h"

#include "tests/support/ws_test_client.h"
#include "tests/tools/demo_server/room_client.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <numeric>

namespace demo {
namespace {

using testsupport::frameWithCode;
namespace dx = xitopoker;

using Client = RoomClient;

// One hand to play. `bots` does not count the player, so the table has bots + 1 seats.
struct RoomCase {
    const char* game;
    quint32 seed;
    int bots;
};

class XiToPokerRoomHand : public ::testing::TestWithParam<RoomCase> {};

TEST_P(XiToPokerRoomHand, RepliesComeBeforeTheNewsAndTheHandSettlesInTheLedger)
{
    const RoomCase c = GetParam();
    const dx::Variant variant = QByteArray(c.game) == "poker" ? dx::Variant::Poker : dx::Variant::XiTo;
    auto world = std::make_shared<DemoWorld>(TableSettings{c.seed, Pace::Instant, 1, c.bots});
    testsupport::ScriptedServer server;
    addAllRules(server, world);
    ASSERT_TRUE(server.start());
    Client me(server.url());
    ASSERT_TRUE(me.connected());
    me.send("ENTER_CHILD_PLACE", Fields().shortText(c.game).string("").byte(0).bytes);
    ASSERT_EQ(codeIn(me.next()), frames::codeOf("ENTER_CHILD_PLACE"));
    me.send("GET_TABLE_DATA_EX", Fields().shortText("").bytes);
    const QByteArray data = me.next();
    ASSERT_EQ(codeIn(data), frames::codeOf("GET_TABLE_DATA_EX"));
    QByteArray rest;
    // A reply starts with a two-byte code and a status byte, so its content begins at byte 3.
    // Pushes have no status byte, and the loop below reads them from byte 2.
    const auto head = frames::readSnapshotHead(data.mid(3), &rest);
    ASSERT_TRUE(head.has_value());
    EXPECT_FALSE(head->playing);
    // Nothing follows the head, since no match is being played when the player comes in.
    EXPECT_TRUE(rest.isEmpty());
    std::vector<QByteArray> names;
    for (const frames::TableState& s : head->states)
        names.push_back(s.name);
    EXPECT_EQ(names, (std::vector<QByteArray>{"checkTurn", "callTurn", "limitedTurn", "lastTurn", "waitTurn"}));
    const int mySlot = head->mySlot;
    ASSERT_EQ(head->seats.size(), std::size_t(c.bots + 1));

    // The refused check and the raise are each tried once; after that the player only checks or
    // calls, which lets the hand run to its end.
    bool refusedOnce = false;
    bool raisedOnce = false;
    std::optional<dx::Divide> divide;
    std::optional<std::vector<frames::SlotResult>> results;
    std::optional<dx::BoardBlock> start;
    // Ends at the results. The limit on frames stops a room that keeps sending but never finishes
    // a hand.
    for (int frames = 0; frames < 2000 && !results; ++frames) {
        const QByteArray frame = me.next();
        ASSERT_FALSE(frame.isEmpty()) << "the room went quiet";
        const quint16 code = codeIn(frame);
        const QByteArray body = frame.mid(2);
        if (code == frames::codeOf("START_MATCH")) {
            start = dx::readStartMatch(variant, body);
            ASSERT_TRUE(start.has_value());
        } else if (code == frames::codeOf("DIVIDE_CHIP")) {
            divide = dx::readDivideChip(body);
            ASSERT_TRUE(divide.has_value());
        } else if (code == frames::codeOf("GAMEOVER")) {
            results = dx::readGameOver(body);
            ASSERT_TRUE(results.has_value());
        } else if (code == frames::codeOf("ENTER_STATE")) {
            const auto state = frames::readEnterState(body);
            ASSERT_TRUE(state.has_value());
            // Only the states from check turn to last turn ask the player for an act; in the
            // others there is nothing to send.
            if (*state < kPokerCheckTurn || *state > kPokerLastTurn)
                continue;
            // At a check turn the check would be allowed, so the refusal is tried only when there
            // is a bet. The refused act leaves the turn with the player and no new state is
            // awaited: the code goes on below to raise or call.
            if (!refusedOnce && *state != kPokerCheckTurn) {
                // A check facing a bet is refused with the player's reason, and nothing happens.
                refusedOnce = true;
                me.send("CHECK");
                const QByteArray reply = me.next();
                ASSERT_EQ(codeIn(reply), frames::codeOf("CHECK"));
                EXPECT_EQ(quint8(reply[2]), 1);
            }
            // Left out at the limited and last turns, where the player calls instead.
            if (!raisedOnce && (*state == kPokerCheckTurn || *state == kPokerCallTurn)) {
                raisedOnce = true;
                // raiseRequest builds a whole frame and send() adds the code itself, so the first
                // two bytes are cut off.
                me.send("RAISE", dx::raiseRequest(500).mid(2));
                const QByteArray reply = me.next();
                // The reply and the news carry the same code. The size of three bytes, code and
                // status alone, tells the reply apart, and the order of the two is what is being
                // tested.
                ASSERT_EQ(codeIn(reply), frames::codeOf("RAISE"));
                EXPECT_EQ(reply.size(), 3) << "first the bare reply";
                EXPECT_EQ(quint8(reply[2]), 0);
                const QByteArray news = me.next();
                ASSERT_EQ(codeIn(news), frames::codeOf("RAISE"));
                const auto raise = dx::readRaise(news.mid(2));
                ASSERT_TRUE(raise.has_value()) << "then the news of it";
                EXPECT_EQ(raise->slot, mySlot);
                EXPECT_EQ(raise->type, "raise");
                // The raise has used up this turn; going on would send a second act.
                continue;
            }
            // CALL answers the call, limited and last turns alike. Its reply is not read here: it
            // comes round the loop as one more frame, and no branch takes it.
            me.send(*state == kPokerCheckTurn ? "CHECK" : "CALL");
        }
    }
    // The loop can also end at its limit, so the three are checked before they are read.
    ASSERT_TRUE(start.has_value());
    ASSERT_TRUE(divide.has_value());
    ASSERT_TRUE(results.has_value());
    // Only the raise is required. The refused check depends on the player facing a bet, which a
    // hand need not bring.
    EXPECT_TRUE(raisedOnce);
    // Every chip staked is in the pot, every chip of the pot goes to someone.
    const qint64 staked = std::accumulate(divide->shares.begin(), divide->shares.end(), qint64(0),
                                          [](qint64 s, const dx::Share& share) { return s + share.stake; });
    const qint64 earned = std::accumulate(divide->shares.begin(), divide->shares.end(), qint64(0),
                                          [](qint64 s, const dx::Share& share) { return s + share.earned; });
    // Stakes and earnings both equal the pot, so nothing is held back from it.
    EXPECT_EQ(staked, divide->pot);
    EXPECT_EQ(earned, divide->pot);
    qint64 nets = 0;
    qint64 mine = 0;
    for (const frames::SlotResult& r : *results) {
        nets += r.money;
        if (r.slot == mySlot)
            mine = r.money;
    }
    EXPECT_EQ(nets, 0);
    // The player's balance moves by exactly the net of the results. A missing account counts as 0
    // here.
    EXPECT_EQ(world->ledger().balanceOf("demo").value_or(0), kDemoOpeningChips + mine);
    // Each bot brings 5000000 into the ledger, so 4 bots add 20000000 to the player's opening
    // chips. Playing a hand moves chips between accounts and leaves this total as it is.
    EXPECT_EQ(world->ledger().total(), kDemoOpeningChips + c.bots * 5000000);
}

// Xì tố's last turn (the call takes everything) is answered with "OPEN": the player goes all in.
// Anywhere else, and at Poker, "OPEN" is refused and changes nothing.
TEST(XiToPokerRoom, XiTosOpenGoesAllInAtTheLastTurnAndIsRefusedBefore)
{
    // A seed whose hand has a bet the player cannot cover.
    auto world = std::make_shared<DemoWorld>(TableSettings{5, Pace::Instant, 1, 4});
    const qint64 bet = betOfLevel("xito", 0);
    // One chip left after the ante: any bet of the others takes everything to call.
    world->ledger().open("demo", bet + 1);
    testsupport::ScriptedServer server;
    addAllRules(server, world);
    ASSERT_TRUE(server.start());
    Client me(server.url());
    ASSERT_TRUE(me.connected());
    me.send("ENTER_CHILD_PLACE", Fields().shortText("xito").string("").byte(0).bytes);
    ASSERT_EQ(codeIn(me.next()), frames::codeOf("ENTER_CHILD_PLACE"));
    me.send("GET_TABLE_DATA_EX", Fields().shortText("").bytes);
    const QByteArray data = me.next();
    QByteArray board;
    const auto head = frames::readSnapshotHead(data.mid(3), &board);
    ASSERT_TRUE(head.has_value());
    const int mySlot = head->mySlot;
    bool refused = false;
    bool opened = false;
    for (int frames = 0; frames < 2000 && !opened; ++frames) {
        const QByteArray frame = me.next();
        ASSERT_FALSE(frame.isEmpty()) << "the room went quiet";
        // The results arriving first would mean that the seed's hand never put the player to a
        // last turn, and the test would have shown nothing.
        ASSERT_NE(codeIn(frame), frames::codeOf("GAMEOVER")) << "no last turn came";
        if (codeIn(frame) != frames::codeOf("ENTER_STATE"))
            continue;
        const auto state = frames::readEnterState(frame.mid(2));
        ASSERT_TRUE(state.has_value());
        if (*state < kPokerCheckTurn || *state > kPokerLastTurn)
            continue;
        // Sent at every turn of the player, so the same loop sees the refusals and the one that is
        // accepted.
        me.send("OPEN");
        const Reply reply = replyOf(me.next());
        ASSERT_EQ(reply.code, frames::codeOf("OPEN"));
        if (*state != kPokerLastTurn) {
            EXPECT_EQ(reply.status, 1) << "not at a " << *state;
            refused = true;
            // The refusal did not use up the turn. The player has to check or call, or the room
            // would go on waiting and no last turn could come.
            me.send(*state == kPokerCheckTurn ? "CHECK" : "CALL");
            continue;
        }
        EXPECT_EQ(reply.status, 0);
        const QByteArray news = me.next();
        // An accepted "OPEN" is told to the table as a RAISE frame of type "call": the player
        // matches with all it has and raises nothing.
        ASSERT_EQ(codeIn(news), frames::codeOf("RAISE"));
        const auto call = dx::readRaise(news.mid(2));
        ASSERT_TRUE(call.has_value());
        EXPECT_EQ(call->slot, mySlot);
        EXPECT_EQ(call->type, "call");
        // The stake counts from the start of the hand: the ante of `bet` and the one chip that was
        // left.
        EXPECT_EQ(call->stake, bet + 1) << "everything the player had";
        opened = true;
    }
    // Both must have happened: at least one earlier turn where "OPEN" was refused, and the last
    // turn where it was taken.
    EXPECT_TRUE(refused);
    EXPECT_TRUE(opened);
}

// Xì tố with five seats, Poker with nine, and Poker with two, where the dealer posts the small
// blind. The seeds fix the hands, so changing one can change which turns the player meets.
INSTANTIATE_TEST_SUITE_P(Games, XiToPokerRoomHand,
                         ::testing::Values(RoomCase{"xito", 4, 4}, RoomCase{"poker", 5, 8}, RoomCase{"poker", 9, 1}));

} // namespace
} // namespace demo
