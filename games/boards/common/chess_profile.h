#pragma once

// A "PLAYER_PROFILE" reply as the chess tables' player popup shows it: two profile lines, the
// status line, the statistics of each game, the friend flag and the achievements. Throws
// ProtocolError for a cut-short reply; read with table::readWhole().
#include <QString>
#include <cstdint>
#include <vector>

namespace protocol {
class InPacket;
}

namespace games::boards {

struct ChessGameStats {
    QString gameKind;
    int a = 0;
    int b = 0;
    int c = 0;
    int level = 0;
    std::int64_t d = 0;
    std::int64_t e = 0;
    std::int64_t f = 0;
};

struct ChessAchievement {
    QString iconKey;
    QString title;
    QString description;
    std::int64_t iconNumber = 0;
    std::int64_t reachedMs = 0; // since 1970-01-01 UTC
    QString gameKind;
};

struct ChessProfile {
    QString lineFour;
    QString status;
    QString lineFive;
    std::vector<ChessGameStats> stats;
    bool isFriend = false;
    std::vector<ChessAchievement> achievements;

    static ChessProfile read(protocol::InPacket& reply);
};

// The chess games' names ("Cờ Tướng", "Cờ Úp", "Cờ Vua"); empty for any other game.
QString chessGameName(const QString& gameKind);
// A profile line as shown: "..." for one of one character or none.
QString profileLine(const QString& line);
// "Thành tích: <title> \n Mô tả: <description> \n Ngày đạt: dd-MM-yyyy" in local time.
QString achievementText(const ChessAchievement& achievement);

} // namespace games::boards
