/*
 * Runs matches in a loop of timed steps: countdown, start, turns, end, pause and countdown again.
 * nextTurn() announces the turn and schedules play(), which takes one step of the match, sends it
 * and returns to nextTurn() until the match is over. The finished match stays in m_match until the
 * next start, so its cards can still be shown during the pause.
 */
#include "tools/demo_server/chan/chan_room.h"

namespace demo {

ChanRoom::PaceTimes ChanRoom::timesOf(Pace pace)
{
    // The values are countdown seconds, turn seconds, thinking and pause in milliseconds. The last
    // set waits for nothing but still announces a 15 second turn.
    return timesAt<PaceTimes>(pace, {8, 15, 1200, 5000}, {3, 8, 300, 1500}, {0, 15, 0, 0});
}

ChanRoom::ChanRoom(const RoomSetup& setup) : TableRoom(setup, kMaxBots), m_times(timesOf(setup.settings.pace))
{
    // The first bot found among the seats becomes the owner, not the player.
    for (const RoomSeat& seat : seats())
        if (seat.bot) {
            setOwnerSlot(seat.slot);
            break;
        }
}

ChanRoom::~ChanRoom() = default;

QByteArray ChanRoom::tableData() const
{
    frames::TableSnapshot s = seatedSnapshot(playing());
    s.states = {{kChanStatePlay, "play", 2, {}}};
    s.stateId = playing() ? kChanStatePlay : 0;
    frames::Board board;
    if (m_match) {
        if (playing()) {
            s.turnSlot = m_match->turn();
            s.turnLength = m_times.turnSeconds;
        }
        for (int slot : m_match->order()) {
            frames::BoardSlot b;
            b.slot = slot;
            const std::vector<int> pairs = m_match->pairs(slot);
            const std::vector<int> open = m_match->discards(slot);
            b.lines = {frames::BoardLine{}, frames::BoardLine{1, !pairs.empty(), pairs, 0},
                       frames::BoardLine{2, !open.empty(), open, 0}};
            board.push_back(std::move(b));
        }
    }
    return chan::tableDataFields(s, board);
}

void ChanRoom::onBegin()
{
    countdown();
}

void ChanRoom::countdown()
{
    if (mayPlayAnother(m_matchesPlayed))
        countdownThen(m_times.countdownSeconds, [this] { startMatch(); });
}

void ChanRoom::startMatch()
{
    std::vector<int> order;
    for (const RoomSeat& seat : seats())
        order.push_back(seat.slot);
    m_match = std::make_unique<chan::Match>(order, random());
    // The play state is entered before the opening cards are sent, so their moves arrive inside
    // the match.
    send(frames::enterStateFrame(kChanStatePlay));
    for (const chan::Play& p : m_match->open())
        sendPlay(p);
    nextTurn();
}

void ChanRoom::nextTurn()
{
    if (!m_match)
        return;
    // This check comes after the last play was sent, so a winning eat reaches the player before
    // the result does. It also catches a step that returned nothing because the stock was empty.
    if (m_match->over()) {
        endMatch();
        return;
    }
    send(frames::setTurnFrame({m_match->turn(), m_times.turnSeconds, 0}));
    after(thinkTime(m_times.thinkMs), [this] { play(); });
}

void ChanRoom::play()
{
    if (!m_match)
        return;
    if (const std::optional<chan::Play> p = m_match->step())
        sendPlay(*p);
    nextTurn();
}

void ChanRoom::sendPlay(const chan::Play& p)
{
    if (p.kind == chan::Play::Kind::Draw) {
        send(chan::moveFrame(chan::dealMove(p.slot, {p.card})));
        return;
    }
    send(chan::moveFrame(chan::eatMove(p.from, p.slot, p.card, p.twin)));
    // A winning eat leaves laid at -1 and sends no second move.
    if (p.laid >= 0)
        send(chan::moveFrame(chan::discardMove(p.slot, p.laid)));
}

void ChanRoom::endMatch()
{
    cancelStep();
    if (!m_match)
        return;
    const std::optional<int> winner = m_match->winner();
    std::vector<frames::SlotResult> results;
    // The winner collects one bet from each of the others: with four slots and a bet of 100 that
    // is +300 against three times -100. Without a winner every slot gets 0.
    const qint64 others = qint64(m_match->order().size()) - 1;
    for (int slot : m_match->order()) {
        qint64 money = 0;
        if (winner)
            money = slot == *winner ? bet() * others : -bet();
        results.push_back({slot, winner && slot == *winner ? 1 : 0, money});
        addChips(slot, money);
    }
    if (winner) {
        std::vector<std::pair<int, int>> pairs;
        const std::vector<int> cards = m_match->pairs(*winner);
        // The pairs come as a flat list, eaten card then twin, so the loop takes two entries at a
        // time.
        for (std::size_t i = 0; i + 1 < cards.size(); i += 2)
            pairs.emplace_back(cards[i], cards[i + 1]);
        send(chan::spreadFrame({*winner, pairs, QStringLiteral("Ù"), QStringLiteral("Thua")}));
    }
    sendBalances();
    const RoomSeat* w = winner ? seatAt(*winner) : nullptr;
    send(chan::gameOverFrame(results, w ? QString::fromUtf8(w->name) + QStringLiteral(" ù") : QStringLiteral("Hòa")));
    send(frames::enterStateFrame(0));
    // The count goes up before the next countdown, which reads it to decide whether another match
    // may start.
    ++m_matchesPlayed;
    after(m_times.pauseMs, [this] { countdown(); });
}

} // namespace demo
