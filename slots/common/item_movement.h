#pragma once

#include "engine/component.h"

#include <QPointF>

namespace slotgames {

// Moves its object at a constant velocity while `isMoving` is set, adding up how far it went
// vertically.
class ItemMovement : public engine::Cloneable<ItemMovement> {
public:
    QPointF direction() const { return m_direction; }
    void setDirection(QPointF direction) { m_direction = direction; }
    QPointF speed() const { return m_speed; }
    void setSpeed(QPointF speed) { m_speed = speed; }
    bool isMoving() const { return m_isMoving; }
    void setIsMoving(bool moving) { m_isMoving = moving; }
    double movedDistance() const { return m_movedDistance; }
    void setMovedDistance(double distance) { m_movedDistance = distance; }

protected:
    void update(double dt) override;

private:
    QPointF m_direction{0, -1};
    QPointF m_speed{0, 100};
    bool m_isMoving = false;
    double m_movedDistance = 0;
};

} // namespace slotgames
