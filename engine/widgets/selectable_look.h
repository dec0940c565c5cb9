#pragma once

#include "engine/graphic.h"
#include "engine/object.h"

#include <QColor>

namespace engine {

class CloneMap;
class Node;

// The colour a pressable widget shows for its state. It multiplies the target graphic's colour
// (by default the Image on the widget's own node, else the node's tint) while pressed or
// disabled and puts the resting colour back on return to normal.
class SelectableLook {
public:
    enum class State { Normal, Pressed, Disabled };

    Graphic* target() const { return m_target.get(); }
    void setTarget(Graphic* graphic) { m_target = graphic; }
    QColor pressedColor() const { return m_pressed; }
    void setPressedColor(const QColor& c) { m_pressed = c; }
    QColor disabledColor() const { return m_disabled; }
    void setDisabledColor(const QColor& c) { m_disabled = c; }
    State state() const { return m_state; }

    void apply(Node* owner, State state);
    void remap(const CloneMap& map);

private:
    void restore();

    Weak<Graphic> m_target;
    QColor m_pressed{200, 200, 200};
    QColor m_disabled{140, 140, 140, 190};
    State m_state = State::Normal;
    // Where the multiplied colour currently sits, and what it was before.
    Weak<Graphic> m_appliedGraphic;
    Weak<Node> m_appliedNode;
    QColor m_rest;
};

} // namespace engine
