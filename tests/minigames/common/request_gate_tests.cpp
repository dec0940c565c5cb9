// The request gate's bookkeeping: one request per command out, the lock told each change, a
// reply after the gate let go of its request dropped.
#include "minigames/common/request_gate.h"

#include <gtest/gtest.h>

#include <vector>

namespace minigames::test {
namespace {

const QString kBet = QStringLiteral("TAIXIU.BET");
const QString kOther = QStringLiteral("TAIXIU.REPORT");

class Gate : public ::testing::Test {
protected:
    // The gate has no connection (nullptr), so tickets are opened and closed by hand. The callback
    // records each change of the lock in order.
    RequestGate gate{nullptr, [this](bool on) { locks.push_back(on); }};
    std::vector<bool> locks;
};

TEST_F(Gate, OneRequestPerCommandLocksUntilItsReply)
{
    const RequestGate::Ticket first = gate.open(kBet);
    // Ticket 0 means no request was opened; a real ticket is never 0 here.
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(gate.locked());
    EXPECT_EQ(gate.open(kBet), 0u) << "a second of the same command waits";
    const RequestGate::Ticket other = gate.open(kOther);
    EXPECT_NE(other, 0u) << "another command has its own";
    EXPECT_TRUE(gate.close(kBet, first));
    EXPECT_TRUE(gate.locked()) << "the other is still out";
    EXPECT_TRUE(gate.close(kOther, other));
    EXPECT_FALSE(gate.locked());
    // Two opens and two closes give two entries: the lock is told of the first request out and of
    // the last one back, not of those between.
    EXPECT_EQ(locks, (std::vector<bool>{true, false}));
}

TEST_F(Gate, AReplyAfterAResetIsStale)
{
    const RequestGate::Ticket first = gate.open(kBet);
    gate.reset();
    EXPECT_FALSE(gate.locked());
    // The same command can go out again at once after a reset, under a new ticket that the old
    // reply does not match.
    const RequestGate::Ticket second = gate.open(kBet);
    EXPECT_FALSE(gate.close(kBet, first)) << "the old request's reply";
    EXPECT_TRUE(gate.locked());
    EXPECT_TRUE(gate.close(kBet, second));
    EXPECT_FALSE(gate.close(kBet, second)) << "closed once";
    // Open, reset, open, close. The stale close and the repeated one add nothing.
    EXPECT_EQ(locks, (std::vector<bool>{true, false, true, false}));
}

TEST_F(Gate, WithoutAConnectionNothingIsOut)
{
    // A failed send must leave no request open, or the controls would stay locked for a reply that
    // cannot come.
    EXPECT_FALSE(gate.send(QByteArray("\x03\x8c", 2), kBet, {}));
    EXPECT_FALSE(gate.locked());
    EXPECT_TRUE(locks.empty());
}

} // namespace
} // namespace minigames::test
