// The player's own bets at the Xóc đĩa table as a model: what a tap, a repeat, a double and a
// cancel send, what the server's replies and notices make of them, amounts near the limits.
#include "games/xocdia/bet_book.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace games::xocdia::rules::test {
namespace {

// The largest 64-bit amount. The overflow cases below take it, or a fraction of it, as the table
// bet or the notice.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// What a script sent, "BET" by "BET"; an "UNBET" shows as the multiple 0.
using Sends = std::vector<BetSend>;
// Gate -1 is one that place() refuses, so this marker cannot be mistaken for a bet that a script
// really sent.
const BetSend kUnbet{0, -1};

// Appends in the order the book returned the bets. The expected lists are compared element by
// element, so that order is part of what is tested.
void sendAll(Sends& out, const std::vector<BetSend>& bets)
{
    out.insert(out.end(), bets.begin(), bets.end());
}

// The server as the demo plays it: every bet sent is answered and confirmed in order.
void confirmAll(BetBook& book, const Sends& sent, std::size_t from, std::int64_t bet)
{
    // Scripts keep one growing list, and `from` skips what an earlier call has already confirmed.
    // Starting again at 0 would count those bets twice.
    for (std::size_t i = from; i < sent.size(); ++i) {
        // An unbet goes to the book as the server's notice and uses up no reply. Calling
        // answered() here would settle a bet that is still waiting for its own answer.
        if (sent[i] == kUnbet) {
            book.unbet();
            continue;
        }
        // The reply comes before the notice, as it does on the wire. The reply names no gate, so
        // it can only concern the oldest unanswered bet; the notice carries the gate and the
        // amount, here multiple times table bet.
        book.answered(true);
        book.confirmed(sent[i].gate, std::int64_t(sent[i].multiple) * bet);
    }
}

// One scenario run on a fresh book. The script adds what it sends to the list, and afterwards the
// list and the held and waiting amounts of every gate must match the expected ones.
struct BookCase {
    const char* name;
    std::int64_t tableBet;
    std::function<void(BetBook&, Sends&)> script;
    Sends sent;
    std::array<std::int64_t, kGates> held;
    // Zero unless a case says otherwise, so a case that leaves it out also asserts that no bet is
    // still waiting.
    std::array<std::int64_t, kGates> waiting{};
};

TEST(XocDiaBetBook, WhatEachActionSendsAndHolds)
{
    const BookCase cases[] = {
        {"a tap is sent and waits for its notice", 1000,
         [](BetBook& b, Sends& s) { s.push_back(*b.place(1, 10)); },
         {{10, 1}}, {}, {0, 10000, 0, 0, 0, 0}},
        {"the notice confirms it", 1000,
         [](BetBook& b, Sends& s) {
             // place() takes the gate first, while a BetSend holds the multiple first: place(1,
             // 10) shows up in the expected list as {10, 1}, and at a table bet of 1000 it stands
             // for 10000 on gate 1.
             s.push_back(*b.place(1, 10));
             b.answered(true);
             b.confirmed(1, 10000);
         },
         {{10, 1}}, {0, 10000, 0, 0, 0, 0}},
        {"a refusal takes the oldest unanswered bet out; the later one waits on", 1000,
         [](BetBook& b, Sends& s) {
             s.push_back(*b.place(0, 20));
             s.push_back(*b.place(2, 1));
             // Two bets are open, 20000 on gate 0 and then 1000 on gate 2. The refusal removes the
             // first, so gate 0 goes back to 0 and gate 2 still waits for 1000.
             b.answered(false);
         },
         {{20, 0}, {1, 2}}, {}, {0, 0, 1000, 0, 0, 0}},
        {"no gate, no chip, no table bet: nothing sent", 1000,
         [](BetBook& b, Sends&) {
             // Gates run from 0 to 5, so 6 and -1 lie just outside on either side. The multiple 0
             // and the table bet 0 below would each make a bet of nothing.
             EXPECT_FALSE(b.place(6, 1));
             EXPECT_FALSE(b.place(-1, 1));
             EXPECT_FALSE(b.place(0, 0));
             b.setTableBet(0);
             EXPECT_FALSE(b.place(0, 1));
         },
         {}, {}},
        {"a cancel clears nothing until the server's unbet", 1000,
         [](BetBook& b, Sends& s) {
             s.push_back(*b.place(3, 5));
             confirmAll(b, s, 0, 1000);
             // An ASSERT here leaves the lambda, not the test: the checks after the script still
             // run and report on the half-played book.
             ASSERT_TRUE(b.mayCancel());
             b.cancelAnswered();
             EXPECT_EQ(b.held(3), 5000);
         },
         {{5, 3}}, {0, 0, 0, 5000, 0, 0}},
        {"the server's unbet clears what it held", 1000,
         [](BetBook& b, Sends& s) {
             s.push_back(*b.place(3, 5));
             confirmAll(b, s, 0, 1000);
             b.unbet();
         },
         {{5, 3}}, {}},
        {"three answered cancels, then none until a double", 1000,
         [](BetBook& b, Sends&) {
             // The limit counts answered cancels, and no bet needs to be held for them to count.
             // The double below lifts it even though it has nothing to send.
             for (int i = 0; i < 3; ++i)
                 b.cancelAnswered();
             EXPECT_FALSE(b.mayCancel());
             b.doubled();
             EXPECT_TRUE(b.mayCancel());
         },
         {}, {}},
        {"a double sends what the server holds, not what was tapped", 1000,
         [](BetBook& b, Sends& s) {
             s.push_back(*b.place(0, 20));
             s.push_back(*b.place(0, 20));
             s.push_back(*b.place(4, 5));
             b.answered(true);
             b.confirmed(0, 20000);
             // The replies must come in the order of the taps: taken, refused, taken. Gate 0 then
             // holds 20000 of the 40000 tapped, and the double sends 20 for it rather than 40.
             b.answered(false); // the second 20 was refused
             b.answered(true);
             b.confirmed(4, 5000);
             // Taken before the double's bets are appended, so that confirmAll() confirms those
             // two and not the three taps again. Gate 0 ends at 20000 + 20000 and gate 4 at 5000 +
             // 5000.
             const std::size_t from = s.size();
             sendAll(s, b.doubled());
             EXPECT_TRUE(b.doubled().empty()); // once a match
             confirmAll(b, s, from, 1000);
         },
         {{20, 0}, {20, 0}, {5, 4}, {20, 0}, {5, 4}}, {40000, 0, 0, 0, 10000, 0}},
        {"a repeat lays last match's confirmed bets again, once", 1000,
         [](BetBook& b, Sends& s) {
             s.push_back(*b.place(1, 5));
             s.push_back(*b.place(5, 1));
             confirmAll(b, s, 0, 1000);
             // Moves the held bets into the last match, which is what repeat() reads. The new
             // match holds nothing yet, so no unbet has to go first.
             b.matchOver();
             const auto r = b.repeat();
             ASSERT_TRUE(r);
             EXPECT_FALSE(r->unbetFirst);
             const std::size_t from = s.size();
             sendAll(s, r->bets);
             EXPECT_FALSE(b.repeat());
             confirmAll(b, s, from, 1000);
         },
         {{5, 1}, {1, 5}, {5, 1}, {1, 5}}, {0, 5000, 0, 0, 0, 1000}},
        {"a repeat over this match's bets unbets first; the unbet keeps the repeat's own", 1000,
         [](BetBook& b, Sends& s) {
             s.push_back(*b.place(2, 10));
             confirmAll(b, s, 0, 1000);
             b.matchOver();
             s.push_back(*b.place(0, 1));
             // Starts at 1 because the bet at index 0 was confirmed in the match before.
             confirmAll(b, s, 1, 1000);
             const auto r = b.repeat();
             ASSERT_TRUE(r);
             EXPECT_TRUE(r->unbetFirst);
             const std::size_t from = s.size();
             // The unbet has to go out ahead of the repeated bets. Its notice clears the 1000 on
             // gate 0 and the repeat's 10000 on gate 2 is confirmed after it, so gate 2 alone ends
             // up with a bet.
             s.push_back(kUnbet);
             sendAll(s, r->bets);
             confirmAll(b, s, from, 1000);
         },
         {{10, 2}, {1, 0}, kUnbet, {10, 2}}, {0, 0, 10000, 0, 0, 0}},
        {"a sale of CHẴN returns its small gates: a double leaves them out", 1000,
         [](BetBook& b, Sends& s) {
             for (int gate : {0, 2, 3, 4})
                 s.push_back(*b.place(gate, 1));
             confirmAll(b, s, 0, 1000);
             b.returned(2);
             b.returned(3);
             // 7 is no gate and must change nothing. The double then sends one each for gates 0
             // and 4; nobody answers them, so they stay in the waiting column.
             b.returned(7);
             sendAll(s, b.doubled());
         },
         {{1, 0}, {1, 2}, {1, 3}, {1, 4}, {1, 0}, {1, 4}}, {1000, 0, 0, 0, 1000, 0}, {1000, 0, 0, 0, 1000, 0}},
        {"the first match at a table has nothing to repeat", 1000,
         [](BetBook& b, Sends&) { EXPECT_FALSE(b.repeat()); },
         {}, {}},
        {"a full state replaces what was held and waiting", 1000,
         [](BetBook& b, Sends& s) {
             s.push_back(*b.place(2, 10));
             b.reset({{7000, 0}, {3000, 5}});
         },
         {{10, 2}}, {7000, 0, 0, 0, 0, 3000}},
        {"near 2^31: held in 64 bits", 1000000,
         [](BetBook& b, Sends& s) {
             // Each bet is 2,000,000,000 and still fits 32 signed bits; the two together,
             // 4,000,000,000, do not.
             s.push_back(*b.place(0, 2000));
             s.push_back(*b.place(0, 2000));
             confirmAll(b, s, 0, 1000000);
         },
         {{2000, 0}, {2000, 0}}, {4000000000, 0, 0, 0, 0, 0}},
        {"near 2^63: held at the limit, a double lays as far as one bet goes", kMax / 4,
         [](BetBook& b, Sends& s) {
             s.push_back(*b.place(1, 1));
             s.push_back(*b.place(1, 1));
             confirmAll(b, s, 0, kMax / 4);
             b.confirmed(1, kMax); // a notice past what a gate can hold
             EXPECT_EQ(b.held(1), kMax);
             // kMax / 4 is 2^61 - 1, which goes into kMax four times with 3 left over. The double
             // therefore sends the multiple 4 and waits for 2^63 - 4, while the held amount stays
             // at the limit instead of wrapping to a negative one.
             sendAll(s, b.doubled());
             EXPECT_FALSE(b.place(1, BetBook::kMaxMultiple)); // its amount does not fit
         },
         {{1, 1}, {1, 1}, {4, 1}}, {0, kMax, 0, 0, 0, 0}, {0, kMax / 4 * 4, 0, 0, 0, 0}},
        {"a held amount beyond one bet's multiple is repeated up to it", 1,
         [](BetBook& b, Sends& s) {
             // At a table bet of 1 this amount would need the multiple 100000, more than one bet
             // may carry. The repeat is cut to kMaxMultiple and is not split over several bets.
             b.confirmed(3, 100000);
             b.matchOver();
             sendAll(s, b.repeat()->bets);
         },
         {{BetBook::kMaxMultiple, 3}}, {}, {0, 0, 0, BetBook::kMaxMultiple, 0, 0}},
    };
    for (const BookCase& c : cases) {
        SCOPED_TRACE(c.name);
        BetBook book;
        // Must come before the script: without a table bet, place() sends nothing.
        book.setTableBet(c.tableBet);
        Sends sent;
        c.script(book, sent);
        EXPECT_EQ(sent, c.sent);
        for (int g = 0; g < kGates; ++g) {
            EXPECT_EQ(book.held(g), c.held[std::size_t(g)]) << "gate " << g;
            EXPECT_EQ(book.waiting(g), c.waiting[std::size_t(g)]) << "gate " << g;
        }
    }
}

TEST(XocDiaBetBook, TheMatchOverRollsTheBetsOverAndASecondLeavesNone)
{
    BetBook book;
    book.setTableBet(1000);
    book.confirmed(4, 2000);
    book.confirmed(0, 5000);
    // Joins the 2000 already on gate 4. The last match then lists one entry per gate, 3000 on gate
    // 4 ahead of gate 0, in the order the gates were first bet on and not by number.
    book.confirmed(4, 1000);
    book.matchOver();
    EXPECT_EQ(book.lastMatch(), (std::vector<GateBet>{{3000, 4}, {5000, 0}}));
    EXPECT_EQ(book.heldTotal(), 0);
    // Nothing was bet in between, so an empty match replaces the last one and there is nothing
    // left to repeat.
    book.matchOver();
    EXPECT_TRUE(book.lastMatch().empty());
}

// The expected chips are listed largest first. A chip is worth 1, 5, 10 or 20 table bets, so at
// 1000 an amount of 16000 becomes 10000, 5000 and 1000.
struct SplitCase {
    std::int64_t amount;
    std::int64_t bet;
    std::vector<std::int64_t> chips;
};

// What is left below one table bet gets no chip: 1500 draws a single 1000, and 500 draws none. A
// table bet of zero or less gives an empty list instead of a division by it. In the last row five
// times the bet no longer fits 64 bits, so two of the smallest chip are expected.
TEST(XocDiaBetBook, AnAmountIsDrawnAsChipsThatAddUpToItsWholeBets)
{
    const SplitCase cases[] = {
        {16000, 1000, {10000, 5000, 1000}},
        {7000, 1000, {5000, 1000, 1000}},
        {3000, 1000, {1000, 1000, 1000}},
        {20000, 1000, {20000}},
        {45000, 1000, {20000, 20000, 5000}},
        {500, 1000, {}},
        {1500, 1000, {1000}},
        {1000, 0, {}},
        {1000, -5, {}},
        {kMax, kMax / 2, {kMax / 2, kMax / 2}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(splitIntoChips(c.amount, c.bet), c.chips);
    }
    // The list stops at twelve chips, so here they do not add up to the amount. Without a limit,
    // kMax in chips of 20 would take more than 4 * 10^17 entries.
    EXPECT_EQ(splitIntoChips(kMax, 1).size(), 12u);
}

} // namespace
} // namespace games::xocdia::rules::test
