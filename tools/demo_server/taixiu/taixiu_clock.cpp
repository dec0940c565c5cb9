/*
 * Runs the round as a state machine driven by a one-shot timer that each tick arms again. A tick
 * either takes a second off the current phase or moves to the next one, and entering a phase sets
 * its countdown and tells the followers. Bets go from the wallet into the book; refunds, payouts
 * and the stakes of a lost connection go back from the book to the wallet. The book must be
 * settled before the next Prepare clears it.
 */
#include "tools/demo_server/taixiu/taixiu_clock.h"

#include "tools/demo_server/table/table_frames.h"
#include "tools/demo_server/table/wallet.h"
#include "tools/demo_server/wire_fields.h"
#include "tools/scripted_server/scripted_server.h"

#include <algorithm>
#include <limits>

namespace demo {

namespace {
constexpr int kRecentKept = 20;
constexpr int kTai = 0;
constexpr int kXiu = 1;

QByteArray header(const char* command)
{
    const quint16 code = frames::codeOf(command);
    return Fields().byte(code >> 8).byte(code).bytes;
}

Fields gates(const QList<int>& list)
{
    Fields f;
    f.byte(int(list.size()));
    for (int g : list)
        f.byte(g);
    return f;
}
} // namespace

// Instant keeps the short default phases with a second of 1 ms. A positive secondMs replaces only
// the length of a second: Fast with 10 still counts 3, 15, 3 and 5 seconds, each lasting 10 ms.
TaiXiuClock::Times TaiXiuClock::timesAt(Pace pace, int secondMs)
{
    Times times{1, 3, 1, 1, 1};
    switch (pace) {
    case Pace::Normal:
        times = {5, 45, 5, 10, 1000};
        break;
    case Pace::Fast:
        times = {3, 15, 3, 5, 1000};
        break;
    case Pace::Instant:
        break;
    }
    if (secondMs > 0)
        times.secondMs = secondMs;
    return times;
}

TaiXiuClock::TaiXiuClock(testsupport::ScriptedServer& server, TableSettings settings, std::shared_ptr<Wallet> wallet)
    : m_server(server), m_times(timesAt(settings.pace, settings.roundSecondMs)), m_wallet(std::move(wallet)),
      m_random(settings.seed)
{
    // The first round starts in Prepare without passing through begin(), so its countdown is set
    // here.
    m_secondsLeft = m_times.prepare;
}

TaiXiuClock::~TaiXiuClock() = default;

const char* TaiXiuClock::phaseName(Phase phase)
{
    switch (phase) {
    case Phase::Prepare:
        return "prepare";
    case Phase::Bet:
        return "bet";
    case Phase::SellGate:
        return "sellGate";
    case Phase::ShowResult:
        break;
    }
    return "showResult";
}

QByteArray TaiXiuClock::enter(quint64 clientId)
{
    m_followers.insert(clientId);
    // Only the first follower starts the clock; arming it again for later ones would stretch the
    // second already running.
    if (!m_timer.waiting())
        m_timer.after(m_times.secondMs, [this] { tick(); });
    Fields f;
    // The order of these fields is the layout the client reads: Tai before Xiu in each pair, the
    // shared pots before the player's own stakes.
    f.string(QString::fromLatin1(phaseName(m_phase)))
        .byte(m_secondsLeft)
        .int32(m_book.bettors(kTai))
        .int32(m_book.bettors(kXiu))
        .int64(m_book.pot(kTai))
        .int64(m_book.pot(kXiu))
        .int64(m_book.own(clientId, kTai))
        .int64(m_book.own(clientId, kXiu))
        .append(gates(m_recent))
        .int32(m_session);
    return f.bytes;
}

// Only the following ends here. Stakes stay in the book and are still refunded or settled once the
// clock runs on.
void TaiXiuClock::leave(quint64 clientId)
{
    m_followers.erase(clientId);
    // Nobody follows: the round waits where it is.
    if (m_followers.empty())
        m_timer.cancel();
}

void TaiXiuClock::forget(quint64 clientId)
{
    // After the balancing the book holds only what stayed on the gates, so a refund already paid
    // is not paid again.
    for (qint64 stake : m_book.withdraw(clientId))
        if (stake > 0)
            m_wallet->give(clientId, stake);
    leave(clientId);
}

std::optional<QString> TaiXiuClock::bet(quint64 clientId, qint64 amount, int gate)
{
    if (m_phase != Phase::Bet)
        return kNotBetting;
    if (gate != kTai && gate != kXiu)
        return kNoSuchGate;
    if (amount <= 0)
        return kNoAmount;
    // The wallet is charged last, once nothing else can refuse the bet. The gate and amount checks
    // above match the book's own, which would drop a bad bet silently after the money was taken.
    if (!m_wallet->take(clientId, amount))
        return kNotEnough;
    m_book.bet(clientId, gate, amount);
    pushPots();
    return std::nullopt;
}

void TaiXiuClock::push(const char* command, const QByteArray& fields) const
{
    const QByteArray frame = header(command) + fields;
    for (quint64 client : m_followers)
        m_server.sendTo(client, frame);
}

void TaiXiuClock::pushTo(quint64 clientId, const char* command, const QByteArray& fields) const
{
    // Goes to the client whether or not it still follows, so a bettor who left hears of its refund
    // and result.
    m_server.sendTo(clientId, header(command) + fields);
}

void TaiXiuClock::pushPots() const
{
    push("TAIXIU.UPDATE_POT", Fields()
                                  .byte(0)
                                  .int32(m_book.bettors(kTai))
                                  .int32(m_book.bettors(kXiu))
                                  .int64(m_book.pot(kTai))
                                  .int64(m_book.pot(kXiu))
                                  .bytes);
}

// A phase of n seconds takes n ticks to reach zero and one more to change: a prepare of 5 turns
// into Bet on the sixth tick. The bots bet on each counting tick of Bet, the one that reaches zero
// included.
void TaiXiuClock::tick()
{
    m_timer.after(m_times.secondMs, [this] { tick(); });
    if (m_secondsLeft > 0) {
        --m_secondsLeft;
        if (m_phase == Phase::Bet)
            botsBet();
        return;
    }
    switch (m_phase) {
    case Phase::Prepare:
        begin(Phase::Bet);
        break;
    case Phase::Bet:
        begin(Phase::SellGate);
        break;
    case Phase::SellGate:
        begin(Phase::ShowResult);
        break;
    case Phase::ShowResult:
        // Pays from the book and must run before begin(Phase::Prepare), which empties it.
        endRound();
        ++m_session;
        begin(Phase::Prepare);
        break;
    }
}

void TaiXiuClock::begin(Phase phase)
{
    m_phase = phase;
    switch (phase) {
    case Phase::Prepare:
        m_secondsLeft = m_times.prepare;
        m_book.clear();
        push("TAIXIU.PREPARE", Fields().byte(0).byte(m_secondsLeft).bytes);
        break;
    case Phase::Bet:
        m_secondsLeft = m_times.bet;
        push("TAIXIU.START", Fields().byte(0).byte(m_secondsLeft).int32(m_session).bytes);
        break;
    case Phase::SellGate:
        m_secondsLeft = m_times.sellGate;
        push("TAIXIU.SELL_GATE", Fields().byte(0).byte(m_secondsLeft).bytes);
        // The phase is announced first, so the refunds and the cut pots reach clients already in
        // it.
        balanceGates();
        break;
    case Phase::ShowResult: {
        std::uniform_int_distribution<int> die(1, 6);
        // Dice and bots draw from the same generator, so an added or reordered draw changes every
        // later result for a given seed.
        const int d1 = die(m_random);
        const int d2 = die(m_random);
        const int d3 = die(m_random);
        // Totals run from 3 to 18 and split evenly: 4 + 5 + 2 = 11 gives kTai, 4 + 4 + 2 = 10
        // gives kXiu.
        m_gate = d1 + d2 + d3 >= 11 ? kTai : kXiu;
        m_recent << m_gate;
        while (m_recent.size() > kRecentKept)
            m_recent.removeFirst();
        m_secondsLeft = m_times.result;
        push("TAIXIU.SHOW_RESULT", Fields().byte(0).byte(d1).byte(d2).byte(d3).byte(m_gate).int32(m_secondsLeft).bytes);
        break;
    }
    }
}

void TaiXiuClock::balanceGates()
{
    for (const TaiXiuBook::Refund& r : m_book.balanceGates()) {
        // The frame carries what stays on the gate, while the wallet receives the part cut off.
        pushTo(r.player, "TAIXIU.REFUND", Fields().byte(0).int64(r.remaining).byte(r.gate).bytes);
        m_wallet->give(r.player, r.back);
    }
    pushPots();
}

void TaiXiuClock::endRound()
{
    // Paid once the result's wait is over, so that nothing tells it before the bowl is lifted.
    for (const TaiXiuBook::Payout& p : m_book.settle(m_gate)) {
        // The field is 32 bits wide, so only the figure told is clamped: a win of 3,000,000,000 is
        // shown as 2,147,483,647 but credited in full.
        const qint64 told = std::clamp<qint64>(p.result, std::numeric_limits<qint32>::min(),
                                               std::numeric_limits<qint32>::max());
        pushTo(p.player, "TAIXIU.DIVIDE_CHIP", Fields().byte(0).int32(qint32(told)).bytes);
        m_wallet->give(p.player, p.credit);
    }
    push("TAIXIU.GAMEOVER", Fields().byte(0).append(gates(m_recent)).bytes);
}

// Each call lays zero to three bets per gate, each a whole number of thousands from 1,000 to
// 50,000, and pushes the pots even when no bet was added.
void TaiXiuClock::botsBet()
{
    std::uniform_int_distribution<int> bettors(0, 3);
    std::uniform_int_distribution<int> thousands(1, 50);
    for (int gate : {kTai, kXiu}) {
        const int more = bettors(m_random);
        for (int i = 0; i < more; ++i)
            m_book.botBet(gate, qint64(thousands(m_random)) * 1000);
    }
    pushPots();
}

} // namespace demo
