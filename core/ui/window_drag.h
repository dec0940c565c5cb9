#pragma once

#include "engine/component.h"
#include "engine/input.h"
#include "engine/object.h"

#include <QPointF>
#include <QSizeF>

#include <functional>

namespace engine {
class Node;
}

namespace ui {

// The one lock of the window drags: set while any window is being moved, so that only one
// moves at a time. It is held by a drag; a drag destroyed while holding it lets it go.
class DragLock {
public:
    static bool isDragging();
    // False when another drag holds it.
    static bool take(const engine::Object* holder);
    static void release(const engine::Object* holder);
    static bool heldBy(const engine::Object* holder);
};

// The follower that carries a window while the finger moves it: shown at the press, it goes
// where the pointer is, once a frame, and is held on the screen, one follower width inside an
// edge it was pushed past.
class DragFollower : public engine::Component {
public:
    bool canDrag() const { return m_canDrag; }
    void setCanDrag(bool on) { m_canDrag = on; }
    void setPointer(QPointF world) { m_pointer = world; }

    // Where a pointer at `p` puts a follower of width `w` on a screen of `screen`.
    static QPointF held(QPointF p, double w, QSizeF screen);

protected:
    void update(double dt) override;

private:
    bool m_canDrag = false;
    QPointF m_pointer;
};

// The drag on a window: a press takes the lock and puts the window under its follower, the
// release puts it back under the follower's parent, at `restingIndex` among its siblings (the
// last place when there are fewer). Hidden or destroyed mid-drag, it ends the drag just the
// same, so the other windows stay movable.
class WindowDrag : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler,
                   public engine::BeginDragHandler,
                   public engine::DragHandler,
                   public engine::EndDragHandler {
public:
    static constexpr int kRestingIndex = 17;

    // `accepts`, when given, tells whether a press on that node may start a move (and its
    // release end it).
    explicit WindowDrag(engine::Node* follower, std::function<bool(const engine::Node* pressed)> accepts = {},
                        int restingIndex = kRestingIndex);

    bool dragging() const { return m_dragging; }

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void onBeginDrag(const engine::PointerEvent& event) override { follow(event); }
    void onDrag(const engine::PointerEvent& event) override { follow(event); }
    void onEndDrag(const engine::PointerEvent& event) override { follow(event); }

protected:
    void onDisable() override { endDrag(true); }
    // Being destroyed, it stays where it is: the lock and the follower are let go.
    void onDestroy() override { endDrag(false); }

private:
    bool accepted(QPointF pressAt) const;
    void follow(const engine::PointerEvent& event);
    void endDrag(bool putBack);

    engine::Weak<engine::Node> m_follower;
    std::function<bool(const engine::Node*)> m_accepts;
    int m_restingIndex;
    bool m_dragging = false;
    int m_pointerId = -1;
};

} // namespace ui
