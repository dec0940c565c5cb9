#include "tools/demo_server/xocdia/xocdia_room.h"

#include "tools/demo_server/frame_fields.h"

#include <algorithm>

namespace demo {

namespace {
RoomSetup everySeatTaken(RoomSetup setup)
{
    setup.settings.bots = XocDiaRoom::kMaxBots;
    return setup;
}
} // namespace

XocDiaRoom::PaceTimes XocDiaRoom::timesOf(Pace pace)
{
    return timesAt<PaceTimes>(pace, {8, 4200, 15, 5, 4000}, {3, 4200, 5, 2, 1500}, {0, 0, 0, 0, 0});
}

XocDiaRoom::XocDiaRoom(const RoomSetup& setup)
    : TableRoom(everySeatTaken(setup), kMaxBots), m_times(timesOf(setup.settings.pace))
{
    for (const RoomSeat& seat : seats())
        if (seat.bot) {
            setOwnerSlot(seat.slot);
            break;
        }
}

XocDiaRoom::~XocDiaRoom() = default;

bool XocDiaRoom::mayLeave() const
{
    return !playing();
}

xocdia::Board XocDiaRoom::board() const
{
    // The bets come with the betting; until then the gates are bare.
    return {{}, m_results};
}

QByteArray XocDiaRoom::tableData() const
{
    frames::TableSnapshot s = seatedSnapshot(playing());
    std::erase_if(s.seats, [this](const frames::SeatEntry& e) { return m_away.contains(e.slot); });
    s.states = {{kXocDiaStateShake, "shake", 2, {}},
                {kXocDiaStateBet, "bet", 2, {}},
                {kXocDiaStateSellGate, "sellGate", 2, {}},
                {kXocDiaStateBuyGate, "buyGate", 2, {}}};
    s.stateListTail = m_state;
    s.stateId = m_state;
    return xocdia::tableDataFields(s, board());
}

void XocDiaRoom::onBegin()
{
    countdown();
}

void XocDiaRoom::countdown()
{
    // The bots put out sit down again before the next round.
    for (int slot : m_away)
        if (const RoomSeat* seat = seatAt(slot))
            send(frames::slotChangedFrame(seatEntry(*seat)));
    m_away.clear();
    if (mayPlayAnother(m_matchesPlayed, mySlot() == ownerSlot()))
        countdownThen(m_times.countdownSeconds, [this] { startMatch(); });
}

void XocDiaRoom::enter(int state)
{
    m_state = state;
    send(frames::enterStateFrame(state));
}

void XocDiaRoom::startMatch()
{
    m_state = kXocDiaStateShake;
    send(xocdia::startMatchFrame(board()));
    enter(kXocDiaStateShake);
    after(m_times.shakeMs, [this] { openBets(); });
}

void XocDiaRoom::openBets()
{
    enter(kXocDiaStateBet);
    if (m_times.betSeconds > 0)
        send(frames::setTurnFrame({ownerSlot(), m_times.betSeconds, 0}));
    after(m_times.betSeconds * 1000, [this] { balanceGates(); });
}

void XocDiaRoom::balanceGates()
{
    enter(kXocDiaStateSellGate);
    if (m_times.sellSeconds > 0)
        send(frames::setTurnFrame({ownerSlot(), m_times.sellSeconds, 0}));
    after(m_times.sellSeconds * 1000, [this] { endMatch(); });
}

void XocDiaRoom::endMatch()
{
    // Four coins, each red or white.
    int red = 0;
    for (int coin = 0; coin < 4; ++coin)
        red += int(random()() % 2);
    m_results.push_back(red);
    if (m_results.size() > kKeptResults)
        m_results.erase(m_results.begin());
    ++m_matchesPlayed;
    m_state = 0;
    send(frames::commandFrame("GAMEOVER"));
    sendBalances();
    betweenRounds();
    after(m_times.pauseMs, [this] { countdown(); });
}

void XocDiaRoom::betweenRounds()
{
    std::vector<int> bots;
    for (const RoomSeat& seat : seats())
        if (seat.bot && !m_away.contains(seat.slot))
            bots.push_back(seat.slot);
    if (bots.size() < 2)
        return;
    // One round in three a bot other than the banker is put out; one in four the bank passes.
    const unsigned roll = unsigned(random()() % 12);
    if (roll % 3 == 0) {
        std::vector<int> others;
        std::copy_if(bots.begin(), bots.end(), std::back_inserter(others), [this](int s) { return s != ownerSlot(); });
        if (!others.empty()) {
            const int slot = others[random()() % others.size()];
            m_away.insert(slot);
            frames::SeatEntry gone;
            gone.slot = slot;
            send(frames::slotChangedFrame(gone));
            std::erase(bots, slot);
        }
    }
    if (roll % 4 == 1) {
        std::erase(bots, ownerSlot());
        if (!bots.empty()) {
            setOwnerSlot(bots[random()() % bots.size()]);
            send(frames::ownerChangedFrame(ownerSlot()));
        }
    }
}

} // namespace demo
