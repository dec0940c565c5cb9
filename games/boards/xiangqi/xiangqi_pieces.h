#pragma once

// The xiangqi piece codes as the server sends them: a signed byte, red positive and black
// negative; the kind is the code's tens (king 8, advisors 17-18, elephants 25-26, chariots
// 33-34, cannons 41-42, horses 49-50, soldiers 57-61).
#include <QString>
#include <optional>

namespace games::boards::xiangqi {

enum class Kind { King, Advisor, Elephant, Chariot, Cannon, Horse, Soldier };

// The kind of a face code; none for a code no piece has.
std::optional<Kind> kindOf(int code);
inline bool isRed(int code) { return code > 0; }
// The kind's word in a piece's name ("xe", "ma", ...) and its label on the board.
QString kindWord(Kind kind);
QString kindLabel(Kind kind);
// The piece's object name: origin, face kind and colour, ".", origin, "open" when face up:
// "33xered.33open".
QString pieceName(int origin, int face, bool faceUp);

inline constexpr int kColumns = 9;
inline constexpr int kRows = 10;
inline constexpr int kSquares = kColumns * kRows;
inline bool onBoard(int square) { return square >= 0 && square < kSquares; }

} // namespace games::boards::xiangqi
