#include "tools/demo_server/xiangqi/xiangqi_match.h"

#include "games/boards/xiangqi/rules/xiangqi_bot.h"

#include <algorithm>

namespace demo::xiangqi {

namespace {

int worth(rules::Kind kind)
{
    switch (kind) {
    case rules::Kind::Chariot:
        return 9;
    case rules::Kind::Cannon:
    case rules::Kind::Horse:
        return 4;
    case rules::Kind::Advisor:
    case rules::Kind::Elephant:
        return 2;
    case rules::Kind::Soldier:
        return 1;
    case rules::Kind::General:
    case rules::Kind::None:
        break;
    }
    return 0;
}

} // namespace

XiangqiMatch::XiangqiMatch(int matchSeconds) : m_position(rules::Position::start())
{
    m_remaining.fill(std::max(0, matchSeconds));
}

bool XiangqiMatch::play(rules::Move move)
{
    if (move.from >= rules::kSquares || move.to >= rules::kSquares || !m_position.isLegal(move))
        return false;
    const rules::Piece taken = m_position.at(move.to);
    if (!taken.empty())
        m_taken.push_back(taken.origin);
    m_position.play(move);
    m_lastFrom = move.from;
    m_lastTo = move.to;
    return true;
}

std::optional<XiangqiMatch::Move> XiangqiMatch::readMove(WireReader& in) const
{
    const int from = in.byte();
    const int to = in.byte();
    if (from < 0 || to < 0)
        return std::nullopt;
    return Move{std::uint8_t(from), std::uint8_t(to)};
}

std::optional<std::optional<XiangqiMatch::Side>> XiangqiMatch::result() const
{
    if (outcome() == rules::Outcome::Playing)
        return std::nullopt;
    return std::optional<Side>(rules::opposite(toMove()));
}

std::optional<XiangqiMatch::Move> XiangqiMatch::botMove(std::uint64_t seed) const
{
    return rules::botMove(m_position, seed);
}

int XiangqiMatch::checkedGeneral() const
{
    const rules::Side side = m_position.toMove();
    return m_position.inCheck(side) ? m_position.generalSquare(side) : -1;
}

int XiangqiMatch::material(rules::Side side) const
{
    int total = 0;
    for (int square = 0; square < rules::kSquares; ++square) {
        const rules::Piece& piece = m_position.at(square);
        if (!piece.empty() && piece.side == side)
            total += worth(piece.kind);
    }
    return total;
}

void XiangqiMatch::spend(rules::Side side, int seconds)
{
    int& left = m_remaining[std::size_t(side)];
    left = std::max(0, left - std::max(0, seconds));
}

Fields XiangqiMatch::boardBlock() const
{
    Fields pieces;
    int count = 0;
    for (int square = 0; square < rules::kSquares; ++square) {
        const rules::Piece& piece = m_position.at(square);
        if (piece.empty())
            continue;
        pieces.byte(piece.origin).byte(piece.origin).byte(square).byte(1);
        ++count;
    }
    for (int origin : m_taken) {
        pieces.byte(origin).byte(origin).byte(-1).byte(1);
        ++count;
    }
    Fields f;
    f.byte(count).append(pieces);
    return f.byte(0).byte(0).byte(m_lastFrom).byte(m_lastTo);
}

} // namespace demo::xiangqi
