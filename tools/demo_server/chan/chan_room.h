#pragma once

// A Chắn table of the demo server's own: one connection's player and one to three bots, match
// after match at the settings' pace. The table sends no game command: the server plays every
// seat, the player's too, and the player watches the cards go down on the lines. Lives on the
// server thread.
#include "tools/demo_server/chan/chan_frames.h"
#include "tools/demo_server/chan/chan_match.h"
#include "tools/demo_server/table/table_room.h"

#include <memory>

namespace demo {

// The one server state the table declares; 0 "waitStart" and 1 "viewTable" are the client's own.
inline constexpr int kChanStatePlay = 2;

class ChanRoom : public TableRoom {
public:
    static constexpr int kMaxBots = 3;

    explicit ChanRoom(const RoomSetup& setup);
    ~ChanRoom() override;

    QByteArray tableData() const override;
    bool mayLeave() const override { return true; }

    bool playing() const { return m_match && !m_match->over(); }
    int matchesPlayed() const { return m_matchesPlayed; }
    const chan::Match* match() const { return m_match.get(); }

protected:
    void onBegin() override;

private:
    struct PaceTimes {
        int countdownSeconds;
        int turnSeconds;
        int thinkMs;
        int pauseMs;
    };
    static PaceTimes timesOf(Pace pace);
    void countdown();
    void startMatch();
    void nextTurn();
    void play();
    void endMatch();
    void sendPlay(const chan::Play& p);

    const PaceTimes m_times;
    std::unique_ptr<chan::Match> m_match;
    int m_matchesPlayed = 0;
};

} // namespace demo
