#pragma once

// How the board shows the rules' pieces: each kind's word in a piece's object name and its
// label on the board, and the name itself.
#include "games/boards/xiangqi/rules/xiangqi_rules.h"

#include <QString>
#include <optional>

namespace games::boards::xiangqi {

using Kind = rules::Kind;
using rules::kColumns;
using rules::kRows;
using rules::kSquares;

// The kind of a face code; none for a code no piece has.
std::optional<Kind> kindOf(int code);
inline bool isRed(int code) { return code > 0; }
inline bool onBoard(int square) { return square >= 0 && square < kSquares; }
// "xe", "ma", "phao", "tuong", "si", "king", "tot".
QString kindWord(Kind kind);
QString kindLabel(Kind kind);
// The piece's object name: origin, face kind and colour, ".", origin, "open" when face up:
// "33xered.33open".
QString pieceName(int origin, int face, bool faceUp);

} // namespace games::boards::xiangqi
