/*
 * Turns signed face codes into kinds and kinds into text. pieceName goes from the face through
 * kindOf and kindWord to the object name, while kindLabel stands apart from that path. A kind
 * needs a case in both switches, since one without a case ends in an empty string.
 */
#include "games/boards/xiangqi/xiangqi_pieces.h"

namespace games::boards::xiangqi {

std::optional<Kind> kindOf(int code)
{
    const Kind kind = rules::kindOfCode(code);
    // Kind::None becomes an empty optional, so pieceName tests for a value instead of comparing
    // kinds.
    return kind == Kind::None ? std::nullopt : std::optional<Kind>(kind);
}

QString kindWord(Kind kind)
{
    switch (kind) {
    case Kind::General:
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
    case Kind::None:
        break;
    }
    return {};
}

QString kindLabel(Kind kind)
{
    switch (kind) {
    case Kind::General:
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
    case Kind::None:
        break;
    }
    return {};
}

QString pieceName(int origin, int face, bool faceUp)
{
    const std::optional<Kind> kind = kindOf(face);
    const QString word = kind ? kindWord(*kind) : QString();
    // A face without a kind leaves the word empty, and isRed takes a code of 0 or less as not red:
    // origin 5 with face 0, face down, gives "5black.5".
    return QString::number(origin) + word + (isRed(face) ? QStringLiteral("red") : QStringLiteral("black"))
           + QStringLiteral(".") + QString::number(origin) + (faceUp ? QStringLiteral("open") : QString());
}

} // namespace games::boards::xiangqi
