#pragma once

// The demo's xiangqi tables: what a player does at one (the table's state, the start, the
// moves, a draw offer, a surrender) answered for a match against the table's bot, which moves
// by the shared rules at the demo's pace. The match pays the table's bet from the loser to the
// winner in the ledger. Server thread only.
#include "tools/demo_server/chess/chess_zone_rules.h"
#include "tools/demo_server/xiangqi/match_records.h"
#include "tools/demo_server/xiangqi/xiangqi_match.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>

namespace demo::xiangqi {

inline constexpr quint16 kSlotInTableChanged = 416;
inline constexpr quint16 kStartMatch = 417;
inline constexpr quint16 kGameOver = 418;
inline constexpr quint16 kSetTurn = 420;
inline constexpr quint16 kOwnerChanged = 432;
inline constexpr quint16 kGetTableDataEx = 433;
inline constexpr quint16 kPlay = 502;
inline constexpr quint16 kHighlight = 518;
inline constexpr quint16 kMove = 529;
inline constexpr quint16 kAskDraw = 533;
inline constexpr quint16 kSurrender = 534;

// The bot's chips when the ledger first sees it, as the zone lists them.
inline constexpr qint64 kBotOpeningChips = 800000;

class XiangqiTables : public std::enable_shared_from_this<XiangqiTables>
{
public:
    XiangqiTables(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world,
                  const std::shared_ptr<chess::ChessRules>& zone);

    void install();
    void forget(quint64 clientId) { m_games.erase(clientId); }
    // Every finished match, for "GET_MATCH_DATA".
    const MatchRecords& records() const { return m_records; }

private:
    using Take = bool (XiangqiTables::*)(const testsupport::ReceivedFrame&, testsupport::Session&);
    void chain(quint16 code, Take take);
    // The zone answers `code` first; then the seats it changed are told.
    void follow(quint16 code);
    void seatsChanged(quint64 clientId, int oldSeat);

    // The connection's xiangqi table and its seat there (-1 watching); none elsewhere.
    struct At {
        const chess::Visit* visit = nullptr;
        chess::ChessTable* table = nullptr;
        int seat = -1;
    };
    std::optional<At> at(quint64 clientId);

    struct Game {
        int tableId = 0;
        std::unique_ptr<XiangqiMatch> match;
        bool running = false;
        std::array<int, 2> points{};
        QElapsedTimer turnStarted;
        QDateTime startedAt;
        QElapsedTimer length;
        std::unique_ptr<QTimer> bot;
    };
    Game& gameOf(quint64 clientId, const At& at);

    bool tableData(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool startMatch(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool play(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool askDraw(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool surrender(const testsupport::ReceivedFrame& frame, testsupport::Session& session);

    Fields seatRecord(quint64 clientId, const At& at, int seat) const;
    Fields seatChange(quint64 clientId, const At& at, int seat, bool taken) const;
    QByteArray nameAt(const At& at, int seat) const;
    qint64 chipsOf(const QByteArray& name, bool player) const;
    Fields points(const Game& game) const;

    // After a move of either side: the move, the check, and the end or the next turn.
    void moved(quint64 clientId, Game& game, rules::Move move);
    void sendTurn(quint64 clientId, Game& game);
    void botTurn(quint64 clientId);
    // Pays `winnerSide` the bet from the other side; none: a draw.
    void end(quint64 clientId, Game& game, std::optional<rules::Side> winnerSide, EndCode code);
    void keepRecord(quint64 clientId, const At& at, const Game& game, std::optional<rules::Side> winnerSide,
                    EndCode code, qint64 bet);
    bool matchData(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    std::unique_ptr<XiangqiMatch> newMatch(const At& at);
    int botDelayMs() const;

    testsupport::ScriptedServer& m_server;
    std::weak_ptr<DemoWorld> m_world;
    std::weak_ptr<chess::ChessRules> m_zone;
    std::map<quint64, Game> m_games;
    std::mt19937 m_random;
    MatchRecords m_records;
};

} // namespace demo::xiangqi
