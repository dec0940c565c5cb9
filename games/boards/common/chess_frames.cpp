/*
 * Turns the chess tables' server frames into plain values and formats the texts shown for them.
 * Fields are read strictly in order, so even unused ones must be read to keep the later ones
 * aligned. The snapshot and the match start share readMatchPoints and ChessBoardBlock::read, which
 * keeps their common parts in one place.
 */
#include "games/boards/common/chess_frames.h"

#include "core/protocol/in_packet.h"
#include "core/services/money_format.h"
#include "games/table/table_states.h"

#include <QRegularExpression>

namespace games::boards {

namespace {

// The number of the first run of digits; a minus sign is no part of it ("-1" gives 1).
std::optional<int> firstNumber(const QString& value)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    const QRegularExpressionMatch match = digits.match(value);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    // Six digits at most keep the number within an int: "12345678" gives 123456.
    const int number = match.captured().left(6).toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

QString turnLine(int seconds)
{
    // A negative length means no move limit. Otherwise whole minutes are shown: 120 gives 2, and
    // 90 gives 1.
    if (seconds < 0)
        return QStringLiteral("\n∞'/nước");
    return QStringLiteral("\n") + QString::number(seconds / 60) + QStringLiteral("'/nước");
}

} // namespace

ChessTableData ChessTableData::read(protocol::InPacket& reply)
{
    ChessTableData data;
    reply.ReadAsciiString();
    const int players = reply.ReadByte();
    for (int i = 0; i < players; ++i) {
        // The player entries are stepped over field by field; a wrong type here would shift the
        // rule count and everything after it.
        reply.ReadLong();
        reply.ReadAsciiString();
        reply.ReadAsciiString();
        reply.ReadShort();
        reply.ReadLong();
        reply.ReadLong();
        reply.ReadLong();
        reply.ReadByte();
    }
    const int rules = reply.ReadByte();
    for (int i = 0; i < rules; ++i) {
        const QString key = reply.ReadAsciiString();
        const QString value = reply.ReadString();
        if (key == u"matchDuration") {
            // The game clock's text starts the rule text, whatever came before it.
            data.ruleText = value + QStringLiteral("'/ván");
            // A value without digits still shows in the text but leaves matchMinutes empty.
            if (const std::optional<int> minutes = firstNumber(value))
                data.matchMinutes = *minutes;
        } else if (key == u"turnDuration") {
            const std::optional<int> t = firstNumber(value);
            if (!t)
                continue;
            // "1" becomes -1, which turnLine shows as the infinity sign; "60" stays 60 and shows
            // as one minute.
            data.turnSeconds = *t == 1 ? -1 : *t;
            // The text may still be unset when this rule comes first; it then starts with
            // turnLine's line break.
            data.ruleText = data.ruleText.value_or(QString()) + turnLine(*data.turnSeconds);
        }
    }
    reply.ReadByte();
    data.betId = reply.ReadByte();
    return data;
}

QString ruleText(int matchMinutes, int turnSeconds)
{
    return QString::number(matchMinutes) + QStringLiteral("'/ván") + turnLine(turnSeconds);
}

QString betText(const QString& title, std::int64_t bet)
{
    return title + QStringLiteral("\n") + Utils::FormatThousands(qint64(bet)) + QStringLiteral(" Gold");
}

std::optional<std::int64_t> betAt(const std::vector<std::int32_t>& amounts, int betId)
{
    // Refuses a negative id, such as ChessTableData's default of -1, before the cast to an
    // unsigned type.
    if (betId < 0 || std::size_t(betId) >= amounts.size())
        return std::nullopt;
    return amounts[std::size_t(betId)];
}

MatchPoints readMatchPoints(protocol::InPacket& frame)
{
    MatchPoints points;
    const int n = frame.ReadByte();
    for (int i = 0; i < n; ++i) {
        // The seat is read in a statement of its own because C++ does not fix the order in which
        // call arguments are evaluated; two reads in one call could swap seat and points.
        const int seat = frame.ReadByte();
        points.emplace_back(seat, frame.ReadInt());
    }
    return points;
}

ChessBoardBlock ChessBoardBlock::read(protocol::InPacket& frame)
{
    ChessBoardBlock block;
    const int count = frame.ReadByte();
    for (int i = 0; i < count; ++i) {
        BoardPiece piece;
        piece.origin = frame.ReadByte();
        piece.face = frame.ReadByte();
        piece.square = frame.ReadByte();
        // Only the value 1 counts as face up.
        piece.faceUp = frame.ReadByte() == 1;
        block.pieces.push_back(piece);
    }
    frame.ReadByte();
    const int hidden = frame.ReadByte();
    for (int i = 0; i < hidden; ++i)
        block.hiddenTaken.push_back(frame.ReadByte());
    block.lastFrom = frame.ReadByte();
    block.lastTo = frame.ReadByte();
    return block;
}

ChessSnapshot ChessSnapshot::read(protocol::InPacket& reply)
{
    // The result is dropped, but the list must be read to reach the table block behind it.
    table::StateList::read(reply);
    ChessSnapshot snapshot;
    snapshot.table = table::TableBlock::read(reply);
    snapshot.points = readMatchPoints(reply);
    snapshot.board = ChessBoardBlock::read(reply);
    return snapshot;
}

ChessMatchStart ChessMatchStart::read(protocol::InPacket& frame)
{
    ChessMatchStart start;
    start.points = readMatchPoints(frame);
    start.board = ChessBoardBlock::read(frame);
    return start;
}

ChessMove ChessMove::read(protocol::InPacket& frame)
{
    ChessMove move;
    move.from = frame.ReadByte();
    move.to = frame.ReadByte();
    const int n = frame.ReadByte();
    for (int i = 0; i < n; ++i) {
        // Read before the call for the same reason as the seat in readMatchPoints: origin first,
        // then face.
        const int origin = frame.ReadByte();
        move.reveals.emplace_back(origin, frame.ReadByte());
    }
    return move;
}

QString clockText(int seconds)
{
    const int s = std::max(0, seconds);
    // Only the seconds are padded, and minutes do not roll into hours: 125 gives "2:05", 3600
    // gives "60:00".
    return QString::number(s / 60) + QStringLiteral(":") + QStringLiteral("%1").arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace games::boards
