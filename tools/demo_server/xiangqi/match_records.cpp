/*
 * Writes a match as semicolon-separated text lines and keeps finished records in memory, keyed by
 * id. A MatchLog opens with its start lines, takes one move call per move in playing order and
 * then one end call; its lines are copied into a MatchRecord, which add numbers and stores.
 * Lookups return pointers into that map, and replyFields turns a record into the wire layout of
 * the reply.
 */
#include "tools/demo_server/xiangqi/match_records.h"

namespace demo::xiangqi {

namespace {

QString sideWord(rules::Side side)
{
    return side == rules::Side::Red ? QStringLiteral("r") : QStringLiteral("b");
}

// A face change's half: the colour letter and the kind's digit (1 general ... 7 soldier).
QString faceWord(rules::Side side, rules::Kind kind)
{
    return sideWord(side) + QString::number(int(kind));
}

MatchRecord flawedRecord()
{
    MatchRecord record;
    record.id = kFlawedRecordId;
    record.gameKey = "xiangqi";
    record.bet = 5000;
    // Black comes first: a review seats each player by the colour the lines give.
    record.players = {{3102, "Cuc", 7, 180000, 6}, {3101, "Sen", 3, 250000, 4}};
    // Two good moves around four bad lines: a square off the board, a square that is no number,
    // a move without its "-", and a line cut short.
    record.lines = {QStringLiteral(";start;20261230201500"),
                    QStringLiteral("Sen;obtainColor;r"),
                    QStringLiteral("Cuc;obtainColor;b"),
                    QStringLiteral("Sen;obtainFirstTurn;x"),
                    QStringLiteral("r;m;19-22"),
                    QStringLiteral("b;m;99-10"),
                    QStringLiteral("b;m;6x-55"),
                    QStringLiteral("b;m;6455"),
                    QStringLiteral("b;m"),
                    QStringLiteral("b;m;70-67"),
                    QStringLiteral(";duration;42000"),
                    QStringLiteral("Cuc;end;5")};
    return record;
}

} // namespace

MatchLog::MatchLog(const QDateTime& start, const QByteArray& red, const QByteArray& black)
{
    m_lines << QStringLiteral(";start;") + start.toString(QStringLiteral("yyyyMMddHHmmss"))
            << QString::fromLatin1(red) + QStringLiteral(";obtainColor;r")
            << QString::fromLatin1(black) + QStringLiteral(";obtainColor;b")
            << QString::fromLatin1(red) + QStringLiteral(";obtainFirstTurn;x");
}

void MatchLog::move(const rules::Position& before, rules::Move move, const std::vector<rules::Reveal>& reveals)
{
    ++m_moves;
    // `before` is the position ahead of the move, so its side to move is the mover: Red going from
    // 19 to 22 gives "r;m;19-22".
    m_lines << sideWord(before.toMove()) + QStringLiteral(";m;") + QString::number(move.from) + QStringLiteral("-")
                   + QString::number(move.to);
    // Each reveal: the kind the piece moved as, then the kind it turned up as.
    for (const rules::Reveal& pair : reveals) {
        // Searched in `before`, where a captured piece still stands on its square. An origin that
        // isn't on that board gets no line.
        const int square = before.squareOfOrigin(pair.origin);
        if (square < 0)
            continue;
        const rules::Piece& piece = before.at(square);
        // A red piece that moved as a soldier and turned up as one gives ";c;r7-r7".
        m_lines << QStringLiteral(";c;") + faceWord(piece.side, piece.kind) + QStringLiteral("-")
                       + faceWord(piece.side, rules::kindOfCode(pair.face));
    }
}

void MatchLog::end(const QByteArray& winner, EndCode code, qint64 durationMs)
{
    // An empty winner leaves the first field blank, so an agreed draw ends with ";end;6".
    m_lines << QStringLiteral(";duration;") + QString::number(durationMs)
            << QString::fromLatin1(winner) + QStringLiteral(";end;") + QString::number(int(code));
}

MatchRecords::MatchRecords()
{
    // Stored under its fixed id without add, which would renumber it. m_nextId starts one above
    // that id, so the two can't collide.
    m_records.emplace(kFlawedRecordId, flawedRecord());
}

qint64 MatchRecords::add(MatchRecord record)
{
    // Any id the caller set is overwritten. The new one is copied out before the record is moved
    // into the map.
    record.id = m_nextId++;
    const qint64 id = record.id;
    m_records.emplace(id, std::move(record));
    return id;
}

const MatchRecord* MatchRecords::find(qint64 id, quint64 clientId) const
{
    if (id == kLastMatchId) {
        // Ids only grow, so walking back from the highest meets the client's newest record first.
        for (auto it = m_records.rbegin(); it != m_records.rend(); ++it)
            if (it->second.clientId == clientId && it->first != kFlawedRecordId)
                return &it->second;
        return nullptr;
    }
    const auto it = m_records.find(id);
    return it == m_records.end() ? nullptr : &it->second;
}

const MatchRecord* MatchRecords::last() const
{
    return m_records.empty() ? nullptr : &m_records.rbegin()->second;
}

Fields MatchRecords::replyFields(const MatchRecord& record)
{
    Fields f;
    // Each list is preceded by its count, so the order of these calls is the format itself.
    f.int32(qint32(record.bet)).byte(int(record.players.size()));
    for (const RecordPlayer& p : record.players)
        f.int64(p.userId).shortText(p.name).int16(p.avatar).shortText("").byte(0).int64(p.chips).int64(0).int32(0).byte(p.level);
    f.int16(int(record.lines.size()));
    for (const QString& line : record.lines)
        f.string(line);
    return f;
}

} // namespace demo::xiangqi
