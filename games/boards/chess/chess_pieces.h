#pragma once

// How the chess board shows the rules' pieces: each kind's word in a piece's object name, its
// glyph on the board, and the name itself.
#include "games/boards/chess/rules/chess_rules.h"

#include <QString>

namespace games::boards::chess {

// "king", "hau", "xe", "tuong", "ma", "tot"; empty for no kind.
QString kindWord(rules::Kind kind);
// The piece's figure, drawn in its side's ink.
QString kindGlyph(rules::Kind kind);
// Origin code, kind and colour words, ".", origin code, and ".phongto" when the face is not
// the origin's kind: "50haured.50.phongto".
QString pieceName(const rules::Piece& piece);

} // namespace games::boards::chess
