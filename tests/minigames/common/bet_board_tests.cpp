// The bet board as a value: each case plays a few steps on a two-gate board and checks every
// gate's pending, sent and confirmed amounts and the answer of the last step.
#include "minigames/common/bet_board.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace minigames::test {
namespace {

using Refusal = BetBoard::Refusal;
// The board's wire limit is the largest signed 32-bit value, held in 64 bits so that kWire + 1 is
// 2'147'483'648 and not an overflow.
constexpr qint64 kWire = std::numeric_limits<qint32>::max();
// Used as a balance, it leaves the wire limit as the one thing that can refuse a bet. Used as a
// confirmed amount on both gates, it makes a plain sum overflow, which is why that case expects
// the total to stop here.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

// Arrays are indexed by gate. A case names just the amounts it expects to be non-zero; the
// defaults make the runner check that the others are still 0.
struct Amounts {
    qint64 pending[2] = {0, 0};
    qint64 sent[2] = {0, 0};
    qint64 confirmed[2] = {0, 0};
};

// One row of the table. Refusals, yes/no answers and amounts are all widened to qint64, so a
// single comparison serves every row. inFlight defaults to false, so a row ends in true just where
// a bet is still out after its last step.
struct Case {
    const char* name;
    std::function<qint64(BetBoard&)> play; // returns what the last step answered
    qint64 answer;
    Amounts after;
    bool inFlight = false;
};

// Brings a send's refusal into the table's common answer type; Refusal::None stands for a bet that
// went out.
qint64 refusal(const BetBoard::Bet& bet)
{
    return qint64(bet.refusal);
}

const std::vector<Case>& cases()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<Case> all = {
        {"a bet goes out and waits",
         [](BetBoard& b) { b.setPending(0, 5'000); return refusal(b.send(0, 10'000)); },
         qint64(Refusal::None), {.pending = {5'000, 0}, .sent = {5'000, 0}}, true},
        {"its reply confirms exactly what it sent, though the player typed on",
         [](BetBoard& b) {
             b.setPending(1, 5'000);
             const BetBoard::Bet bet = b.send(1, 10'000);
             // Typing stays open while a bet is out. The reply books the 5'000 that was sent, and
             // the 777 typed since stays pending.
             b.setPending(1, 777);
             return qint64(b.confirm(bet.ticket));
         },
         1, {.pending = {0, 777}, .confirmed = {0, 5'000}}},
        {"two confirmed bets on one gate add up",
         [](BetBoard& b) {
             b.setPending(0, 1'000);
             b.confirm(b.send(0, 10'000).ticket);
             b.setPending(0, 500);
             // Confirming adds to the gate: 1'000 + 500 = 1'500. Pending is replaced by setPending
             // and not cleared by a confirm, so it ends at 500.
             return qint64(b.confirm(b.send(0, 10'000).ticket));
         },
         1, {.pending = {500, 0}, .confirmed = {1'500, 0}}},
        {"each gate keeps its own",
         [](BetBoard& b) {
             b.setPending(0, 1'000);
             b.confirm(b.send(0, 10'000).ticket);
             b.setPending(1, 500);
             b.confirm(b.send(1, 10'000).ticket);
             // The total runs over both gates, 1'000 + 500, while each gate's own amount stays
             // apart.
             return b.confirmedTotal();
         },
         1'500, {.pending = {1'000, 500}, .confirmed = {1'000, 500}}},
        {"a second bet while one is out is refused",
         [](BetBoard& b) {
             b.setPending(0, 1'000);
             b.send(0, 10'000);
             b.setPending(1, 1'000);
             // One bet may be out for the whole board, not one per gate: gate 1 is refused because
             // of gate 0. Its typed 1'000 stays pending and its sent amount stays 0.
             return refusal(b.send(1, 10'000));
         },
         qint64(Refusal::InFlight), {.pending = {1'000, 1'000}, .sent = {1'000, 0}}, true},
        {"a refusal frees the board and confirms nothing",
         [](BetBoard& b) {
             b.setPending(0, 1'000);
             // Dropping the current ticket answers 1 and clears the sent amount, but leaves the
             // typed amount so the player can try again.
             return qint64(b.drop(b.send(0, 10'000).ticket));
         },
         1, {.pending = {1'000, 0}}},
        {"nothing typed is refused",
         [](BetBoard& b) { return refusal(b.send(0, 10'000)); }, qint64(Refusal::NothingTyped), {}},
        {"no such gate",
         [](BetBoard& b) { b.setPending(2, 1'000); return refusal(b.send(2, 10'000)); }, qint64(Refusal::NoGate), {}},
        {"above the balance is refused before sending",
         [](BetBoard& b) { b.setPending(0, 10'001); return refusal(b.send(0, 10'000)); },
         qint64(Refusal::BeyondBalance), {.pending = {10'001, 0}}},
        {"the whole balance may go",
         [](BetBoard& b) { b.setPending(0, 10'000); return refusal(b.send(0, 10'000)); },
         qint64(Refusal::None), {.pending = {10'000, 0}, .sent = {10'000, 0}}, true},
        {"beyond the wire field is refused, whatever the balance",
         [](BetBoard& b) { b.setPending(1, kWire + 1); return refusal(b.send(1, kMax)); },
         qint64(Refusal::BeyondWire), {.pending = {0, kWire + 1}}},
        {"the wire field's largest goes",
         [](BetBoard& b) { b.setPending(1, kWire); return refusal(b.send(1, kMax)); },
         qint64(Refusal::None), {.pending = {0, kWire}, .sent = {0, kWire}}, true},
        {"a stale reply after a new round changes nothing",
         [](BetBoard& b) {
             b.setPending(0, 1'000);
             const BetBoard::Bet bet = b.send(0, 10'000);
             // Reset gives up the ticket together with the amounts, so the late confirm answers 0
             // and books nothing.
             b.reset();
             return qint64(b.confirm(bet.ticket));
         },
         0, {}},
        {"an old reply does not confirm the bet out now",
         [](BetBoard& b) {
             b.setPending(0, 1'000);
             const quint64 first = b.send(0, 10'000).ticket;
             b.drop(first);
             b.setPending(0, 2'000);
             b.send(0, 10'000);
             // The second send got a ticket of its own, so the first one no longer matches. The
             // 2'000 stays sent and unconfirmed.
             return qint64(b.confirm(first));
         },
         0, {.pending = {2'000, 0}, .sent = {2'000, 0}}, true},
        {"a refund leaves the remainder on its gate and gives back the rest",
         [](BetBoard& b) {
             b.setPending(0, 5'000);
             b.confirm(b.send(0, 10'000).ticket);
             b.setConfirmed(1, 700);
             // The second argument is what stays on the gate, not what is returned: 5'000
             // confirmed less 3'000 left gives back 2'000. Gate 1's 700 is not touched.
             return b.refund(0, 3'000);
         },
         2'000, {.pending = {5'000, 0}, .confirmed = {3'000, 700}}},
        {"a second refund counts from the first's remainder",
         [](BetBoard& b) {
             b.setConfirmed(0, 5'000);
             b.refund(0, 3'000);
             // The first refund lowered the bet from 5'000 to 3'000, so this one gives back 3'000
             // - 1'000 = 2'000, not 4'000.
             return b.refund(0, 1'000);
         },
         2'000, {.confirmed = {1'000, 0}}},
        {"a remainder above the bet gives nothing back and stands as the bet",
         [](BetBoard& b) { b.setConfirmed(1, 5'000); return b.refund(1, 9'000); }, 0, {.confirmed = {0, 9'000}}},
        {"a refund on no gate gives nothing",
         [](BetBoard& b) { b.setConfirmed(0, 5'000); return b.refund(-1, 0); }, 0, {.confirmed = {5'000, 0}}},
        {"the round's reset clears every gate",
         [](BetBoard& b) {
             // One gate holds a confirmed and the other a pending amount, so the reset has to
             // clear both kinds.
             b.setConfirmed(0, 5'000);
             b.setPending(1, 10);
             b.reset();
             return b.confirmedTotal();
         },
         0, {}},
        {"the total holds at the 64-bit limit",
         [](BetBoard& b) { b.setConfirmed(0, kMax); b.setConfirmed(1, kMax); return b.confirmedTotal(); },
         kMax, {.confirmed = {kMax, kMax}}},
    };
    return all;
}

class BetBoardCase : public ::testing::TestWithParam<Case> {};

TEST_P(BetBoardCase, Plays)
{
    const Case& c = GetParam();
    // A fresh two-gate board for each case, so no row depends on another.
    BetBoard board(2, kWire);
    // The steps run here, before the amounts are read; the checks below see the board as the last
    // step left it.
    EXPECT_EQ(c.play(board), c.answer);
    for (int gate : {0, 1}) {
        // Adds the gate's number to a failure's message, since both gates share the same three
        // checks.
        SCOPED_TRACE(gate);
        EXPECT_EQ(board.pending(gate), c.after.pending[gate]);
        EXPECT_EQ(board.sent(gate), c.after.sent[gate]);
        EXPECT_EQ(board.confirmed(gate), c.after.confirmed[gate]);
    }
    EXPECT_EQ(board.inFlight(), c.inFlight);
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so the case's
// sentence is rewritten: "no such gate" becomes "no_such_gate". Two sentences that differ only in
// punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Steps, BetBoardCase, ::testing::ValuesIn(cases()), [](const auto& info) {
    std::string name;
    // The cast to unsigned char matters because std::isalnum is undefined for negative char
    // values.
    for (const char* p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

} // namespace
} // namespace minigames::test
