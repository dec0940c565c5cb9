#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/input.h"

#include <QPointF>
#include <cstdint>

namespace ui {

// A window the player drags with one finger. A finger going down on it reports the window to
// `addTouchingEvent`, lifting that finger to `removeTouchingEvent`; while the manager has given
// it a `touchID` (its place among the windows being dragged), `UpdatePostion` puts it under
// the finger holding it. A second finger on a window already held is ignored.
class Touchable : public engine::Cloneable<Touchable>,
                  public engine::PointerDownHandler,
                  public engine::PointerUpHandler,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::EndDragHandler {
public:
    engine::Event<Touchable*>& addTouchingEvent() { return m_addTouching; }
    engine::Event<Touchable*>& removeTouchingEvent() { return m_removeTouching; }

    std::int32_t touchID() const { return m_touchID; }
    void setTouchID(std::int32_t id) { m_touchID = id; }
    bool isHeld() const { return m_held; }
    int pointerId() const { return m_pointerId; }

    void UpdatePostion();

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void onBeginDrag(const engine::PointerEvent& event) override { follow(event); }
    void onDrag(const engine::PointerEvent& event) override { follow(event); }
    void onEndDrag(const engine::PointerEvent& event) override { follow(event); }

protected:
    void onDisable() override;

private:
    void follow(const engine::PointerEvent& event);
    void release();

    engine::Event<Touchable*> m_addTouching;
    engine::Event<Touchable*> m_removeTouching;
    std::int32_t m_touchID = -1;
    bool m_held = false;
    int m_pointerId = -1;
    QPointF m_pointerPosition;
};

} // namespace ui
