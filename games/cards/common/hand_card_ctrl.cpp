/*
 * Runs one card's touch as a small state machine whose flags decide which later events count. An
 * accepted press sets m_pressed and m_clickArmed; a drag start then swaps the armed click for
 * m_dragged and tells the host. While the card moves, hoverAt tracks the card under the pointer in
 * m_hover and drives that card's enter and exit. endProcess clears the flags and hands the
 * finished drag to the host, which decides between a swap and putting the card back.
 */
#include "games/cards/common/hand_card_ctrl.h"

#include "games/cards/common/card_node.h"
#include "games/cards/common/prepared_cards.h"
#include "core/net/log_hook.h"
#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/node.h"

namespace games::cards {

namespace {

void logEvent(const char* text)
{
    if (Utils::LogOn())
        Utils::Log(QString::fromLatin1(text), QStringLiteral("white"));
}

} // namespace

void HandCardCtrl::setDragLayer(engine::Node* layer)
{
    m_dragLayer = layer;
}

void HandCardCtrl::setRaised(bool raised)
{
    m_raised = raised;
    // Jumps there at once; a caller that wants a slide must restore the position itself.
    if (engine::Node* card = node())
        card->setPosition(card->position().x(), raised ? kRaisedHeight : 0);
}

void HandCardCtrl::onPointerDown(const engine::PointerEvent&)
{
    // Cleared before the checks, so a refused press leaves no armed click from an earlier one.
    m_clickArmed = false;
    if (!m_host || !m_host->acceptsTouch())
        return;
    m_pressed = true;
    m_clickArmed = true;
    m_host->addCardPrepare(0, PreparedCard::of(node(), m_raised));
}

void HandCardCtrl::onPointerClick(const engine::PointerEvent&)
{
    // Read and cleared together: one press gives at most one tap, even if the tap below is
    // refused.
    const bool armed = m_clickArmed;
    m_clickArmed = false;
    if (!armed || !m_host || m_host->isDragging() || m_dragged)
        return;
    logEvent("[CLICKED]");
    m_host->tap(*this);
    showBorder(false);
}

void HandCardCtrl::onBeginDrag(const engine::PointerEvent& event)
{
    // A press refused (another card was being dragged) starts no drag either.
    if (!m_host || !m_pressed || m_host->isDragging())
        return;
    engine::Node* card = node();
    engine::Node* layer = m_dragLayer.get();
    // With no grandparent either, the card stays under its own parent.
    if (!layer && card->parent())
        layer = card->parent()->parent();
    m_host->setDragging(true);
    m_dragged = true;
    m_clickArmed = false;
    logEvent("[BEGIN DRAG]");
    if (layer)
        card->setParent(layer, true);
    card->setAsLastSibling();
    // Measured after the change of parent, from where the card stands now. A pointer at (300, 120)
    // on a card at (280, 100) gives (20, 20); moving it to (400, 200) puts the card at (380, 180).
    m_grab = event.position - card->worldPosition();
    // The dragged card lies under the pointer, so it must stop catching it for hoverAt to find the
    // card beneath.
    setCatchesPointer(false);
}

void HandCardCtrl::onDrag(const engine::PointerEvent& event)
{
    if (!m_pressed || !m_dragged)
        return;
    showBorder(true);
    node()->setWorldPosition(event.position - m_dragOffset.value_or(m_grab));
    hoverAt(event.position);
}

void HandCardCtrl::onEndDrag(const engine::PointerEvent&)
{
    setCatchesPointer(true);
}

void HandCardCtrl::onPointerUp(const engine::PointerEvent&)
{
    endProcess();
}

void HandCardCtrl::endProcess()
{
    // A second call does nothing, so a release that follows endTouches cannot start another swap.
    if (!m_pressed)
        return;
    logEvent("[POINTER UP]");
    m_pressed = false;
    showBorder(false);
    // Only the border goes off here: pointerExit would also remove the prepared target, which
    // swapPrepareCard still needs.
    if (HandCardCtrl* hover = m_hover.get())
        hover->showBorder(false);
    m_hover.reset();
    const bool wasDragged = m_dragged;
    m_dragged = false;
    if (!wasDragged || !m_host)
        return;
    // The drag is over before the swap starts, so a swap that ends at once finds an idle hand.
    m_host->setDragging(false);
    m_host->swapPrepareCard();
}

void HandCardCtrl::pointerEnter()
{
    // m_pressed marks the card being dragged, which cannot be its own target.
    if (!m_host || !m_host->isDragging() || m_pressed)
        return;
    logEvent("[POINTER ENTERED]");
    showBorder(true);
    m_host->addCardPrepare(1, PreparedCard::of(node(), m_raised));
}

void HandCardCtrl::pointerExit()
{
    if (!m_host || !m_host->isDragging() || m_pressed)
        return;
    logEvent("[POINTER EXIT]");
    showBorder(false);
    m_host->removeCardPrepare(node());
}

void HandCardCtrl::hoverAt(QPointF world)
{
    engine::Engine* e = engine();
    HandCardCtrl* over = nullptr;
    if (e)
        if (engine::Node* hit = e->input().hitTest(world))
            over = hit->getComponentInParent<HandCardCtrl>();
    // Only cards of the same hand take part.
    if (over == this || (over && over->m_host != m_host))
        over = nullptr;
    HandCardCtrl* before = m_hover.get();
    if (over == before)
        return;
    // The old target leaves before the new one enters, so its removal cannot follow the new card's
    // preparation.
    if (before)
        before->pointerExit();
    m_hover = over;
    if (over)
        over->pointerEnter();
}

void HandCardCtrl::showBorder(bool on) const
{
    if (engine::Node* border = cardBorder(node()))
        border->setActive(on);
}

void HandCardCtrl::setCatchesPointer(bool on) const
{
    if (engine::Node* card = node())
        if (auto* graphic = card->getComponent<engine::Graphic>())
            graphic->setRaycastTarget(on);
}

void HandCardCtrl::onDestroy()
{
    // A card taken out of the hand mid-drag must not leave its table believing a drag runs.
    if (m_dragged && m_host)
        m_host->setDragging(false);
    m_pressed = false;
    m_dragged = false;
}

} // namespace games::cards
