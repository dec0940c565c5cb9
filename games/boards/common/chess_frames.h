#pragma once

// The chess tables' own frames read into values: the table's rules and bet ("GET_TABLE_DATA"),
// the board block of the snapshot and of "START_MATCH", the match points, and the clock text.
// Each reader throws ProtocolError for a cut-short frame; read with table::readWhole().
#include "games/table/table_frames.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace protocol {
class InPacket;
}

namespace games::boards {

// "GET_TABLE_DATA": the rule text as the rules come ("10'/ván\n1'/nước"), the clocks they
// give (a move clock of 1 means none: -1) and the table's bet id.
struct ChessTableData {
    std::optional<QString> ruleText;
    std::optional<int> matchMinutes;
    std::optional<int> turnSeconds;
    int betId = -1;
    static ChessTableData read(protocol::InPacket& reply);
};

// The rule text of a table entered with these clocks ("ENTER_PLACE").
QString ruleText(int matchMinutes, int turnSeconds);
// "<title>\n5,000 Gold".
QString betText(const QString& title, std::int64_t bet);
// The bet of `betId`; none for an id the list does not hold.
std::optional<std::int64_t> betAt(const std::vector<std::int32_t>& amounts, int betId);

// Each seat's match points.
using MatchPoints = std::vector<std::pair<int, int>>;
MatchPoints readMatchPoints(protocol::InPacket& frame);

// A piece of the board block: its identity, the kind it shows, its square (negative: taken)
// and whether it shows its face.
struct BoardPiece {
    int origin = 0;
    int face = 0;
    int square = -1;
    bool faceUp = true;
};
struct ChessBoardBlock {
    std::vector<BoardPiece> pieces;
    std::vector<int> hiddenTaken; // taken pieces whose face stays hidden
    int lastFrom = -1;
    int lastTo = -1;
    static ChessBoardBlock read(protocol::InPacket& frame);
};

// "GET_TABLE_DATA_EX": the state list (skipped), the table, the match points and the board.
struct ChessSnapshot {
    table::TableBlock table;
    MatchPoints points;
    ChessBoardBlock board;
    static ChessSnapshot read(protocol::InPacket& reply);
};

// "START_MATCH": the match points and the board.
struct ChessMatchStart {
    MatchPoints points;
    ChessBoardBlock board;
    static ChessMatchStart read(protocol::InPacket& frame);
};

// "MOVE": from and to, and the faces it turns up.
struct ChessMove {
    int from = -1;
    int to = -1;
    std::vector<std::pair<int, int>> reveals; // origin code, face code
    static ChessMove read(protocol::InPacket& frame);
};

// A clock's minutes and seconds, "9:59"; never below 0:00.
QString clockText(int seconds);

} // namespace games::boards
