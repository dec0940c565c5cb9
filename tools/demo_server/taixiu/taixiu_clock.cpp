#include "tools/demo_server/taixiu/taixiu_clock.h"

#include "tools/demo_server/table/table_frames.h"
#include "tools/demo_server/wire_fields.h"
#include "tools/scripted_server/scripted_server.h"

#include <QTimer>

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

TaiXiuClock::Times TaiXiuClock::timesAt(Pace pace)
{
    switch (pace) {
    case Pace::Normal:
        return {5, 45, 5, 10, 1000};
    case Pace::Fast:
        return {3, 15, 3, 5, 1000};
    case Pace::Instant:
        break;
    }
    return {1, 3, 1, 1, 1};
}

TaiXiuClock::TaiXiuClock(testsupport::ScriptedServer& server, TableSettings settings)
    : m_server(server), m_times(timesAt(settings.pace)), m_random(settings.seed)
{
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
    if (!m_timer) {
        m_timer = std::make_unique<QTimer>();
        QObject::connect(m_timer.get(), &QTimer::timeout, [this] { tick(); });
        m_timer->start(m_times.secondMs);
    }
    // Bets are not taken yet: the player's own are none.
    Fields f;
    f.string(QString::fromLatin1(phaseName(m_phase)))
        .byte(m_secondsLeft)
        .int32(m_bettors[kTai])
        .int32(m_bettors[kXiu])
        .int64(m_pots[kTai])
        .int64(m_pots[kXiu])
        .int64(0)
        .int64(0)
        .append(gates(m_recent))
        .int32(m_session);
    return f.bytes;
}

void TaiXiuClock::leave(quint64 clientId)
{
    m_followers.erase(clientId);
    // Nobody follows: the round waits where it is.
    if (m_followers.empty())
        m_timer.reset();
}

void TaiXiuClock::push(const char* command, const QByteArray& fields) const
{
    const QByteArray frame = header(command) + fields;
    for (quint64 client : m_followers)
        m_server.sendTo(client, frame);
}

void TaiXiuClock::tick()
{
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
        push("TAIXIU.GAMEOVER", Fields().byte(0).append(gates(m_recent)).bytes);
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
        m_bettors[kTai] = m_bettors[kXiu] = 0;
        m_pots[kTai] = m_pots[kXiu] = 0;
        push("TAIXIU.PREPARE", Fields().byte(0).byte(m_secondsLeft).bytes);
        break;
    case Phase::Bet:
        m_secondsLeft = m_times.bet;
        push("TAIXIU.START", Fields().byte(0).byte(m_secondsLeft).int32(m_session).bytes);
        break;
    case Phase::SellGate:
        m_secondsLeft = m_times.sellGate;
        push("TAIXIU.SELL_GATE", Fields().byte(0).byte(m_secondsLeft).bytes);
        break;
    case Phase::ShowResult: {
        std::uniform_int_distribution<int> die(1, 6);
        const int d1 = die(m_random);
        const int d2 = die(m_random);
        const int d3 = die(m_random);
        const int gate = d1 + d2 + d3 >= 11 ? kTai : kXiu;
        m_recent << gate;
        while (m_recent.size() > kRecentKept)
            m_recent.removeFirst();
        m_secondsLeft = m_times.result;
        push("TAIXIU.SHOW_RESULT", Fields().byte(0).byte(d1).byte(d2).byte(d3).byte(gate).int32(m_secondsLeft).bytes);
        break;
    }
    }
}

void TaiXiuClock::botsBet()
{
    std::uniform_int_distribution<int> bettors(0, 3);
    std::uniform_int_distribution<int> thousands(1, 50);
    for (int gate : {kTai, kXiu}) {
        const int more = bettors(m_random);
        m_bettors[gate] += more;
        for (int i = 0; i < more; ++i)
            m_pots[gate] += qint64(thousands(m_random)) * 1000;
    }
    push("TAIXIU.UPDATE_POT",
         Fields().byte(0).int32(m_bettors[kTai]).int32(m_bettors[kXiu]).int64(m_pots[kTai]).int64(m_pots[kXiu]).bytes);
}

} // namespace demo
