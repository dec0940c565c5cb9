/*
 * Translates between rooms, tables and bets and the strings and ids that stand for them. Place
 * paths and item names are each written by one function and read back by another, so a change of
 * format must touch both. Input that doesn't fit gives an empty result instead of a guess, except
 * in defaultBetId().
 */
#include "games/boards/common/chess_rooms.h"

#include <QRegularExpression>

namespace games::boards::rooms {

namespace {
bool validRoom(int room)
{
    return room >= 0 && room < kRooms;
}
} // namespace

QString placePath(const QString& gameKey, int room, int tableId)
{
    return QStringLiteral("Lobby.") + gameKey + u'.' + QString::number(room) + u'.' + QString::number(tableId);
}

// For the key "chess", "Lobby.chess.1.37" gives room 1 and table 37. A key with a dot in it would
// split into more than four parts and not be accepted.
std::optional<PlaceOfPath> parsePlacePath(const QString& gameKey, const QString& path)
{
    const QStringList parts = path.split(u'.');
    if (parts.size() != 4 || parts[0] != u"Lobby" || parts[1] != gameKey)
        return std::nullopt;
    bool roomOk = false;
    bool tableOk = false;
    const int room = parts[2].toInt(&roomOk);
    const int tableId = parts[3].toInt(&tableOk);
    if (!roomOk || !tableOk || !validRoom(room) || tableId < 0)
        return std::nullopt;
    return PlaceOfPath{room, tableId};
}

QString itemName(int tableId, bool locked)
{
    return QString::number(tableId) + (locked ? QStringLiteral("True") : QStringLiteral("False"));
}

// The first run of digits counts: "12True" gives 12. A number too large for an int gives nothing.
std::optional<int> tableIdOfItem(const QString& name)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    const QRegularExpressionMatch match = digits.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int id = match.captured().toInt(&ok);
    return ok ? std::optional<int>(id) : std::nullopt;
}

bool itemIsLocked(const QString& name)
{
    return name.contains(QStringLiteral("True"));
}

// Bet ids run on from room to room. With four bets per room, option 1 of room 2 would be 9, and
// roomOfBet() gets back to 2 by dividing 9 by 4.
std::optional<int> betIdOf(int room, int option)
{
    if (!validRoom(room) || option < 0 || option >= kBetsPerRoom)
        return std::nullopt;
    return room * kBetsPerRoom + option;
}

std::optional<int> roomOfBet(int betId)
{
    if (betId < 0 || betId >= kBetIds)
        return std::nullopt;
    return betId / kBetsPerRoom;
}

// The second option of the room; an invalid room gets that of room 0.
int defaultBetId(int room)
{
    return validRoom(room) ? room * kBetsPerRoom + 1 : 1;
}

QStringList betLabels(int room)
{
    // The first label of room 0 is "1", not "100".
    switch (room) {
    case 0:
        return {QStringLiteral("1"), QStringLiteral("200"), QStringLiteral("500"), QStringLiteral("1000")};
    case 1:
        return {QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("3000"), QStringLiteral("5000")};
    case 2:
        return {QStringLiteral("10K"), QStringLiteral("20K"), QStringLiteral("50K"), QStringLiteral("100K")};
    default:
        return {};
    }
}

} // namespace games::boards::rooms
