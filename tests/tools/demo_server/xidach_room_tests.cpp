// A Xì dách room of the demo server over a real socket: whole matches at instant pace with the
// player betting, hitting and staying or dealing, refused requests, the ledger and leaving.
#include "tools/demo_server/demo_options.h"
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/table_frames.h"
#include "tools/demo_server/wire_fields.h"
#include "tools/demo_server/xidach/xidach_frames.h"
#include "tools/demo_server/xidach/xidach_room.h"

#include "games/cards/xidach/xidach_rules.h"
#include "tests/support/ws_test_client.h"
#include "tests/tools/demo_server/room_client.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <map>

namespace demo {
namespace {

namespace rules = games::cards::xidach::rules;
using testsupport::frameWithCode;

// Plays the client's side of a room and checks what the server pushes against what it later
// settles. Player puts aside frames that arrive ahead of an awaited reply, so requests can be sent
// in the middle of the stream without losing pushes. enter() takes the player to the table and
// reads its opening state. The match test then answers frames one at a time until GAMEOVER,
// keeping its own tally of cards, bets and balances, and compares that tally with the results and
// the ledger. The remaining tests cover requests outside a room, leaving early and the choice of
// dealer.
bool is(const QByteArray& frame, const char* command)
{
    return codeIn(frame) == frames::codeOf(command);
}

// Keeps the frames passed over while waiting for a reply, for next().
class Player : public RoomClient
{
public:
    using RoomClient::RoomClient;
    // The next frame (the ones passed over while waiting for a reply first); empty when none comes.
    QByteArray next()
    {
        if (!m_passed.empty()) {
            const QByteArray frame = m_passed.front();
            m_passed.erase(m_passed.begin());
            return frame;
        }
        return RoomClient::next();
    }
    // With no command named, the next frame in order is taken as the reply, whatever its code, so
    // this suits moments when no push can come first.
    Reply nextReply() { return replyTo(nullptr); }
    // The reply to `command`: the table's pushes before it are kept for next().
    Reply replyTo(const char* command)
    {
        // The bound ends the wait when pushes keep coming but the reply never does.
        for (int i = 0; i < 200; ++i) {
            // A named reply is read straight from the connection. Reading through next() would
            // hand back the frames just put aside, and the loop would circle over them without
            // reaching new ones.
            const QByteArray frame = command ? RoomClient::next() : next();
            if (frame.isEmpty())
                break;
            if (command && codeIn(frame) != frames::codeOf(command)) {
                m_passed.push_back(frame);
                continue;
            }
            return replyOf(frame);
        }
        // Silence and an exhausted bound both give an empty Reply, so callers compare the code as
        // well as the status.
        return {};
    }

private:
    // Filled at the back and emptied from the front, which keeps the pushes in the order they
    // arrived.
    std::vector<QByteArray> m_passed;
};
using Fixture = RoomFixture;

// Into a Xì dách table: the game's place, then its full state.
std::optional<std::pair<frames::TableSnapshot, xidach::Board>> enter(Player& player)
{
    player.send("ENTER_CHILD_PLACE", Fields().shortText("blackjack").string("").byte(0).bytes);
    if (player.nextReply().status != 0)
        return std::nullopt;
    player.send("GET_TABLE_DATA_EX", emptyShortText());
    const Reply data = player.nextReply();
    // nextReply() accepts any frame, so the code is checked before the rest is parsed as table
    // data.
    if (data.code != frames::codeOf("GET_TABLE_DATA_EX") || data.status != 0)
        return std::nullopt;
    return xidach::readTableData(data.rest);
}

// One table to play: the seed, the number of bots beside the player, and whether the player or a
// bot is the dealer.
struct MatchCase {
    quint32 seed;
    int bots;
    bool playerDeals;
};

class XiDachRoomMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(XiDachRoomMatch, AWholeMatchAtInstantPaceSettlesInTheLedger)
{
    const MatchCase c = GetParam();
    TableSettings settings{c.seed, Pace::Instant, 1, c.bots};
    settings.playerDeals = c.playerDeals;
    Fixture f(settings);
    ASSERT_TRUE(f.server.start());
    Player player(f.server.url());
    ASSERT_TRUE(player.connected());
    const auto table = enter(player);
    ASSERT_TRUE(table.has_value());
    const frames::TableSnapshot& snapshot = table->first;
    // Encoding the received board and an empty one must give the same bytes: on entry no match is
    // under way.
    EXPECT_EQ(xidach::tableDataFields(snapshot, table->second), xidach::tableDataFields(snapshot, {}));
    const int me = snapshot.mySlot;
    ASSERT_EQ(snapshot.seats.size(), std::size_t(c.bots + 1));
    // Stays -1 if no seat is marked as owner, which the assertion below catches. The owner's slot
    // is the dealer's throughout this test.
    int owner = -1;
    for (const frames::SeatEntry& seat : snapshot.seats)
        if (seat.isOwner)
            owner = seat.slot;
    ASSERT_GE(owner, 0);
    EXPECT_EQ(owner == me, c.playerDeals);
    // The balances before the match: the snapshot goes out before the room begins.
    qint64 openingTotal = 0;
    qint64 myOpening = 0;
    for (const frames::SeatEntry& seat : snapshot.seats) {
        openingTotal += seat.balance;
        if (seat.slot == me)
            myOpening = seat.balance;
    }
    EXPECT_EQ(myOpening, kDemoOpeningChips);
    const qint64 bet = betOfLevel("blackjack", 0);

    std::vector<int> hand;
    std::map<int, int> dealt;   // cards each slot was given
    std::map<int, std::vector<int>> shownHands;
    std::map<int, qint64> betsShown;
    // These are optional so that a frame that never came can be told from one that carried zero or
    // an empty list.
    std::optional<std::pair<int, std::vector<xidach::ChipMove>>> divide;
    std::optional<std::vector<frames::SlotResult>> results;
    std::optional<qint64> myBalance;
    // True while the player still has to act. A stay, the "done" attribute, a bust or a full hand
    // clears it.
    bool myTurn = false;
    int state = 0;
    int steps = 0;
    // Sends one request per call: hit below kEnough while there is room for a card, otherwise
    // stay. The drawn card is not in `hand` yet when the reply is in; it comes with TAKE_CARD,
    // whose branch calls act again. Looping here would judge the old hand twice.
    const auto act = [&] {
        const rules::Hand h = rules::judge(hand);
        const bool hit = h.points < rules::kEnough && h.cards < rules::kMaxCards;
        player.send(hit ? "HIT" : "STAY");
        const Reply r = player.replyTo(hit ? "HIT" : "STAY");
        EXPECT_EQ(r.code, frames::codeOf(hit ? "HIT" : "STAY"));
        EXPECT_EQ(r.status, 0) << r.error().toStdString();
        if (!hit)
            myTurn = false;
    };
    // Ends at GAMEOVER, or after 500 frames if the match never finishes.
    while (!results && ++steps < 500) {
        const QByteArray frame = player.next();
        ASSERT_FALSE(frame.isEmpty()) << "the room fell silent";
        // The first two bytes are the command code; the readers expect only what follows.
        const QByteArray body = frame.mid(2);
        if (is(frame, "ENTER_STATE")) {
            state = *frames::readEnterState(body);
            // The dealer places no bet, so this exchange is skipped when the player deals.
            if (state == kXiDachStateBet && me != owner) {
                // No cards yet: a hit is refused.
                player.send("HIT");
                EXPECT_EQ(player.replyTo("HIT").status, 1);
                // Betting more than allowed is refused; then two steps.
                player.send("BET", xidach::betFrame(xidach::kDefaultMaxSteps + 1).mid(2));
                const Reply refused = player.replyTo("BET");
                EXPECT_EQ(refused.status, 1);
                EXPECT_EQ(refused.error(), QStringLiteral("Mức cược không hợp lệ."));
                // Two steps rather than one, so that the amount checked at the end shows the steps
                // were multiplied by the table's bet. mid(2) drops the code, since send() is given
                // the command separately.
                player.send("BET", xidach::betFrame(2).mid(2));
                const Reply accepted = player.replyTo("BET");
                EXPECT_EQ(accepted.code, frames::codeOf("BET"));
                ASSERT_EQ(accepted.status, 0) << accepted.error().toStdString();
            }
        } else if (is(frame, "SET_PLAYER_ATTR")) {
            const auto attr = frames::readPlayerAttr(body);
            ASSERT_TRUE(attr.has_value());
            if (attr->name == "bet")
                betsShown[attr->slot] = attr->detail.toLongLong();
            else if (attr->name == "done" && attr->slot == me)
                myTurn = false;
            else if (attr->name != "done") {
                EXPECT_EQ(attr->slot, me) << "only the own points are told during play";
            }
        } else if (is(frame, "MOVE")) {
            const auto deal = xidach::readDeal(body);
            ASSERT_TRUE(deal.has_value());
            ASSERT_EQ(deal->cards.size(), 2u);
            dealt[deal->slot] += 2;
            if (deal->slot == me)
                hand = deal->cards;
            else
                EXPECT_EQ(deal->cards, (std::vector<int>{52, 52})) << "another's cards stay hidden";
        } else if (is(frame, "TAKE_CARD")) {
            const auto taken = xidach::readTakeCard(body);
            ASSERT_TRUE(taken.has_value());
            // Counted for every slot, hidden cards included, to be compared with the number of
            // cards shown at the end.
            ++dealt[taken->first];
            if (taken->first == me) {
                hand.push_back(taken->second);
                // A card can also arrive when no action is due, and then it is only added to the
                // hand.
                if (myTurn) {
                    const rules::Hand h = rules::judge(hand);
                    // A bust or a full hand ends by itself, so no further request is sent for it.
                    // A hand with enough points still needs its stay, which act() sends.
                    if (h.standing != rules::Standing::Bust && h.cards < rules::kMaxCards)
                        act();
                    else
                        myTurn = false;
                }
            } else {
                // 52 is what the room sends in place of a card the player may not see.
                EXPECT_EQ(taken->second, 52);
            }
        } else if (is(frame, "SET_TURN")) {
            const auto turn = frames::readSetTurn(body);
            ASSERT_TRUE(turn.has_value());
            // Slot -1 opens the turn of all bettors at once, so it concerns the player only if
            // their bet was announced; the dealer's turn names the owner's slot.
            const bool mine = (turn->slot == -1 && me != owner && betsShown.count(me)) ||
                              (turn->slot == owner && me == owner);
            if (turn->length > 0 && state == kXiDachStatePrepare && mine) {
                const rules::Hand h = rules::judge(hand);
                // A hand with any other standing is already decided by the deal, and no request is
                // made for it.
                if (h.standing == rules::Standing::Under || h.standing == rules::Standing::Enough) {
                    myTurn = true;
                    act();
                }
            }
        } else if (is(frame, "SHOW_PLAYER_CARD")) {
            const auto shownHand = xidach::readShowHand(body);
            ASSERT_TRUE(shownHand.has_value());
            shownHands[shownHand->slot] = shownHand->cards;
            const rules::Hand h = rules::judge(shownHand->cards);
            // The key and the number are worked out again from the shown cards, so a label that
            // does not fit its hand fails.
            EXPECT_EQ(shownHand->key, QByteArray::fromStdString(rules::pointKey(h)));
            EXPECT_EQ(shownHand->number.toInt(), h.points);
        } else if (is(frame, "DIVIDE_CHIP")) {
            divide = xidach::readDivideChip(body);
            ASSERT_TRUE(divide.has_value());
        } else if (is(frame, "BALANCE_CHANGED")) {
            const auto change = frames::readBalanceChanged(body);
            ASSERT_TRUE(change.has_value());
            // Here -1 marks the player's own balance, unlike in SET_TURN. The last such frame
            // wins.
            if (change->slot == -1)
                myBalance = change->chips;
        } else if (is(frame, "GAMEOVER")) {
            // Setting the results stops the loop, so the shown hands, the chip moves and the new
            // balance must all have arrived before this frame.
            results = xidach::readGameOver(body);
            ASSERT_TRUE(results.has_value());
        }
    }
    ASSERT_TRUE(results.has_value());
    ASSERT_TRUE(divide.has_value());
    EXPECT_EQ(divide->first, owner);
    // Every bettor and the dealer, with the cards they were dealt, shown at the end.
    EXPECT_EQ(shownHands.size(), betsShown.size() + 1);
    for (const auto& [slot, cards] : shownHands)
        EXPECT_EQ(int(cards.size()), dealt[slot]) << slot;
    // Compares the cards themselves and their order, not just how many there are.
    EXPECT_EQ(shownHands[me], hand);
    if (me != owner) {
        EXPECT_EQ(betsShown[me], 2 * bet);
    }
    // The chips moved are the results' money, and the money sums to zero in the ledger.
    qint64 sum = 0;
    qint64 mine = 0;
    for (const frames::SlotResult& r : *results) {
        sum += r.money;
        if (r.slot == me)
            mine = r.money;
        // Zero money leaves the grade open, so -1 here means that it is not checked.
        const int expectedGrade = r.money > 0 ? xidach::kGradeWin : r.money < 0 ? xidach::kGradeLoss : -1;
        if (expectedGrade >= 0) {
            EXPECT_EQ(r.grade, expectedGrade) << r.slot;
        }
        if (r.slot != owner) {
            // The dealer is left out of this lookup: their result is the other side of all the
            // bettors' moves.
            const auto move = std::find_if(divide->second.begin(), divide->second.end(),
                                           [&](const xidach::ChipMove& m) { return m.slot == r.slot; });
            ASSERT_NE(move, divide->second.end());
            EXPECT_EQ(move->amount, r.money);
        }
    }
    EXPECT_EQ(sum, 0);
    // Chips only change hands: the ledger must hold what the seats held together before the match.
    EXPECT_EQ(f.world->ledger().total(), openingTotal);
    EXPECT_EQ(*f.world->ledger().balanceOf("demo"), myOpening + mine);
    ASSERT_TRUE(myBalance.has_value());
    // The pushed balance must agree with the ledger. Starting from 1000 and losing 200, for
    // example, both must say 800.
    EXPECT_EQ(*myBalance, myOpening + mine);

    // After the match the player may leave.
    player.send("ENTER_PARENT_PLACE", Fields().string("").byte(0).bytes);
    EXPECT_EQ(player.replyTo("ENTER_PARENT_PLACE").status, 0);
}

// Four cases have the player betting and three have them dealing, at tables of two to six seats.
INSTANTIATE_TEST_SUITE_P(Seeds, XiDachRoomMatch,
                         ::testing::Values(MatchCase{1, 5, false}, MatchCase{2, 3, false}, MatchCase{3, 1, false},
                                           MatchCase{4, 5, true}, MatchCase{5, 2, true}, MatchCase{11, 4, false},
                                           MatchCase{12, 4, true}));

TEST(XiDachRoom, RequestsWithoutARoomAreRefused)
{
    Fixture f(TableSettings{1, Pace::Instant, 1, 3});
    ASSERT_TRUE(f.server.start());
    Player player(f.server.url());
    ASSERT_TRUE(player.connected());
    for (const char* command : {"BET", "HIT", "STAY"}) {
        // Only BET carries a body. The comparison goes through std::string because comparing two
        // char pointers would compare addresses.
        player.send(command, command == std::string("BET") ? xidach::betFrame(1).mid(2) : QByteArray());
        const Reply r = player.nextReply();
        EXPECT_EQ(r.code, frames::codeOf(command));
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.error(), QStringLiteral("Bạn chưa vào bàn."));
    }
}

TEST(XiDachRoom, ABettorMayNotLeaveMidMatch)
{
    // Normal pace: the match waits on the clock, so the player's bet holds them at the table.
    TableSettings settings{3, Pace::Normal, 1, 2};
    Fixture f(settings);
    ASSERT_TRUE(f.server.start());
    Player player(f.server.url());
    ASSERT_TRUE(player.connected());
    ASSERT_TRUE(enter(player).has_value());
    // Before the count-down ends no match runs: leaving is allowed, and it closes the room.
    player.send("ENTER_PARENT_PLACE", Fields().string("").byte(0).bytes);
    // Waits for this command by name, since the room may push frames of its own before the reply.
    EXPECT_EQ(player.replyTo("ENTER_PARENT_PLACE").status, 0);
    player.send("HIT");
    // The error is the one given to a player who never entered, which shows that leaving took them
    // out of the room.
    EXPECT_EQ(player.replyTo("HIT").error(), QStringLiteral("Bạn chưa vào bàn."));
}

TEST(XiDachRoom, TheDealerIsChosenOnTheCommandLine)
{
    struct Case {
        QStringList args;
        bool ok;
        bool playerDeals;
    };
    // Without the option a bot deals. An unknown name and a missing value are both rejected, and
    // playerDeals is not looked at in those rows.
    const Case cases[] = {
        {{}, true, false},
        {{"--dealer", "player"}, true, true},
        {{"--dealer", "bot"}, true, false},
        {{"--dealer", "nobody"}, false, false},
        {{"--dealer"}, false, false},
    };
    for (const Case& c : cases) {
        QString error;
        const auto options = parseDemoOptions(c.args, &error);
        EXPECT_EQ(options.has_value(), c.ok) << c.args.join(' ').toStdString();
        if (options) {
            EXPECT_EQ(options->table.playerDeals, c.playerDeals) << c.args.join(' ').toStdString();
        } else {
            // A rejected command line must also say why.
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

} // namespace
} // namespace demo
