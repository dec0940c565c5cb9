/*
 * Runs the matches of one table for one player and up to three bots. The steps are chained by
 * timers: countdown, startMatch, botsArrange, then compare once all have submitted or the time is
 * up, then endMatch, which leads back to countdown. The player's bands arrive through submit and
 * join the bots' path in submitted. m_match keeps the last match until startMatch replaces it.
 */
#include "tools/demo_server/maubinh/maubinh_room.h"

#include "tools/demo_server/maubinh/maubinh_frames.h"

#include <QDateTime>

#include <algorithm>

namespace demo {

namespace {
constexpr int kMaxBots = 3;
// The board's lines are the bands, numbered from 1.
constexpr int kFirstLine = 1;

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}
} // namespace

MaubinhRoom::PaceTimes MaubinhRoom::timesOf(Pace pace)
{
    return timesAt<PaceTimes>(pace, {10, 90, 8000, 12000, 7000, true}, {3, 40, 1500, 9000, 3000, true}, {0, 90, 0, 0, 0, false});
}

MaubinhRoom::MaubinhRoom(const RoomSetup& setup) : TableRoom(setup, kMaxBots), m_times(timesOf(setup.settings.pace)) {}

MaubinhRoom::~MaubinhRoom() = default;

int MaubinhRoom::clockGone() const
{
    // Whole seconds, 4700 ms giving 4. The clamp matters because this is the system's wall clock,
    // which may be set back or run past the end.
    return int(std::clamp<qint64>((nowMs() - m_clockStarted) / 1000, 0, m_times.arrangeSeconds));
}

frames::Board MaubinhRoom::board() const
{
    frames::Board board;
    if (!m_match)
        return board;
    for (const RoomSeat& seat : seats()) {
        const maubinh::rules::Bands bands = m_match->arrangement(seat.slot);
        frames::BoardSlot block{seat.slot, {}};
        for (int b = 0; b < maubinh::rules::kBands; ++b) {
            frames::BoardLine line;
            line.kind = kFirstLine + b;
            // The player's own cards are listed; other seats give only a card count, so the board
            // does not reveal their hands.
            if (seat.slot == mySlot()) {
                line.listed = true;
                line.cards = bands[std::size_t(b)];
            } else {
                line.faceDown = int(bands[std::size_t(b)].size());
            }
            block.lines.push_back(std::move(line));
        }
        board.push_back(std::move(block));
    }
    return board;
}

frames::TableSnapshot MaubinhRoom::snapshot() const
{
    frames::TableSnapshot s = seatedSnapshot(playing());
    if (s.playing) {
        // Everyone's clock: no seat's turn, its length and the time gone.
        s.turnSlot = -1;
        s.turnLength = m_times.arrangeSeconds;
        s.turnGone = clockGone();
        s.board = board();
    }
    return s;
}

QByteArray MaubinhRoom::tableData() const
{
    return frames::snapshotFields(snapshot());
}

void MaubinhRoom::countdown()
{
    // When no further match is allowed, nothing is scheduled and the chain of matches ends here.
    if (mayPlayAnother(m_matchesPlayed))
        countdownThen(m_times.countdownSeconds, [this] { startMatch(); });
}

void MaubinhRoom::startMatch()
{
    maubinh::MatchSetup setup;
    for (const RoomSeat& seat : seats()) {
        setup.players.push_back(seat.slot);
        setup.balances[seat.slot] = balanceOf(seat);
    }
    setup.bet = bet();
    // The match must exist and the clock be set before what follows: board reads m_match, and
    // botsArrange works out the remaining time from m_clockStarted.
    m_match = std::make_unique<maubinh::Match>(std::move(setup), random());
    m_compared = false;
    m_clockStarted = nowMs();
    send(frames::startMatchFrame({{}, board()}));
    send(frames::setTurnFrame({mySlot(), m_times.arrangeSeconds, 0}));
    botsArrange();
}

void MaubinhRoom::botsArrange()
{
    // One bot at a time, each after its own thinking; then the clock's end is what waits.
    for (const RoomSeat& seat : seats()) {
        if (!seat.bot || m_match->submitted(seat.slot))
            continue;
        const int slot = seat.slot;
        // The slot is captured by value because the callback outlives the loop. submitted may
        // start the comparison, so the next bot is looked for only while play goes on.
        after(thinkTime(m_times.thinkMs), [this, slot] {
            m_match->submit(slot, maubinh::rules::simpleArrangement(m_match->dealt(slot)));
            submitted(slot);
            if (playing())
                botsArrange();
        });
        return;
    }
    // With a clock, the wait is what remains of it: if 6 of 90 seconds are gone, 84 are left.
    // Without one, the match waits for the player to submit.
    if (m_times.clocked)
        after(std::max(0, m_times.arrangeSeconds - clockGone()) * 1000, [this] { timeUp(); });
    else
        cancelStep();
}

void MaubinhRoom::submit(const QByteArray& body)
{
    const quint16 code = frames::codeOf("SUBMIT");
    if (!playing()) {
        reply(code, std::string("Ván chưa bắt đầu."));
        return;
    }
    const std::optional<maubinh::rules::Bands> bands = frames::readSubmit(body);
    if (!bands) {
        reply(code, std::string("Bài không hợp lệ."));
        return;
    }
    const std::string refused = m_match->submit(mySlot(), *bands);
    if (!refused.empty()) {
        reply(code, refused);
        return;
    }
    // The answer goes out before submitted, which may send the whole comparison.
    reply(code, std::nullopt);
    submitted(mySlot());
}

void MaubinhRoom::submitted(int slot)
{
    send(frames::playerAttrFrame({slot, "done", {}, -2}));
    if (m_match->allSubmitted())
        compare();
}

void MaubinhRoom::timeUp()
{
    if (!playing())
        return;
    // Slots arranged here do not pass through submitted, so no "done" is sent for them.
    m_match->arrangeTheRest();
    compare();
}

void MaubinhRoom::compare()
{
    m_compared = true;
    send(frames::setTurnFrame({mySlot(), 0, 0}));
    for (const RoomSeat& seat : seats()) {
        const maubinh::rules::InstantWin win = m_match->instantWin(seat.slot);
        send(frames::maubinhShownFrame({seat.slot, maubinh::rules::flatten(m_match->arrangement(seat.slot)),
                                        QByteArray(maubinh::rules::instantWinCode(win).data(),
                                                   qsizetype(maubinh::rules::instantWinCode(win).size())),
                                        0}));
    }
    send(frames::dropFrame(frames::dropPairs(m_match->pairs())));
    // The chips move now; the result is shown once the comparison has been played.
    for (const maubinh::SlotResult& r : m_match->results())
        addChips(r.slot, r.money);
    after(m_times.compareMs, [this] { endMatch(); });
}

void MaubinhRoom::endMatch()
{
    std::vector<frames::MaubinhResult> results;
    // Worked out again from the balances taken in startMatch, so the chips moved in compare do not
    // change the amounts.
    for (const maubinh::SlotResult& r : m_match->results())
        results.push_back({r.slot, r.rank, r.money});
    send(frames::maubinhGameOverFrame(results, QString()));
    sendBalances();
    // Counted before the next countdown, which asks mayPlayAnother with this number.
    ++m_matchesPlayed;
    after(m_times.pauseMs, [this] { countdown(); });
}

} // namespace demo
