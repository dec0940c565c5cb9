/*
 * Reads a profile reply in wire order and words its parts for the popup. The fields are told apart
 * only by their position, so the reads whose result is dropped are as needed as the others:
 * leaving one out would shift everything after it.
 */
#include "games/boards/common/chess_profile.h"

#include "core/protocol/in_packet.h"

#include <QDateTime>
#include <QTimeZone>

namespace games::boards {

ChessProfile ChessProfile::read(protocol::InPacket& r)
{
    ChessProfile p;
    r.ReadAsciiString();
    r.ReadString();
    r.ReadAsciiString();
    r.ReadByte();
    p.lineFour = r.ReadAsciiString();
    p.status = r.ReadString();
    r.ReadLong();
    r.ReadLong();
    for (int i = 0; i < 3; ++i)
        r.ReadAsciiString();
    p.lineFive = r.ReadAsciiString();
    r.ReadByte();
    r.ReadAsciiString();
    r.ReadString();
    r.ReadAsciiString();
    r.ReadString();
    r.ReadLong();
    // The count is read once, in the loop's initialiser. Each entry must be read to its end even
    // though nothing of it is kept.
    for (int n = r.ReadByte(), i = 0; i < n; ++i) {
        r.ReadAsciiString();
        r.ReadAsciiString();
    }
    for (int n = r.ReadByte(), i = 0; i < n; ++i) {
        r.ReadAsciiString();
        r.ReadString();
        r.ReadString();
        r.ReadAsciiString();
        r.ReadString();
        r.ReadAsciiString();
    }
    for (int n = r.ReadByte(), i = 0; i < n; ++i) {
        ChessGameStats s;
        s.gameKind = r.ReadAsciiString();
        r.ReadString();
        r.ReadString();
        // The wire order is a, b, c, then the level, which no row shows.
        s.a = r.ReadInt();
        s.b = r.ReadInt();
        s.c = r.ReadInt();
        s.level = r.ReadShort();
        s.d = r.ReadLong();
        s.e = r.ReadLong();
        s.f = r.ReadLong();
        p.stats.push_back(s);
    }
    // Only the value 1 means friend; any other byte counts as not a friend.
    p.isFriend = r.ReadByte() == 1;
    for (int n = r.ReadByte(), i = 0; i < n; ++i) {
        ChessAchievement a;
        a.iconKey = r.ReadAsciiString();
        a.title = r.ReadString();
        a.description = r.ReadString();
        a.iconNumber = r.ReadLong();
        a.reachedMs = r.ReadLong();
        a.gameKind = r.ReadAsciiString();
        p.achievements.push_back(a);
    }
    return p;
}

// The match is exact and case-sensitive. The empty result also serves callers as the test for a
// game to leave out.
QString chessGameName(const QString& gameKind)
{
    if (gameKind == u"xiangqi")
        return QStringLiteral("Cờ Tướng");
    if (gameKind == u"mystery_xiangqi")
        return QStringLiteral("Cờ Úp");
    if (gameKind == u"chess")
        return QStringLiteral("Cờ Vua");
    return {};
}

QString profileLine(const QString& line)
{
    return line.size() <= 1 ? QStringLiteral("...") : line;
}

QString achievementText(const ChessAchievement& a)
{
    // Local time can move the date: 20:00 UTC shows as the next day at UTC+7.
    const QString date = QDateTime::fromMSecsSinceEpoch(a.reachedMs, QTimeZone::utc()).toLocalTime().toString(
        QStringLiteral("dd-MM-yyyy"));
    return QStringLiteral("Thành tích: ") + a.title + QStringLiteral(" \n Mô tả: ") + a.description
           + QStringLiteral(" \n Ngày đạt: ") + date;
}

} // namespace games::boards
