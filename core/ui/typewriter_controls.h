#pragma once

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Button;
class Node;
class Text;
}

namespace ui {

class TypeOutScript;

// An on-screen test panel for a typewriter, in the top-left corner of its node: a button
// "Stop" / "Play" that flips typing, a button "Reset", a label "Time" and a slider from 0.1
// to 10 for the whole text's typing time. Its target is the typewriter of its node, or else
// the most recently created one.
class GUIScript : public engine::Component {
public:
    TypeOutScript* target() const;
    void setTarget(TypeOutScript* typewriter) { m_target = typewriter; }

protected:
    void awake() override;
    void update(double dt) override;

private:
    engine::Node* place(const QString& name, double x, double y, double w, double h);

    engine::Weak<TypeOutScript> m_target;
    engine::Weak<engine::Button> m_playButton;
};

} // namespace ui
