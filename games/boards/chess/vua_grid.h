#pragma once

#include "engine/graphic.h"

namespace games::boards::chess {

// The 64 squares, light and dark, `square` apart around the node's centre.
class VuaGrid : public engine::Graphic {
public:
    explicit VuaGrid(double square) : m_square(square) { setRaycastTarget(false); }
    void paint(QPainter& painter, const engine::PaintContext& context) override;

private:
    double m_square;
};

} // namespace games::boards::chess
