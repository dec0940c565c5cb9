#pragma once

// The demo's records of finished xiangqi matches, which "GET_MATCH_DATA" returns for a review:
// the players, the bet and the record lines as the table's review reads them. One record with
// bad lines among good ones is there from the start, for the review's own checks. Server
// thread only.
#include "games/boards/xiangqi/rules/xiangqi_rules.h"
#include "tools/demo_server/wire_fields.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace demo::xiangqi {

namespace rules = games::boards::xiangqi::rules;

inline constexpr quint16 kGetMatchData = 725;
// The record with bad lines.
inline constexpr qint64 kFlawedRecordId = 1;
// Asked for this id, the asker's last finished match is returned.
inline constexpr qint64 kLastMatchId = -1;

struct RecordPlayer {
    qint64 userId = 0;
    QByteArray name;
    int avatar = 0;
    qint64 chips = 0;
    int level = 0;
};

// End codes as the review reads them.
enum class EndCode : int { Mate = 1, NoMove = 3, Time = 4, Surrender = 5, DrawAgreed = 6 };

// One match's lines as it goes: the start, the colours, each move with the faces it turns up,
// the end.
class MatchLog
{
public:
    MatchLog(const QDateTime& start, const QByteArray& red, const QByteArray& black);
    // The move of `before`'s side to move, with the reveal pairs it carries.
    void move(const rules::Position& before, rules::Move move, const std::vector<rules::Reveal>& reveals);
    void end(const QByteArray& winner, EndCode code, qint64 durationMs);
    const QStringList& lines() const { return m_lines; }
    int moves() const { return m_moves; }

private:
    QStringList m_lines;
    int m_moves = 0;
};

struct MatchRecord {
    qint64 id = 0;
    quint64 clientId = 0;
    QByteArray gameKey;
    qint64 bet = 0;
    std::vector<RecordPlayer> players; // in any order: the lines give the colours
    QStringList lines;
};

class MatchRecords
{
public:
    MatchRecords();

    qint64 add(MatchRecord record);
    // The record of `id` (kLastMatchId: the client's last); none for an id it never gave.
    const MatchRecord* find(qint64 id, quint64 clientId) const;
    const MatchRecord* last() const;
    std::size_t size() const { return m_records.size(); }

    // The reply's fields after its status.
    static Fields replyFields(const MatchRecord& record);

private:
    std::map<qint64, MatchRecord> m_records;
    qint64 m_nextId = kFlawedRecordId + 1;
};

} // namespace demo::xiangqi
