#include "games/boards/xiangqi/xiangqi_pieces.h"

#include <cstdlib>

namespace games::boards::xiangqi {

std::optional<Kind> kindOf(int code)
{
    switch (std::abs(code)) {
    case 8:
        return Kind::King;
    case 17:
    case 18:
        return Kind::Advisor;
    case 25:
    case 26:
        return Kind::Elephant;
    case 33:
    case 34:
        return Kind::Chariot;
    case 41:
    case 42:
        return Kind::Cannon;
    case 49:
    case 50:
        return Kind::Horse;
    case 57:
    case 58:
    case 59:
    case 60:
    case 61:
        return Kind::Soldier;
    default:
        return std::nullopt;
    }
}

QString kindWord(Kind kind)
{
    switch (kind) {
    case Kind::King:
        return QStringLiteral("king");
    case Kind::Advisor:
        return QStringLiteral("si");
    case Kind::Elephant:
        return QStringLiteral("tuong");
    case Kind::Chariot:
        return QStringLiteral("xe");
    case Kind::Cannon:
        return QStringLiteral("phao");
    case Kind::Horse:
        return QStringLiteral("ma");
    case Kind::Soldier:
        return QStringLiteral("tot");
    }
    return {};
}

QString kindLabel(Kind kind)
{
    switch (kind) {
    case Kind::King:
        return QStringLiteral("Tướng");
    case Kind::Advisor:
        return QStringLiteral("Sĩ");
    case Kind::Elephant:
        return QStringLiteral("Tượng");
    case Kind::Chariot:
        return QStringLiteral("Xe");
    case Kind::Cannon:
        return QStringLiteral("Pháo");
    case Kind::Horse:
        return QStringLiteral("Mã");
    case Kind::Soldier:
        return QStringLiteral("Tốt");
    }
    return {};
}

QString pieceName(int origin, int face, bool faceUp)
{
    const std::optional<Kind> kind = kindOf(face);
    const QString word = kind ? kindWord(*kind) : QString();
    return QString::number(origin) + word + (isRed(face) ? QStringLiteral("red") : QStringLiteral("black"))
           + QStringLiteral(".") + QString::number(origin) + (faceUp ? QStringLiteral("open") : QString());
}

} // namespace games::boards::xiangqi
