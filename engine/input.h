#pragma once

#include "engine/object.h"

#include <QPointF>
#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace engine {

class Engine;
class Node;
class Component;
class Modal;

struct PointerEvent {
    int pointerId = -1;     // -1 the mouse, 0.. touch points
    QPointF position;       // world, y-up
    QPointF pressPosition;  // where this pointer went down
    QPointF delta;          // since the last event of this pointer
};

struct KeyEvent {
    int key = 0;            // a Qt::Key value
    QString text;           // the characters it types, if any
    int modifiers = 0;      // Qt::KeyboardModifiers
};

// Interfaces a component implements to take pointer events. An event goes to the topmost node
// that is a hit target, then up its parents to the first node with a component taking it.
class PointerDownHandler { public: virtual ~PointerDownHandler() = default; virtual void onPointerDown(const PointerEvent&) = 0; };
class PointerUpHandler { public: virtual ~PointerUpHandler() = default; virtual void onPointerUp(const PointerEvent&) = 0; };
class PointerClickHandler { public: virtual ~PointerClickHandler() = default; virtual void onPointerClick(const PointerEvent&) = 0; };
class BeginDragHandler { public: virtual ~BeginDragHandler() = default; virtual void onBeginDrag(const PointerEvent&) = 0; };
class DragHandler { public: virtual ~DragHandler() = default; virtual void onDrag(const PointerEvent&) = 0; };
class EndDragHandler { public: virtual ~EndDragHandler() = default; virtual void onEndDrag(const PointerEvent&) = 0; };
class ScrollHandler { public: virtual ~ScrollHandler() = default; virtual void onScroll(const PointerEvent&, QPointF delta) = 0; };
// Components that the pointer can hit (pictures, texts set to take the pointer).
class HitTarget { public: virtual ~HitTarget() = default; virtual bool isHitTarget() const = 0; };
// The focused component (an input field) gets keys first; true means it used the key.
class KeyHandler { public: virtual ~KeyHandler() = default; virtual bool onKey(const KeyEvent&) = 0; virtual void onFocusLost() {} };

// Pointer and key input, delivered at once on the main thread. Positions are world points on
// the reference screen (y-up); fromScreen converts a y-down window point on that screen.
// While a modal layer is up (see Modal), every event is routed inside the topmost one only.
class Input {
public:
    static constexpr double kDragThreshold = 10;

    explicit Input(Engine& engine) : m_engine(engine) {}

    static QPointF fromScreen(QPointF yDown);

    void pointerDown(int pointerId, QPointF world);
    void pointerMove(int pointerId, QPointF world);
    void pointerUp(int pointerId, QPointF world);
    void scroll(QPointF world, QPointF delta);
    void key(const KeyEvent& event);

    // Conveniences for scripts and tests.
    void click(QPointF world, int pointerId = -1);
    void drag(QPointF from, QPointF to, int steps = 5, int pointerId = -1);
    bool clickNode(const Node* node); // at the centre of its rect; false if it cannot be hit there
    // Whether the node is active and reachable and no other hit target is drawn over its centre
    // (a loading panel, a window): what a player sees and could press.
    bool uncovered(const Node* node) const;

    // The topmost hit target at the point that input can reach (inside the modal layer, if any).
    Node* hitTest(QPointF world) const;
    bool isPressed(int pointerId) const { return m_pointers.count(pointerId) > 0; }
    // How far a pointer moves before a press becomes a drag (screen density may raise it).
    double dragThreshold() const { return m_dragThreshold; }
    void setDragThreshold(double distance) { m_dragThreshold = distance > 0 ? distance : kDragThreshold; }
    // With multi-touch off, a press while another pointer is down is ignored with all it does
    // until it lifts, so a second finger cannot start a second drag or tap.
    bool multiTouch() const { return m_multiTouch; }
    void setMultiTouch(bool enabled) { m_multiTouch = enabled; }

    void setFocus(Component* keyTarget);
    Component* focus() const { return m_focus.get(); }
    // Keys nobody focused used; a listener returning true stops the rest.
    // Under a modal layer only listeners owned by a node (or a node's component) inside it hear keys.
    void addKeyListener(const Object* owner, std::function<bool(const KeyEvent&)> listener);

    // Modal layers register themselves when they come up; one that is no longer live is dropped.
    void addModal(Modal* layer);
    // The node of the topmost live modal layer, or null when none is up.
    Node* modalRoot() const;
    // Whether input may reach the node: no modal layer is up, or the node is inside the topmost.
    bool reachable(const Node* node) const;

private:
    struct Pointer {
        Weak<Node> pressNode;
        Weak<Node> dragNode;
        QPointF pressPosition;
        QPointF lastPosition;
        bool dragging = false;
    };
    struct KeyListener {
        bool hasOwner;
        Weak<Object> owner;
        std::function<bool(const KeyEvent&)> call;
    };

    Engine& m_engine;
    double m_dragThreshold = kDragThreshold;
    bool m_multiTouch = true;
    std::map<int, Pointer> m_pointers;
    Weak<Component> m_focus;
    std::vector<KeyListener> m_keyListeners;
    mutable std::vector<Weak<Modal>> m_modals;
};

} // namespace engine
