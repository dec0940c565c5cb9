// The demo server's poker hands as plain values: antes and blinds, who acts and what they may
// do, refused acts, the cards after each round, side pots and split pots at the showdown, and
// whole hands of bots that keep every chip accounted for.
#include "tools/demo_server/xito_poker/xito_poker_frames.h"
#include "tools/demo_server/xito_poker/xito_poker_match.h"

#include <gtest/gtest.h>

#include <numeric>

namespace demo::xitopoker {
namespace {

// Cards by name: rank then suit, "AS" is the ace of spades (id 0), "TC" the ten of clubs.
int card(const char* name)
{
    // An id is the suit's place times 13 plus the rank's place, so "TC" is 1 * 13 + 9 = 22 and
    // "KH" is 3 * 13 + 12 = 51. Both characters must come from these two strings, in upper case.
    const std::string ranks = "A23456789TJQK";
    const std::string suits = "SCDH";
    return int(suits.find(name[1])) * 13 + int(ranks.find(name[0]));
}

// A deck that deals `first` before the rest of the cards in order.
std::vector<int> deckStartingWith(std::vector<const char*> first)
{
    std::vector<int> deck;
    for (const char* name : first)
        deck.push_back(card(name));
    // Appends the ids not yet in the deck, in rising order: {"AS", "KS"} gives 0, 12, 1, 2 and so
    // on. The names in `first` must differ from each other for the deck to hold exactly 52 cards.
    for (int id = 0; id < 52; ++id)
        if (std::find(deck.begin(), deck.end(), id) == deck.end())
            deck.push_back(id);
    return deck;
}

// Seats one player per budget, in slots 0, 1, 2 and up. The dealer, the deck and the raise cap
// keep the defaults of MatchSetup, so a test that depends on them sets them on the result.
MatchSetup setupOf(Variant variant, std::vector<std::int64_t> budgets, std::int64_t bet = 100)
{
    MatchSetup s;
    s.variant = variant;
    for (int slot = 0; slot < int(budgets.size()); ++slot) {
        s.players.push_back(slot);
        s.budgets[slot] = budgets[std::size_t(slot)];
    }
    s.bet = bet;
    return s;
}

std::int64_t sumOfNets(const std::vector<SlotResult>& results)
{
    // The start value fixes the type of the sum: a plain 0 would make accumulate add in int and
    // cut large amounts.
    return std::accumulate(results.begin(), results.end(), std::int64_t(0),
                           [](std::int64_t sum, const SlotResult& r) { return sum + r.net; });
}

TEST(XiToPokerMatch, AntesAtXiToAndBlindsAtPoker)
{
    std::mt19937 random(1);
    Match xito(setupOf(Variant::XiTo, {5000, 5000, 5000}), random);
    for (int slot : {0, 1, 2}) {
        EXPECT_EQ(xito.stake(slot), 100);
        EXPECT_EQ(xito.gathered(slot), 100) << "the ante is in the pot from the start";
        // Two cards each at the start of Xì tố, of which the others see only the second.
        EXPECT_EQ(xito.cards(slot).size(), 2u);
        EXPECT_EQ(xito.cardsSeenByOthers(slot)[0], Match::kHidden);
        EXPECT_EQ(xito.cardsSeenByOthers(slot)[1], xito.cards(slot)[1]);
    }
    // Three antes of 100. All stakes are level, so the first seat to act has nothing to call and
    // may check.
    EXPECT_EQ(xito.pot(), 300);
    EXPECT_EQ(xito.turn(), 1) << "the seat after the dealer";
    EXPECT_EQ(xito.turnKind(1), TurnKind::Check);

    Match poker(setupOf(Variant::Poker, {5000, 5000, 5000}), random);
    EXPECT_EQ(poker.dealer(), 0);
    EXPECT_EQ(poker.smallBlind(), 1);
    EXPECT_EQ(poker.bigBlind(), 2);
    EXPECT_EQ(poker.stake(1), 50);
    EXPECT_EQ(poker.stake(2), 100);
    // pot() counts the chips in front of the seats too, while gatheredPot() counts only those of
    // finished rounds. Here the blinds make the first 150 and leave the second at 0.
    EXPECT_EQ(poker.gatheredPot(), 0) << "blinds are bets in front of the seats";
    EXPECT_EQ(poker.turn(), 0) << "the seat after the big blind";
    EXPECT_EQ(poker.turnKind(0), TurnKind::Call);
    EXPECT_EQ(poker.toCall(0), 100);
    for (int slot : {0, 1, 2})
        for (int seen : poker.cardsSeenByOthers(slot))
            EXPECT_EQ(seen, Match::kHidden);

    // Two seats are a case of their own: with three the small blind sits after the dealer, with
    // two it is the dealer. The dealer given in the setup is the one before this hand, so 0 makes
    // slot 1 the dealer.
    MatchSetup headsUp = setupOf(Variant::Poker, {5000, 5000});
    headsUp.dealer = 0; // the button moves on to slot 1
    Match two(headsUp, random);
    EXPECT_EQ(two.dealer(), 1);
    EXPECT_EQ(two.smallBlind(), 1) << "heads-up the dealer posts the small blind";
    EXPECT_EQ(two.bigBlind(), 0);
}

TEST(XiToPokerMatch, RefusedActsChangeNothing)
{
    std::mt19937 random(2);
    Match poker(setupOf(Variant::Poker, {5000, 5000, 5000}), random);
    // raiseBy counts from the highest stake on the table, not from the seat's own stake.
    struct Case {
        int slot;
        Act act;
        std::int64_t raiseBy;
    };
    // The last two amounts sit one chip outside the allowed range of 100 to 4900: 100 + 4901 would
    // need 5001 of a stack of 5000.
    const Case refused[] = {
        {1, Act::Call, 0},     // not its turn
        {0, Act::Check, 0},    // a bet to call
        {0, Act::Raise, 99},   // below the table's bet
        {0, Act::Raise, 4901}, // more than the stack holds above the highest stake
    };
    // All cases run on the same match. That works because a refusal leaves the turn at slot 0 and
    // the pot at the blinds, 50 + 100, which is checked after each one.
    for (const Case& c : refused) {
        const ActResult r = poker.act(c.slot, c.act, c.raiseBy);
        EXPECT_FALSE(r.accepted) << int(c.act) << " " << c.raiseBy;
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(poker.turn(), 0);
        EXPECT_EQ(poker.pot(), 150);
    }
    // The budget of 5000 less the highest stake of 100. Raising by exactly that much is accepted
    // and puts the whole stack in.
    EXPECT_EQ(poker.maxRaise(0), 4900);
    const ActResult all = poker.act(0, Act::Raise, 4900);
    ASSERT_TRUE(all.accepted);
    EXPECT_EQ(all.stake, 5000);
    EXPECT_TRUE(poker.allIn(0));
    // Slot 1 has posted 50 of its 5000, so matching 5000 costs the 4950 it has left. That makes
    // the turn Last and not Call.
    EXPECT_EQ(poker.turnKind(1), TurnKind::Last) << "the call takes the whole stack";
}

TEST(XiToPokerMatch, ARoundEndsWhenEveryoneMatchedAndTheNextCardsCome)
{
    std::mt19937 random(3);
    Match xito(setupOf(Variant::XiTo, {5000, 5000, 5000}), random);
    // The raise goes on top of the ante: 100 + 200 = 300 is the stake the others must match.
    ASSERT_TRUE(xito.act(1, Act::Raise, 200).accepted);
    EXPECT_EQ(xito.maxStake(), 300);
    EXPECT_EQ(xito.turnKind(2), TurnKind::Call);
    ASSERT_TRUE(xito.act(2, Act::Fold).accepted);
    const ActResult last = xito.act(0, Act::Call);
    ASSERT_TRUE(last.accepted);
    EXPECT_EQ(last.stake, 300);
    // Slot 1 raised, slot 2 folded and slot 0 has matched, so nobody is left to act. Two seats are
    // still in, so the hand goes on.
    EXPECT_TRUE(last.roundOver);
    EXPECT_FALSE(last.handOver);
    const auto dealt = xito.dealNext();
    EXPECT_EQ(dealt.size(), 2u) << "the folded seat gets no card";
    EXPECT_EQ(dealt.count(2), 0u);
    EXPECT_EQ(xito.cards(0).size(), 3u);
    EXPECT_EQ(xito.gathered(0), 300);
    // 300 from each of the two seats still in, and the ante of 100 that the folded seat leaves
    // behind.
    EXPECT_EQ(xito.gatheredPot(), 700);
    EXPECT_EQ(xito.turnKind(xito.turn()), TurnKind::Check);

    Match poker(setupOf(Variant::Poker, {5000, 5000, 5000}), random);
    // Slot 0 calls the full 100 and slot 1 adds 50 to its small blind. All stakes are then level,
    // yet the round stays open until the big blind has acted.
    ASSERT_TRUE(poker.act(0, Act::Call).accepted);
    ASSERT_TRUE(poker.act(1, Act::Call).accepted);
    EXPECT_EQ(poker.turn(), 2) << "the big blind has its option";
    EXPECT_EQ(poker.turnKind(2), TurnKind::Check);
    ASSERT_TRUE(poker.act(2, Act::Check).accepted);
    const std::vector<std::size_t> streets{3, 1, 1};
    for (std::size_t count : streets) {
        const auto cards = poker.dealNext();
        // Key -1 holds the cards for the board; other keys are the slots that get cards of their
        // own.
        ASSERT_EQ(cards.count(-1), 1u);
        EXPECT_EQ(cards.at(-1).size(), count);
        // With nobody betting, one check from each of the three seats closes the round. The seat
        // is asked for each time, since the order of play is not what this loop tests.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(poker.act(poker.turn(), Act::Check).accepted);
    }
    EXPECT_EQ(poker.board().size(), 5u);
    EXPECT_TRUE(poker.showdownDue());
    // With the last round closed there is nothing more to deal, and the call answers with an empty
    // map.
    EXPECT_TRUE(poker.dealNext().empty());
}

TEST(XiToPokerMatch, SidePotsGoToTheBestHandEachCouldWin)
{
    std::mt19937 random(4);
    MatchSetup s = setupOf(Variant::Poker, {1000, 3000, 3000});
    // One card to each seat, twice, then the board with no card skipped: slot 0 holds aces, slot 1
    // kings and slot 2 queens. The board helps nobody, so the order of the pairs decides.
    s.deck = deckStartingWith({"AS", "KS", "QS", "AC", "KC", "QC", "2C", "7D", "9H", "3S", "5C"});
    Match m(s, random);
    ASSERT_TRUE(m.act(0, Act::Raise, 900).accepted); // all in for 1000
    ASSERT_TRUE(m.act(1, Act::Call).accepted);
    // Raises to 1500. Slot 0 is all in for 1000 and has no further turn, so the act passes
    // straight to slot 1, which adds 500.
    ASSERT_TRUE(m.act(2, Act::Raise, 500).accepted);
    const ActResult r = m.act(1, Act::Call);
    ASSERT_TRUE(r.roundOver);
    while (!m.showdownDue()) {
        m.dealNext();
        // A negative turn means that no seat has to act in this round, and the outer loop deals
        // on. Slots 1 and 2 check every round, so the stakes stay at 1000, 1500 and 1500.
        while (m.turn() >= 0)
            ASSERT_TRUE(m.act(m.turn(), Act::Check).accepted);
    }
    const std::vector<SlotResult> results = m.settle();
    ASSERT_EQ(results.size(), 3u);
    struct Expected {
        std::int64_t received;
        std::int64_t net;
        const char* hand;
    };
    // The first pot is 3 * 1000 and goes to the aces; the second is 2 * 500, which slot 0 has no
    // share in, and goes to the kings. The nets are 3000 - 1000, 1000 - 1500 and 0 - 1500.
    const Expected expected[] = {{3000, 2000, "Đôi"}, {1000, -500, "Đôi"}, {0, -1500, "Đôi"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(results[i].received, expected[i].received) << i;
        EXPECT_EQ(results[i].net, expected[i].net) << i;
        EXPECT_EQ(results[i].hand, expected[i].hand) << i;
        EXPECT_TRUE(results[i].shown);
        EXPECT_EQ(results[i].best.size(), 5u);
    }
    EXPECT_EQ(sumOfNets(results), 0);
}

TEST(XiToPokerMatch, ATieSplitsThePotAndAFoldOutShowsNothing)
{
    std::mt19937 random(5);
    MatchSetup s = setupOf(Variant::Poker, {5000, 5000});
    // Hole cards to slot 0 then slot 1, twice; a royal flush on the board for both.
    s.deck = deckStartingWith({"2C", "4H", "3D", "5C", "TS", "JS", "QS", "KS", "AS"});
    Match tie(s, random);
    // The small blind completes to 100 and the big blind checks, for a pot of 200. Each seat gets
    // back the 100 it put in.
    ASSERT_TRUE(tie.act(tie.turn(), Act::Call).accepted);
    ASSERT_TRUE(tie.act(tie.turn(), Act::Check).accepted);
    while (!tie.showdownDue()) {
        tie.dealNext();
        while (tie.turn() >= 0)
            ASSERT_TRUE(tie.act(tie.turn(), Act::Check).accepted);
    }
    const auto split = tie.settle();
    for (const SlotResult& r : split) {
        EXPECT_EQ(r.received, 100);
        EXPECT_EQ(r.net, 0);
        EXPECT_TRUE(r.split);
        EXPECT_EQ(r.hand, "Thùng phá sảnh");
    }

    Match foldOut(setupOf(Variant::XiTo, {5000, 5000, 5000}), random);
    ASSERT_TRUE(foldOut.act(1, Act::Raise, 100).accepted);
    ASSERT_TRUE(foldOut.act(2, Act::Fold).accepted);
    const ActResult last = foldOut.act(0, Act::Fold);
    ASSERT_TRUE(last.handOver);
    const auto won = foldOut.settle();
    // 200 from slot 1 and an ante of 100 from each of the others. The winner's own stake is part
    // of what it receives, so its net is 400 - 200.
    EXPECT_EQ(won[1].received, 400);
    EXPECT_EQ(won[1].net, 200);
    EXPECT_EQ(won[0].net, -100);
    for (const SlotResult& r : won)
        EXPECT_FALSE(r.shown);
}

// Bots only, many hands at both tables and stacks of every size: every choice is allowed, no
// stake passes its budget, the hand always ends, and the chips won equal the chips lost.
TEST(XiToPokerMatch, BotsPlayWholeHandsWithinTheRules)
{
    std::mt19937 random(6);
    int folds = 0;
    int raises = 0;
    int showdowns = 0;
    for (int hand = 0; hand < 300; ++hand) {
        const Variant variant = hand % 2 ? Variant::Poker : Variant::XiTo;
        // Poker falls on the odd hands and so gets 3, 5, 7 or 9 players; Xì tố falls on the even
        // ones and gets 2 or 4.
        const int players = 2 + hand % (variant == Variant::Poker ? 8 : 4);
        std::vector<std::int64_t> budgets;
        // Budgets run from 100 to 3099, so even the smallest stack covers the table's bet of 100.
        for (int p = 0; p < players; ++p)
            budgets.push_back(100 + std::int64_t(random() % 3000));
        MatchSetup s = setupOf(variant, budgets);
        s.raiseCap = 500;
        s.dealer = hand % players;
        Match m(s, random);
        int acts = 0;
        // The limit on acts turns a hand that goes round in circles into a failure with its
        // number.
        while (!m.showdownDue() && acts < 500) {
            if (m.turn() < 0) {
                m.dealNext();
                continue;
            }
            const int slot = m.turn();
            const auto [act, raiseBy] = m.botChoice(slot);
            const ActResult r = m.act(slot, act, raiseBy);
            ASSERT_TRUE(r.accepted) << r.error << " hand " << hand;
            folds += act == Act::Fold;
            raises += act == Act::Raise;
            ++acts;
            for (int p = 0; p < players; ++p)
                ASSERT_LE(m.stake(p), m.budget(p));
        }
        ASSERT_LT(acts, 500) << "hand " << hand << " never ended";
        const auto results = m.settle();
        // Adds one for a hand in which at least one seat showed its cards, however many did.
        showdowns += std::count_if(results.begin(), results.end(), [](const SlotResult& r) { return r.shown; }) > 0;
        ASSERT_EQ(sumOfNets(results), 0) << "hand " << hand;
        for (const SlotResult& r : results)
            ASSERT_GE(r.received, 0);
    }
    // Without these counts the test could pass with bots that only ever check and call.
    EXPECT_GT(folds, 0);
    EXPECT_GT(raises, 0);
    EXPECT_GT(showdowns, 0);
}

TEST(XiToPokerFrames, AmountsAbove32BitsAreClampedOnlyOnTheWire)
{
    EXPECT_EQ(wire32(std::int64_t(1) << 33), 2147483647);
    // Written as a subtraction because 2147483648 does not fit in an int, so the lowest value has
    // no plain literal.
    EXPECT_EQ(wire32(-(std::int64_t(1) << 33)), -2147483647 - 1);
    EXPECT_EQ(wire32(123456), 123456);
    BoardBlock b;
    b.first = 500;
    b.seats = {{3, {1, 2}, std::int64_t(1) << 40, 700, 200}};
    b.community = {10, 23, 37};
    b.markers = {3, 4, 5};
    // The amount of 2^40 comes back as the 32-bit maximum, while the cards and markers survive
    // unchanged.
    const auto back = readBoard(Variant::Poker, boardFields(Variant::Poker, b));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->seats.at(0).available, 2147483647);
    EXPECT_EQ(back->community, b.community);
    EXPECT_EQ(back->markers, b.markers);
    // Xì tố has no board slot and no markers.
    BoardBlock x = b;
    // The reader fills what is not on the wire with an empty board and markers of -1, and 9000
    // fits in 32 bits. Only then can the whole block compare equal.
    x.community.clear();
    x.markers = {-1, -1, -1};
    x.seats[0].available = 9000;
    EXPECT_EQ(readBoard(Variant::XiTo, boardFields(Variant::XiTo, x)), x);
    // A frame one byte short is refused as a whole and not read in part.
    EXPECT_FALSE(readBoard(Variant::XiTo, boardFields(Variant::XiTo, x).chopped(1)));
}

} // namespace
} // namespace demo::xitopoker
