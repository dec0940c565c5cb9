// Positions as text: the usual xiangqi FEN, for tests and the bench.
#include "games/boards/xiangqi/rules/xiangqi_rules.h"

#include <cctype>

namespace games::boards::xiangqi::rules {
namespace {

// Case is ignored here because it carries the side, which fromFen reads itself. Elephants and
// horses have two accepted letters each, but letterOf writes only b and n, so a text using e or h
// comes back spelled differently.
Kind kindOfLetter(char letter)
{
    switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'k': return Kind::General;
    case 'a': return Kind::Advisor;
    case 'b': case 'e': return Kind::Elephant;
    case 'n': case 'h': return Kind::Horse;
    case 'r': return Kind::Chariot;
    case 'c': return Kind::Cannon;
    case 'p': return Kind::Soldier;
    default: return Kind::None;
    }
}

char letterOf(const Piece& p)
{
    char letter = '?';
    switch (p.kind) {
    case Kind::None: return '.';
    case Kind::General: letter = 'k'; break;
    case Kind::Advisor: letter = 'a'; break;
    case Kind::Elephant: letter = 'b'; break;
    case Kind::Horse: letter = 'n'; break;
    case Kind::Chariot: letter = 'r'; break;
    case Kind::Cannon: letter = 'c'; break;
    case Kind::Soldier: letter = 'p'; break;
    }
    return p.side == Side::Red ? char(std::toupper(static_cast<unsigned char>(letter))) : letter;
}

// How many pieces of a kind a side has, so the n-th one gets the n-th origin code.
int copiesOf(Kind kind)
{
    switch (kind) {
    case Kind::General: return 1;
    case Kind::Soldier: return 5;
    case Kind::None: return 0;
    default: return 2;
    }
}

} // namespace

// Reads from the top row down to row 0, each rank from column 0. The pieces end at the first
// space, and the side letter follows: b for black, w or r for red. Without one the side stays as
// the constructor set it, and text after that letter is ignored.
std::optional<Position> Position::fromFen(std::string_view fen, Variant variant)
{
    Position p(variant);
    int row = kRows - 1;
    int column = 0;
    std::size_t i = 0;
    int counts[2][8] = {};
    for (; i < fen.size() && fen[i] != ' '; ++i) {
        const char ch = fen[i];
        if (ch == '/') {
            if (column != kColumns || row == 0)
                return std::nullopt;
            --row;
            column = 0;
        } else if (ch >= '1' && ch <= '9') {
            // The column may reach 9 but not pass it, so an empty rank is a single 9.
            column += ch - '0';
            if (column > kColumns)
                return std::nullopt;
        } else {
            const Kind kind = kindOfLetter(ch);
            if (kind == Kind::None || column >= kColumns)
                return std::nullopt;
            const Side side = std::isupper(static_cast<unsigned char>(ch)) ? Side::Red : Side::Black;
            int& n = counts[int(side)][int(kind)];
            const int code = codeOf(kind, side);
            // The third red soldier read has n = 2 and gets 57 + 2 = 59, the third black one -59.
            // Copies beyond the starting number get 0, which squareOfOrigin never finds.
            const int origin = n < copiesOf(kind) ? code + (code > 0 ? n : -n) : 0;
            ++n;
            p.put(squareAt(row, column), {kind, side, false, std::int8_t(origin)});
            ++column;
        }
    }
    // All ten ranks must be present and the last one full.
    if (row != 0 || column != kColumns)
        return std::nullopt;
    while (i < fen.size() && fen[i] == ' ')
        ++i;
    if (i < fen.size()) {
        if (fen[i] == 'b')
            p.toMove_ = Side::Black;
        else if (fen[i] != 'w' && fen[i] != 'r')
            return std::nullopt;
    }
    return p;
}

// Writes the order fromFen reads. Runs of empty points are flushed before a piece and at the
// rank's end, so soldiers on every second column give P1P1P1P1P. Hidden flags and origin codes are
// not written, so a hidden piece is read back face up as its kind.
std::string Position::fen() const
{
    std::string out;
    for (int row = kRows - 1; row >= 0; --row) {
        int empty = 0;
        for (int column = 0; column < kColumns; ++column) {
            const Piece& p = at(squareAt(row, column));
            if (p.empty()) {
                ++empty;
                continue;
            }
            if (empty > 0)
                out += char('0' + empty);
            empty = 0;
            out += letterOf(p);
        }
        if (empty > 0)
            out += char('0' + empty);
        if (row > 0)
            out += '/';
    }
    out += toMove_ == Side::Red ? " w" : " b";
    return out;
}

} // namespace games::boards::xiangqi::rules
