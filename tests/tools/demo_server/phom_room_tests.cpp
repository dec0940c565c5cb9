// A Phỏm room of the demo server over a real socket: the snapshot's states, a whole match at
// instant pace played by a scripted player (draw, eat, discard, lay down, send), refusals, the
// ledger, and leaving.
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/phom/phom_frames.h"
#include "tools/demo_server/phom/phom_room.h"
#include "tools/demo_server/table/table_frames.h"
#include "tools/demo_server/wire_fields.h"

#include "games/cards/phom/phom_rules.h"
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

namespace rules = games::cards::phom::rules;
using testsupport::frameWithCode;

using Player = RoomClient;

QByteArray cardsBody(const std::vector<int>& cards)
{
    return frames::fireCardFrame(cards).mid(2);
}

// Into the Phỏm zone, then the table's state.
frames::TableSnapshot enterPhom(Player& player)
{
    player.send("ENTER_CHILD_PLACE", Fields().shortText("0").string("").byte(0).bytes);
    EXPECT_EQ(player.nextReply().status, 0);
    player.send("GET_TABLE_DATA_EX", Fields().shortText("").bytes);
    const Reply data = player.nextReply();
    EXPECT_EQ(data.status, 0);
    return frames::readSnapshot(data.rest).value_or(frames::TableSnapshot{});
}

struct MatchCase {
    quint32 seed;
    int bots;
};

class PhomRoomMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(PhomRoomMatch, AWholeMatchAtInstantPaceSettlesInTheLedger)
{
    const MatchCase c = GetParam();
    const size_t seated = size_t(c.bots) + 1;
    auto world = std::make_shared<DemoWorld>(TableSettings{c.seed, Pace::Instant, 1, c.bots});
    testsupport::ScriptedServer server;
    addAllRules(server, world);
    ASSERT_TRUE(server.start());
    Player player(server.url());
    ASSERT_TRUE(player.connected());
    const qint64 openingTotal = kDemoOpeningChips + c.bots * 5000000;

    const frames::TableSnapshot snapshot = enterPhom(player);
    ASSERT_EQ(snapshot.seats.size(), seated);
    EXPECT_FALSE(snapshot.playing);
    const int me = snapshot.mySlot;
    std::map<QByteArray, int> stateIds;
    for (const frames::TableState& s : snapshot.states)
        stateIds[s.name] = s.id;
    for (const char* name : {"take", "eat", "remove", "drop"})
        EXPECT_TRUE(stateIds.count(name)) << name;

    std::vector<int> hand;
    std::vector<int> eaten;
    std::map<int, int> moveKinds; // by target line
    std::optional<std::vector<phom::frames::Placing>> results;
    std::map<int, qint64> balances;
    bool sentOnce = false;
    bool refusedOnce = false;
    int steps = 0;
    bool laid = false;
    const auto expectAccepted = [&](const char* command) {
        const Reply r = player.nextReply();
        EXPECT_EQ(r.code, frames::codeOf(command));
        EXPECT_EQ(r.status, 0) << command << ": " << r.error().toStdString();
    };
    const auto act = [&](int state) {
        if (state == stateIds["take"]) {
            player.send("TAKE");
            expectAccepted("TAKE");
        } else if (state == stateIds["eat"]) {
            player.send("EAT");
            expectAccepted("EAT");
        } else if (state == stateIds["remove"]) {
            if (!refusedOnce) {
                // Two cards for one discard.
                player.send("REMOVE", cardsBody({hand[0], hand[1]}));
                const Reply refused = player.nextReply();
                EXPECT_EQ(refused.status, 1);
                EXPECT_FALSE(refused.error().isEmpty());
                refusedOnce = true;
            }
            player.send("REMOVE", cardsBody({rules::simpleDiscard(hand, eaten)}));
            expectAccepted("REMOVE");
        } else if (state == stateIds["drop"]) {
            if (!laid) {
                laid = true;
                player.send("DROP_AVAILABLE_BAND");
                expectAccepted("DROP_AVAILABLE_BAND");
                return;
            }
            // Sending: the first card the server takes, else done.
            for (const int card : std::vector<int>(hand)) {
                player.send("SEND_CARD", cardsBody({card}));
                const Reply r = player.nextReply();
                if (r.status == 0) {
                    sentOnce = true;
                    return;
                }
            }
            player.send("DROP_AVAILABLE_BAND");
            expectAccepted("DROP_AVAILABLE_BAND");
        }
    };
    while (!results && ++steps < 3000) {
        const QByteArray frame = player.next();
        ASSERT_FALSE(frame.isEmpty()) << "the room fell silent";
        const quint16 code = codeIn(frame);
        const QByteArray body = frame.mid(2);
        if (code == frames::codeOf("START_MATCH")) {
            const auto start = frames::readStartMatch(body);
            ASSERT_TRUE(start.has_value());
            ASSERT_EQ(start->board.size(), seated);
            for (const frames::BoardSlot& block : start->board) {
                ASSERT_FALSE(block.lines.empty());
                if (block.slot == me)
                    hand = block.lines[0].cards;
                else
                    EXPECT_FALSE(block.lines[0].listed);
            }
            EXPECT_GE(hand.size(), 9u);
        } else if (code == frames::codeOf("MOVE")) {
            const auto move = phom::frames::readMove(body);
            ASSERT_TRUE(move.has_value());
            ++moveKinds[move->toLine];
            if (move->toSlot == me && move->toLine == phom::kHandLine) {
                ASSERT_EQ(move->cards.size(), 1u);
                EXPECT_EQ(move->index, int(hand.size()));
                hand.push_back(move->cards[0]);
            } else if (move->toSlot != me && move->fromSlot == phom::kDeckSlot) {
                EXPECT_TRUE(move->cards.empty()); // another seat's draw stays hidden
            } else if (move->toSlot == me && move->fromLine == phom::kDiscardLine) {
                eaten.push_back(move->cards[0]);
            }
            if (move->fromSlot == me && move->fromLine == phom::kHandLine)
                for (const int card : move->cards) {
                    std::erase(hand, card);
                    std::erase(eaten, card);
                }
        } else if (code == frames::codeOf("ENTER_STATE")) {
            act(frames::readEnterState(body).value_or(-1));
        } else if (code == frames::codeOf("GAMEOVER")) {
            results = phom::frames::readGameOver(body);
            ASSERT_TRUE(results.has_value());
        }
    }
    ASSERT_TRUE(results.has_value());
    while (balances.size() < seated) {
        const QByteArray frame = player.next();
        ASSERT_FALSE(frame.isEmpty());
        ASSERT_EQ(codeIn(frame), frames::codeOf("BALANCE_CHANGED"));
        const auto change = frames::readBalanceChanged(frame.mid(2));
        ASSERT_TRUE(change.has_value());
        balances[change->slot] = change->chips;
    }
    EXPECT_EQ(player.next(), frames::enterStateFrame(0));
    ASSERT_EQ(results->size(), seated);
    qint64 sum = 0;
    qint64 myMoney = 0;
    for (const phom::frames::Placing& r : *results) {
        sum += r.money;
        if (r.slot == me)
            myMoney = r.money;
    }
    EXPECT_EQ(sum, 0);
    EXPECT_GT(moveKinds[phom::kDiscardLine], 0);
    EXPECT_EQ(balances[-1], kDemoOpeningChips + myMoney);
    EXPECT_EQ(world->ledger().balanceOf("demo"), kDemoOpeningChips + myMoney);
    EXPECT_EQ(world->ledger().total(), openingTotal);
    (void)sentOnce;

    player.send("ENTER_PARENT_PLACE", Fields().string("").byte(0).bytes);
    EXPECT_EQ(player.nextReply().status, 0);
    player.send("TAKE");
    EXPECT_EQ(player.nextReply().error(), QStringLiteral("Bạn chưa vào bàn."));
    EXPECT_TRUE(server.failures().isEmpty()) << server.failures().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seeds, PhomRoomMatch,
                         ::testing::Values(MatchCase{3, 3}, MatchCase{4, 3}, MatchCase{11, 1}, MatchCase{12, 2}));

TEST(PhomRoom, RequestsOutOfTurnAreRefusedAndTheCountDownComesFirst)
{
    auto world = std::make_shared<DemoWorld>(TableSettings{2, Pace::Normal, 0, 3});
    testsupport::ScriptedServer server;
    addAllRules(server, world);
    ASSERT_TRUE(server.start());
    Player player(server.url());
    ASSERT_TRUE(player.connected());
    const frames::TableSnapshot snapshot = enterPhom(player);
    EXPECT_EQ(snapshot.seats.size(), 4u);
    const QByteArray countdown = player.next();
    EXPECT_EQ(frames::readSetTurn(countdown.mid(2)), (frames::SetTurn{-2, 10, 0}));
    for (const char* command : {"TAKE", "EAT", "DROP_AVAILABLE_BAND"}) {
        player.send(command);
        const Reply r = player.nextReply();
        EXPECT_EQ(r.code, frames::codeOf(command));
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_EQ(r.error(), QStringLiteral("Ván chưa bắt đầu.")) << command;
    }
    player.send("ENTER_PARENT_PLACE", Fields().string("").byte(0).bytes);
    EXPECT_EQ(player.nextReply().status, 0);
}

} // namespace
} // namespace demo
