#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/input.h"
#include "engine/object.h"

#include <QPointF>

#include <functional>

namespace engine {
class Node;
}

namespace minigames::taixiu {

// The drag of the bowl over the dice in peek mode: the bowl follows the finger, and on the
// first move that takes its centre out of the control area it hides and the dice are
// uncovered (`openBat`), during the drag rather than at the release. Shown or hidden, it goes
// back to its home marker; let go inside the area, it stays where it was let go.
class BowlDragControl : public engine::Component,
                        public engine::BeginDragHandler,
                        public engine::DragHandler,
                        public engine::EndDragHandler {
public:
    BowlDragControl(engine::Node* postion, engine::Node* controlAreaRect, std::function<void()> openBat);

    static BowlDragControl* instance();

    // Raised with false when the bowl leaves the control area.
    engine::Event<bool> exceedControlAreaEvent;

    bool dragging() const { return m_dragging; }

    void onBeginDrag(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;

protected:
    void awake() override;
    void onEnable() override { goHome(); }
    void onDisable() override { goHome(); }
    void onDestroy() override;

private:
    void goHome();

    engine::Weak<engine::Node> m_postion;
    engine::Weak<engine::Node> m_controlAreaRect;
    std::function<void()> m_openBat;
    QPointF m_grabOffset;
    bool m_dragging = false;
};

} // namespace minigames::taixiu
