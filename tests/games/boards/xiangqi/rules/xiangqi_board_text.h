#pragma once

// Hand-set xiangqi positions for the tests: "K4 k84 N1" puts the red general on square 4, the
// black one on 84 and a red horse on 1 (letters as in FEN, upper case red); a "?" in front
// hides the piece (face-down variant), "?R0" a hidden red piece moving as a chariot.
#include "games/boards/xiangqi/rules/xiangqi_rules.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace games::boards::xiangqi::rules::testing {

inline Kind kindOfTestLetter(char letter)
{
    switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'k': return Kind::General;
    case 'a': return Kind::Advisor;
    case 'b': return Kind::Elephant;
    case 'n': return Kind::Horse;
    case 'r': return Kind::Chariot;
    case 'c': return Kind::Cannon;
    case 'p': return Kind::Soldier;
    default: throw std::invalid_argument("no such piece letter");
    }
}

inline Position board(const std::string& pieces, Side toMove = Side::Red, Variant variant = Variant::Plain)
{
    Position p(variant);
    p.setToMove(toMove);
    std::istringstream in(pieces);
    std::string token;
    while (in >> token) {
        const bool hidden = token[0] == '?';
        const std::string rest = hidden ? token.substr(1) : token;
        const Side side = std::isupper(static_cast<unsigned char>(rest[0])) ? Side::Red : Side::Black;
        const Kind kind = kindOfTestLetter(rest[0]);
        p.put(std::stoi(rest.substr(1)), {kind, side, hidden, std::int8_t(codeOf(kind, side))});
    }
    return p;
}

// The target squares of a piece's legal moves, in order.
inline std::vector<int> targets(const Position& p, int square)
{
    std::vector<int> out;
    for (const Move& m : p.legalMovesFrom(square))
        out.push_back(m.to);
    std::sort(out.begin(), out.end());
    return out;
}

// Every legal move of the side to move as "from-to", in order.
inline std::vector<std::string> legalTexts(const Position& p)
{
    MoveList moves;
    p.legalMoves(moves);
    std::vector<std::string> out;
    for (const Move& m : moves)
        out.push_back(std::to_string(m.from) + "-" + std::to_string(m.to));
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace games::boards::xiangqi::rules::testing
