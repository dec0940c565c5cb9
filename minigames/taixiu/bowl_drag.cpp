/*
 * Moves the bowl with the finger and uncovers the dice once the bowl's position leaves the control
 * area. Each show and hide runs `goHome`, which also clears the dragging flag, so the next drag
 * starts from the home marker.
 */
#include "minigames/taixiu/bowl_drag.h"

#include "engine/node.h"

namespace minigames::taixiu {

namespace {
engine::Weak<BowlDragControl>& current()
{
    static engine::Weak<BowlDragControl> bowl;
    return bowl;
}
} // namespace

BowlDragControl::BowlDragControl(engine::Node* postion, engine::Node* controlAreaRect, std::function<void()> openBat)
    : m_postion(postion), m_controlAreaRect(controlAreaRect), m_openBat(std::move(openBat))
{
}

BowlDragControl* BowlDragControl::instance()
{
    return current().get();
}

void BowlDragControl::awake()
{
    current() = engine::Weak<BowlDragControl>(this);
}

void BowlDragControl::onDestroy()
{
    // Cleared only by the bowl that is registered, so an old one going away doesn't wipe out a
    // newer one.
    if (current().get() == this)
        current() = {};
}

void BowlDragControl::goHome()
{
    m_dragging = false;
    if (const engine::Node* home = m_postion.get())
        node()->setWorldPosition(home->worldPosition());
}

void BowlDragControl::onBeginDrag(const engine::PointerEvent& event)
{
    m_dragging = true;
    // Held where the finger went down, not where the drag was first told.
    m_grabOffset = event.pressPosition - node()->worldPosition();
}

void BowlDragControl::onDrag(const engine::PointerEvent& event)
{
    // Hiding has cleared the flag, so further moves of the same drag are ignored and the dice are
    // opened once.
    if (!m_dragging)
        return;
    node()->setWorldPosition(event.position - m_grabOffset);
    const engine::Node* area = m_controlAreaRect.get();
    // Without an area the bowl just follows the finger and nothing is opened.
    if (!area || area->containsWorldPoint(node()->worldPosition()))
        return;
    // Hiding brings it home and ends the drag.
    node()->setActive(false);
    if (m_openBat)
        m_openBat();
    exceedControlAreaEvent.raise(false);
}

void BowlDragControl::onEndDrag(const engine::PointerEvent&)
{
    m_dragging = false;
}

} // namespace minigames::taixiu
