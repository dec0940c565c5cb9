/*
 * Turns a rules piece into what the board shows: an object name and a glyph. pieceName takes the
 * word from the piece's present kind but the number from its origin code, so a promoted pawn keeps
 * its number under a new word. Nothing here holds state, and both kind lookups return an empty
 * string for no kind.
 */
#include "games/boards/chess/chess_pieces.h"

namespace games::boards::chess {

using rules::Kind;

QString kindWord(Kind kind)
{
    switch (kind) {
    case Kind::King:
        return QStringLiteral("king");
    case Kind::Queen:
        return QStringLiteral("hau");
    case Kind::Rook:
        return QStringLiteral("xe");
    case Kind::Bishop:
        return QStringLiteral("tuong");
    case Kind::Knight:
        return QStringLiteral("ma");
    case Kind::Pawn:
        return QStringLiteral("tot");
    case Kind::None:
        break;
    }
    return {};
}

QString kindGlyph(Kind kind)
{
    // The filled figures: the disc under them gives the side its colour.
    switch (kind) {
    case Kind::King:
        return QStringLiteral("\u265A");
    case Kind::Queen:
        return QStringLiteral("\u265B");
    case Kind::Rook:
        return QStringLiteral("\u265C");
    case Kind::Bishop:
        return QStringLiteral("\u265D");
    case Kind::Knight:
        return QStringLiteral("\u265E");
    case Kind::Pawn:
        return QStringLiteral("\u265F");
    case Kind::None:
        break;
    }
    return {};
}

QString pieceName(const rules::Piece& piece)
{
    const QString origin = QString::number(piece.origin);
    const QString colour = piece.side == rules::Side::Red ? QStringLiteral("red") : QStringLiteral("black");
    // The origin's sign stays in the name, so black's first pawn is "-48totblack.-48".
    QString name = origin + kindWord(piece.kind) + colour + QStringLiteral(".") + origin;
    // Origin 0 maps to no kind, so a piece with that origin gets the suffix too, whatever its
    // face.
    if (rules::kindOfCode(piece.origin) != piece.kind)
        name += QStringLiteral(".phongto");
    return name;
}

} // namespace games::boards::chess
