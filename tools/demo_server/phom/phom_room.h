#pragma once

// A Phỏm table of the demo server's own: one connection's player and one to three bots, match
// after match, at the pace of the settings. Lives on the server thread.

#include "tools/demo_server/phom/phom_match.h"
#include "tools/demo_server/table/table_room.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

namespace demo {

namespace phom {
// The server states the table declares; 0 "waitStart" and 1 "viewTable" are the client's own.
inline constexpr int kStateTake = 2;   // draw
inline constexpr int kStateEat = 3;    // eat the discard, or draw
inline constexpr int kStateRemove = 4; // discard
inline constexpr int kStateDrop = 5;   // lay down, lay the chosen cards, send
inline constexpr int kStateWait = 6;   // another seat's turn
} // namespace phom

class PhomRoom : public TableRoom {
public:
    explicit PhomRoom(const RoomSetup& setup);
    ~PhomRoom() override;

    frames::TableSnapshot snapshot() const;
    QByteArray tableData() const override;

    // The player's requests: each sends its reply (refused with the reason the player sees)
    // and then the moves it makes and whatever follows.
    void take();
    void eat();
    void discard(const QByteArray& body);
    void layAll();
    void lay(const QByteArray& body);
    void sendCards(const QByteArray& body);

    bool mayLeave() const override;
    bool playing() const;
    int matchesPlayed() const { return m_matchesPlayed; }
    const phom::Match* match() const { return m_match.get(); }
    // The state the player was last put in.
    int playerState() const { return m_playerState; }

private:
    using PaceTimes = TurnPaceTimes;
    static PaceTimes timesOf(Pace pace);

    void onBegin() override { countdown(); }
    void countdown();
    void startMatch();
    void beginStep();
    void botStep();
    void playerTimedOut();
    // "Ván chưa bắt đầu." while no match runs.
    bool refusedBeforeMatch(const char* command) const;
    // The cards the request chose; none chosen (or a bad list) is refused.
    std::optional<std::vector<int>> chosenCards(const char* command, const QByteArray& body) const;
    // The reply to the player's request, then its moves.
    void answer(const char* command, const phom::Outcome& outcome);
    void afterStep(const phom::Outcome& outcome);
    void sendMoves(const phom::Outcome& outcome);
    void endMatch();
    int stateFor() const;
    frames::Board board() const;

    const PaceTimes m_times;
    std::unique_ptr<phom::Match> m_match;
    bool m_playerActed = false;
    int m_lastWinner = -1;
    int m_matchesPlayed = 0;
    int m_playerState = 0;
};

} // namespace demo
