#pragma once

#include "engine/graphic.h"

namespace games::boards::xiangqi {

// The board's lines: nine files and ten ranks, the river across the middle and the two
// palaces' diagonals, drawn in the node's rect around squares `square` apart.
class BoardGrid : public engine::Graphic {
public:
    explicit BoardGrid(double square) : m_square(square) { setRaycastTarget(false); }
    void paint(QPainter& painter, const engine::PaintContext& context) override;

private:
    double m_square;
};

} // namespace games::boards::xiangqi
