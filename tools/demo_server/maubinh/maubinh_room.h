#pragma once

// A Mậu binh table of the demo server's own: one connection's player and one to three bots,
// match after match at the pace of the settings. Everyone arranges at once on one clock; bots
// arrange as the simple player does; when all have submitted (or the clock ran out) the hands
// are shown, every pair compared band by band, and the match settled. Server thread only.

#include "tools/demo_server/maubinh/maubinh_match.h"
#include "tools/demo_server/table/table_room.h"

#include <QByteArray>

#include <memory>
#include <set>

namespace demo {

class MaubinhRoom : public TableRoom
{
public:
    explicit MaubinhRoom(const RoomSetup& setup);
    ~MaubinhRoom() override;

    frames::TableSnapshot snapshot() const;
    QByteArray tableData() const override;
    // Refused while a match runs: the player's cards are dealt.
    bool mayLeave() const override { return !playing(); }

    // "SUBMIT": replies (refused with the reason the player sees), and when it was the last
    // arrangement missing, the comparison follows.
    void submit(const QByteArray& body);

    bool playing() const { return bool(m_match) && !m_compared; }
    int matchesPlayed() const { return m_matchesPlayed; }
    const maubinh::Match* match() const { return m_match.get(); }
    // The arranging clock's length at this pace, in seconds.
    int arrangeSeconds() const { return m_times.arrangeSeconds; }

private:
    struct PaceTimes {
        int countdownSeconds;
        int arrangeSeconds;
        int thinkMs;    // a bot's arranging, around this
        int compareMs;  // the comparison shown before the result
        int pauseMs;    // the result shown before the next count-down
        bool clocked;   // the arranging clock ends the arranging
    };
    static PaceTimes timesOf(Pace pace);

    void onBegin() override { countdown(); }
    void countdown();
    void startMatch();
    void botsArrange();
    void submitted(int slot);
    void timeUp();
    void compare();
    void endMatch();
    frames::Board board() const;
    // Seconds run on the arranging clock.
    int clockGone() const;

    const PaceTimes m_times;
    std::unique_ptr<maubinh::Match> m_match;
    bool m_compared = false;
    int m_matchesPlayed = 0;
    qint64 m_clockStarted = 0; // ms since the epoch
};

} // namespace demo
