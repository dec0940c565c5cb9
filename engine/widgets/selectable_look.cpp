/*
 * Tints a graphic, or the owner's node when there is none, and remembers the colour it replaced.
 * apply first undoes the tint on a former target, then either restores the resting colour or
 * multiplies it for the new state.
 */
#include "engine/widgets/selectable_look.h"

#include "engine/clone_map.h"
#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/widgets/image.h"

namespace engine {

void SelectableLook::restore()
{
    if (Graphic* g = m_appliedGraphic.get())
        g->setColor(m_rest);
    else if (Node* n = m_appliedNode.get())
        n->setColor(m_rest);
    m_appliedGraphic.reset();
    m_appliedNode.reset();
}

void SelectableLook::apply(Node* owner, State state)
{
    Graphic* graphic = m_target.get();
    if (!graphic && owner)
        graphic = owner->getComponent<Image>();
    Node* tinted = graphic ? nullptr : owner;

    // The target may have changed since the colour was applied: give the old one its colour back.
    const bool sameTarget = graphic ? m_appliedGraphic.get() == graphic : m_appliedNode.get() == tinted;
    if (!sameTarget)
        restore();
    m_state = state;
    if (state == State::Normal) {
        restore();
        return;
    }
    if (!graphic && !tinted)
        return;
    // The resting colour is taken only when no tint is applied. Going from Pressed straight to
    // Disabled thus multiplies the original colour, not the already darkened one.
    if (!m_appliedGraphic && !m_appliedNode) {
        m_rest = graphic ? graphic->color() : tinted->color();
        m_appliedGraphic = graphic;
        m_appliedNode = tinted;
    }
    const QColor shown = Graphic::multiply(m_rest, state == State::Pressed ? m_pressed : m_disabled);
    if (graphic)
        graphic->setColor(shown);
    else
        tinted->setColor(shown);
}

void SelectableLook::remap(const CloneMap& map)
{
    m_target = map.map(m_target);
    m_appliedGraphic = map.map(m_appliedGraphic);
    m_appliedNode = map.map(m_appliedNode);
}

} // namespace engine
