/*
 * Shifts its node by speed times direction times frame time while it is moving.
 */
#include "slots/common/item_movement.h"

#include "engine/node.h"

#include <cmath>

namespace slotgames {

void ItemMovement::update(double dt)
{
    if (!m_isMoving)
        return;
    const QPointF step(m_speed.x() * m_direction.x() * dt, m_speed.y() * m_direction.y() * dt);
    node()->setPosition(node()->position() + step);
    // The absolute value makes downward steps add up too: a step of -50 adds 50.
    m_movedDistance += std::abs(step.y());
}

} // namespace slotgames
