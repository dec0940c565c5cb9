/*
 * Builds a small control panel once in awake, then each frame refreshes the play button's caption
 * from the typewriter. The buttons and the slider look the typewriter up through target() when
 * they fire, so a later change of target needs no reconnecting.
 */
#include "core/ui/typewriter_controls.h"

#include "core/ui/typewriter.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace ui {

// A set target that has been destroyed reads as null and falls through to the next choice. Callers
// check the result for null.
TypeOutScript* GUIScript::target() const
{
    if (TypeOutScript* own = m_target.get())
        return own;
    if (auto* here = node()->getComponent<TypeOutScript>())
        return here;
    return TypeOutScript::instance();
}

// (x, y) from the node's top-left corner, downwards, as the panel is laid out.
engine::Node* GUIScript::place(const QString& name, double x, double y, double w, double h)
{
    engine::Layout item(node(), name);
    // The y axis points up, so a y of 40 becomes -40, which is 40 below the top edge.
    item.anchor(0, 1).pivot(0, 1).pos(x, -y).size(w, h);
    return item;
}

void GUIScript::awake()
{
    const engine::Weak<GUIScript> self(this);
    auto addButton = [&](const QString& name, double y, const QString& caption) {
        engine::Layout b(place(name, 20, y, 100, 25));
        b.rect(QColor(70, 80, 100), 4);
        b.add("Caption").stretch().text(caption, 16);
        return b.component<engine::Button>();
    };
    m_playButton = addButton("Play", 40, "Stop");
    m_playButton->addOnClick([self] {
        if (self && self->target())
            self->target()->setOn(!self->target()->on());
    });
    addButton("Reset", 70, "Reset")->addOnClick([self] {
        if (self && self->target())
            self->target()->setReset(true);
    });
    engine::Layout(place("Time", 20, 100, 100, 25)).text("Time", 16, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    auto* slider = engine::Layout(place("TotalTypeTime", 20, 130, 100, 25)).component<engine::Slider>();
    slider->setRange(0.1, 10);
    // Set before the handler is connected, so filling in the slider cannot write back to the
    // typewriter.
    if (TypeOutScript* t = target())
        slider->setValue(t->totalTypeTime(), false);
    slider->addOnValueChanged([self](double seconds) {
        if (self && self->target())
            self->target()->setTotalTypeTime(seconds);
    });
}

void GUIScript::update(double)
{
    // Read each frame, so typing that changes state without a click still shows; with no target
    // the caption is "Play".
    TypeOutScript* t = target();
    if (engine::Button* b = m_playButton.get())
        b->setCaption(t && t->on() ? QStringLiteral("Stop") : QStringLiteral("Play"));
}

} // namespace ui
