// Chess positions as FEN text, for tests and the bench.
#include "games/boards/chess/rules/chess_rules.h"

#include <cctype>

namespace games::boards::chess::rules {
namespace {

Kind kindOfLetter(char letter)
{
    switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'k': return Kind::King;
    case 'q': return Kind::Queen;
    case 'r': return Kind::Rook;
    case 'b': return Kind::Bishop;
    case 'n': return Kind::Knight;
    case 'p': return Kind::Pawn;
    default: return Kind::None;
    }
}

char letterOf(const Piece& p)
{
    // Indexed by the kind's numeric value, so the letters must stay in the order of the Kind enum.
    static constexpr char kLetters[] = {'.', 'k', 'q', 'r', 'b', 'n', 'p'};
    const char letter = kLetters[int(p.kind)];
    return p.side == Side::Red ? char(std::toupper(static_cast<unsigned char>(letter))) : letter;
}

// How many origin codes a kind has per side; fromFen stops numbering beyond this.
int copiesOf(Kind kind)
{
    switch (kind) {
    case Kind::King: case Kind::Queen: return 1;
    case Kind::Pawn: return 8;
    case Kind::None: return 0;
    default: return 2;
    }
}

// Cuts the next space-separated field off the front of `text`. At the end of the text it returns
// an empty field, which the callers below take as "not given" and not as an error.
std::string_view nextField(std::string_view& text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    const std::size_t end = text.find(' ');
    const std::string_view field = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    return field;
}

} // namespace

// Reads four fields: board, side to move, castling and en passant. The order matters, because the
// castling and en passant setters check their input against the pieces and the side already set.
// Text after the fourth field, such as move counters, is ignored.
std::optional<Position> Position::fromFen(std::string_view fen)
{
    Position p;
    const std::string_view board = nextField(fen);
    // FEN lists the top row first, so rows run from 7 down to 0 while columns run upwards.
    int row = kSize - 1;
    int column = 0;
    int counts[2][7] = {};
    for (const char ch : board) {
        if (ch == '/') {
            // A row must fill exactly eight columns before its slash, and no slash may follow row
            // 0.
            if (column != kSize || row == 0)
                return std::nullopt;
            --row;
            column = 0;
        } else if (ch >= '1' && ch <= '8') {
            column += ch - '0';
            if (column > kSize)
                return std::nullopt;
        } else {
            const Kind kind = kindOfLetter(ch);
            if (kind == Kind::None || column >= kSize)
                return std::nullopt;
            const Side side = std::isupper(static_cast<unsigned char>(ch)) ? Side::Red : Side::Black;
            int& n = counts[int(side)][int(kind)];
            const int code = codeOf(kind, side);
            // Copies are numbered in reading order, away from zero: the second black knight gets
            // -40 - 1 = -41. A copy beyond the usual set, such as a third rook, gets origin 0,
            // which means no identity.
            const int origin = n < copiesOf(kind) ? code + (code > 0 ? n : -n) : 0;
            ++n;
            p.put(squareAt(row, column), {kind, side, std::int8_t(origin)});
            ++column;
        }
    }
    // Catches a board with too few rows or an unfinished last row.
    if (row != 0 || column != kSize)
        return std::nullopt;
    const std::string_view side = nextField(fen);
    if (side == "b")
        p.toMove_ = Side::Black;
    else if (!side.empty() && side != "w")
        return std::nullopt;
    std::uint8_t rights = 0;
    for (const char ch : nextField(fen)) {
        switch (ch) {
        case 'K': rights |= kRedShort; break;
        case 'Q': rights |= kRedLong; break;
        case 'k': rights |= kBlackShort; break;
        case 'q': rights |= kBlackLong; break;
        case '-': break;
        default: return std::nullopt;
        }
    }
    // A right whose king or rook is not at home is dropped silently; an unknown letter above fails
    // the whole text.
    p.setCastling(rights);
    const std::string_view ep = nextField(fen);
    // A well-formed square is handed on even when no double step could have left it; setEnPassant
    // then keeps -1 and the parse still succeeds.
    if (ep.size() == 2 && ep[0] >= 'a' && ep[0] <= 'h' && ep[1] >= '1' && ep[1] <= '8')
        p.setEnPassant(squareAt(ep[1] - '1', ep[0] - 'a'));
    else if (!ep.empty() && ep != "-")
        return std::nullopt;
    return p;
}

// Writes the four fields that fromFen reads, without move counters. Origin codes are not part of
// the text, so reading it back numbers the pieces afresh.
std::string Position::fen() const
{
    std::string out;
    for (int row = kSize - 1; row >= 0; --row) {
        int empty = 0;
        for (int column = 0; column < kSize; ++column) {
            const Piece& p = at(squareAt(row, column));
            if (p.empty()) {
                ++empty;
                continue;
            }
            // A run of empty squares is written as one digit before the piece that ends it: a lone
            // red pawn in column 4 gives "4P3", the 3 coming from the flush after the loop.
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
    out += toMove_ == Side::Red ? " w " : " b ";
    if (castling_ == 0)
        out += '-';
    if (castling_ & kRedShort)
        out += 'K';
    if (castling_ & kRedLong)
        out += 'Q';
    if (castling_ & kBlackShort)
        out += 'k';
    if (castling_ & kBlackLong)
        out += 'q';
    out += ' ';
    if (enPassant_ < 0) {
        out += '-';
    } else {
        out += char('a' + columnOf(enPassant_));
        out += char('1' + rowOf(enPassant_));
    }
    return out;
}

} // namespace games::boards::chess::rules
