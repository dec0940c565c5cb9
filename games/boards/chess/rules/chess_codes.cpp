// The wire's piece codes and the promotion codes of "PLAY".
#include "games/boards/chess/rules/chess_rules.h"

#include <cstdlib>

namespace games::boards::chess::rules {

// The sign is dropped, so both colours share one table. A kind's copies count up from its first
// code: 25 is the second rook and 55 the eighth pawn, while 0 or 26 is no kind.
Kind kindOfCode(int code)
{
    switch (std::abs(code)) {
    case 8: return Kind::King;
    case 16: return Kind::Queen;
    case 24: case 25: return Kind::Rook;
    case 32: case 33: return Kind::Bishop;
    case 40: case 41: return Kind::Knight;
    case 48: case 49: case 50: case 51: case 52: case 53: case 54: case 55: return Kind::Pawn;
    default: return Kind::None;
    }
}

// Zero counts as red, so a caller must rule out "no kind" separately.
Side sideOfCode(int code) { return code < 0 ? Side::Black : Side::Red; }

// Gives the code of the kind's first copy, -48 for a black pawn; fromFen counts on from it for the
// others.
int codeOf(Kind kind, Side side)
{
    int code = 0;
    switch (kind) {
    case Kind::None: return 0;
    case Kind::King: code = 8; break;
    case Kind::Queen: code = 16; break;
    case Kind::Rook: code = 24; break;
    case Kind::Bishop: code = 32; break;
    case Kind::Knight: code = 40; break;
    case Kind::Pawn: code = 48; break;
    }
    return side == Side::Red ? code : -code;
}

// The code carries no sign, so it is the same for both colours; 0 means no promotion.
int promotionCode(Kind kind)
{
    switch (kind) {
    case Kind::Queen: return 16;
    case Kind::Rook: return 24;
    case Kind::Bishop: return 32;
    case Kind::Knight: return 40;
    default: return 0;
    }
}

// Matches exact values, unlike kindOfCode: 25 or -16 gives no kind.
Kind promotionKind(int code)
{
    switch (code) {
    case 16: return Kind::Queen;
    case 24: return Kind::Rook;
    case 32: return Kind::Bishop;
    case 40: return Kind::Knight;
    default: return Kind::None;
    }
}

} // namespace games::boards::chess::rules
