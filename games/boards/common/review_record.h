#pragma once

// A finished match's record as "GET_MATCH_DATA" returns it for a review: the bet, the players
// and the record lines, read into the moves, the face changes, the colours and the end. The
// server owns the record: the review replays what it says and judges nothing. A bad line is
// logged and skipped; the lines after it are still read.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace protocol {
class InPacket;
}

namespace games::boards {

struct MatchPlayer {
    std::int64_t userId = 0;
    QString name;
    int avatarNumber = 0;
    QString avatarText;
    std::int64_t chips = 0;
    int level = 0;
};

struct ReviewMove {
    QString side; // "r" or "b"
    int from = -1;
    int to = -1;
};

// A face change: the move it belongs to (counted from 1), the face numbers before and after
// (1 general ... 7 soldier for black, 11 ... 17 for red) and the colour (0 red, 1 black).
struct ReviewFaceChange {
    int move = 0;
    int before = 0;
    int after = 0;
    int colour = 0;
};

struct ReviewRecord {
    std::int32_t bet = 0;
    std::vector<MatchPlayer> players;
    QStringList lines;

    // Read from the lines.
    QString startText; // "Lúc 20:15 ngày 30/12/2026"
    std::vector<ReviewMove> moves;
    std::vector<ReviewFaceChange> faceChanges;
    QString redName;
    QString blackName;
    QString firstName;
    QString winnerName;
    int endCode = 0;
    std::int64_t durationSeconds = -1; // -1: the record gives none
    int skippedLines = 0;

    // The reply's fields; throws ProtocolError for a cut-short reply. Then the lines are read,
    // each move's squares checked against `squares`.
    static ReviewRecord read(protocol::InPacket& reply, int squares);
    void readLines(int squares);

    // The face changes of the move counted `move` from 1, in record order.
    std::vector<ReviewFaceChange> changesOf(int move) const;
    // The record's player of that colour's name; the players by the order the server lists them
    // when the lines name no colour.
    const MatchPlayer* playerOf(bool red) const;
};

} // namespace games::boards
