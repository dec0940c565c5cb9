#pragma once

// The true faces of a face-down match's hidden pieces, dealt once at the start: each side's
// fifteen pieces but the general get the fifteen kinds shuffled among them. Server thread only.
#include "games/boards/xiangqi/rules/xiangqi_rules.h"

#include <cstdint>
#include <map>
#include <vector>

namespace demo::xiangqi {

namespace rules = games::boards::xiangqi::rules;

class HiddenFaces
{
public:
    explicit HiddenFaces(std::uint64_t seed);

    // The face code the piece of `origin` shows when it turns up; 0 for a code it never dealt.
    int faceOf(int origin) const;
    // The reveal pairs of `move` in `before`: the moved piece's first, then the captured one's,
    // each only when that piece is still hidden.
    std::vector<rules::Reveal> revealsOf(const rules::Position& before, rules::Move move) const;

private:
    std::map<int, int> m_faces; // origin code -> face code
};

} // namespace demo::xiangqi
