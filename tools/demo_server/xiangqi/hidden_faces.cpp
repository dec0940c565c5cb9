/*
 * Gives each side a shuffled copy of the kinds its own starting pieces have, stored as a map from
 * signed origin code to face code, so no kind is gained or lost. The map is filled once in the
 * constructor, and revealsOf only reads it.
 */
#include "tools/demo_server/xiangqi/hidden_faces.h"

#include <algorithm>
#include <random>

namespace demo::xiangqi {

namespace {

constexpr int kOrigins[] = {17, 18, 25, 26, 33, 34, 41, 42, 49, 50, 57, 58, 59, 60, 61};

} // namespace

HiddenFaces::HiddenFaces(std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    // Both sides draw from one generator, Red first, so swapping them changes the deal a seed
    // gives.
    for (const rules::Side side : {rules::Side::Red, rules::Side::Black}) {
        std::vector<rules::Kind> kinds;
        for (int origin : kOrigins)
            kinds.push_back(rules::kindOfCode(origin));
        std::shuffle(kinds.begin(), kinds.end(), random);
        // Black's codes are Red's negated: origin 17 is key 17 for Red and -17 for Black.
        const int sign = side == rules::Side::Red ? 1 : -1;
        for (std::size_t i = 0; i < kinds.size(); ++i)
            m_faces[sign * kOrigins[i]] = rules::codeOf(kinds[i], side);
    }
}

int HiddenFaces::faceOf(int origin) const
{
    const auto it = m_faces.find(origin);
    return it == m_faces.end() ? 0 : it->second;
}

std::vector<rules::Reveal> HiddenFaces::revealsOf(const rules::Position& before, rules::Move move) const
{
    std::vector<rules::Reveal> pairs;
    if (move.from >= rules::kSquares || move.to >= rules::kSquares)
        return pairs;
    for (const int square : {int(move.from), int(move.to)}) {
        const rules::Piece& piece = before.at(square);
        if (!piece.empty() && piece.hidden)
            if (const int face = faceOf(piece.origin))
                pairs.push_back({piece.origin, face});
    }
    return pairs;
}

} // namespace demo::xiangqi
