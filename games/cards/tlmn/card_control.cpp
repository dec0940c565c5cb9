/*
 * Turns the pointer events of one hand card into either a tap, which swaps it between two rows, or
 * a drag, which moves it to another place. A press starts the hold clock that update() runs;
 * onBeginDrag lifts the card out of the row, onDrag follows the finger once the hold is long
 * enough, and onEndDrag puts it back and leaves the outcome to afterDrop a moment later. Height
 * and x run on separate tweens, each writing one coordinate and reading the other afresh. The
 * board is looked up at each use and may be absent.
 */
#include "games/cards/tlmn/card_control.h"

#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "games/cards/common/card_node.h"
#include "games/cards/tlmn/board_manager.h"

namespace games::cards::tlmn {

void CardControl::showBorder(bool on) const
{
    if (engine::Node* border = cardBorder(node()))
        border->setActive(on);
}

void CardControl::moveToRow(double y)
{
    engine::Node* card = node();
    // The older move has to go first, or two tweens would write the same height in turn.
    m_yTween.kill();
    m_yTween = engine::tween::value(card, card->position().y(), y, kRowSeconds, [card](double v) {
        card->setPosition(card->position().x(), v);
    });
}

void CardControl::stopMoves()
{
    m_xTween.kill();
    m_yTween.kill();
}

void CardControl::slideX(double x, double seconds)
{
    engine::Node* card = node();
    m_xTween.kill();
    if (seconds <= 0) {
        card->setPosition(x, card->position().y());
        return;
    }
    m_xTween = engine::tween::value(card, card->position().x(), x, seconds, [card](double v) {
        card->setPosition(v, card->position().y());
    });
}

void CardControl::onClickMe()
{
    // The height decides as well as the mark: halfway, at y -60, neither branch matches and the
    // tap is lost. Here the mark changes as the move starts, whereas pushCardUp sets it on
    // arrival.
    const double y = node()->position().y();
    if (!m_realSelected && atRest(y)) {
        moveToRow(kRaisedY);
        m_realSelected = true;
    } else if (m_realSelected && atRaised(y)) {
        moveToRow(kRestY);
        m_realSelected = false;
    }
}

void CardControl::pushCardUp()
{
    moveToRow(kRaisedY);
    engine::Weak<CardControl> weak(this);
    m_yTween.onComplete([weak] {
        if (CardControl* c = weak.get())
            c->m_realSelected = true;
    });
}

void CardControl::onPointerDown(const engine::PointerEvent&)
{
    m_pressed = true;
    // Cleared only by the next press, so it outlasts onEndDrag and cancelDrag, and the click
    // ending the same press is still ignored.
    m_dragThisPress = false;
    showBorder(true);
}

void CardControl::onPointerUp(const engine::PointerEvent&)
{
    showBorder(false);
    m_pressed = false;
    m_dragEnabled = false;
    m_holdTime = 0;
}

void CardControl::onPointerClick(const engine::PointerEvent&)
{
    // A press that became a drag ends as the drag says.
    if (m_dragThisPress || m_inDrag)
        return;
    onClickMe();
}

void CardControl::update(double dt)
{
    if (!m_pressed)
        return;
    m_holdTime += dt;
    // With frames of 0.1 s the clock reads 0.1, 0.2, 0.3, so the third frame passes 0.25 and
    // unlocks the drag.
    if (m_holdTime > kHoldSeconds)
        m_dragEnabled = true;
}

void CardControl::onBeginDrag(const engine::PointerEvent& event)
{
    BoardManager* board = BoardManager::instance();
    engine::Node* card = node();
    const int place = board ? board->placeOf(card) : -1;
    // Only a card within the current hand may start a drag, since its place is later handed to the
    // board as the from-place.
    if (place < 0 || place >= int(board->myCardIds().size()) || m_inDrag)
        return;
    showBorder(true);
    m_inDrag = true;
    m_dragThisPress = true;
    m_dragged = false;
    // The card keeps the point where the finger went down on it.
    m_dragOffset = event.pressPosition - card->worldPosition();
    m_homeParent = card->parent();
    m_startIndex = place;
    // It floats over the row while dragged and takes no hits.
    if (m_homeParent && m_homeParent->parent())
        card->setParent(m_homeParent->parent(), true);
    card->setAsLastSibling();
    if (auto* graphic = card->getComponent<engine::Graphic>())
        graphic->setRaycastTarget(false);
}

void CardControl::onDrag(const engine::PointerEvent& event)
{
    // Until the hold is long enough the card stays put, and m_dragged stays false, which makes the
    // release count as a tap.
    if (!m_inDrag || !m_dragEnabled)
        return;
    m_dragged = true;
    node()->setWorldPosition(event.position - m_dragOffset);
}

int CardControl::dropPlace() const
{
    BoardManager* board = BoardManager::instance();
    const engine::Node* card = node();
    if (!board || !m_homeParent)
        return m_startIndex;
    const double x = card->worldPosition().x();
    const int count = int(board->myCardIds().size());
    // The place is the number of other hand cards lying to the left. With cards at 64, 172, 280
    // and 388, the second one dropped at 300 has 64 and 280 before it and lands at place 2.
    int to = 0;
    for (int place = 0; place < count; ++place) {
        const engine::Node* other = board->cardAt(place);
        if (other && other != card && other->worldPosition().x() < x)
            ++to;
    }
    return std::min(to, std::max(count - 1, 0));
}

void CardControl::onEndDrag(const engine::PointerEvent&)
{
    if (!m_inDrag)
        return;
    // The place is worked out while the card is still where the finger left it, before it rejoins
    // the row.
    const int to = dropPlace();
    engine::Node* card = node();
    if (m_homeParent)
        card->setParent(m_homeParent, true);
    if (auto* graphic = card->getComponent<engine::Graphic>())
        graphic->setRaycastTarget(true);
    showBorder(false);
    const bool moved = m_dragged;
    m_dragged = false;
    m_inDrag = false;
    engine::Engine* eng = engine();
    if (!eng)
        return;
    eng->delays().cancel(m_dropDelay);
    m_dropDelay = eng->delay(this, kDropSeconds, [this, moved, to] { afterDrop(moved, to); });
}

void CardControl::afterDrop(bool moved, int to)
{
    m_dropDelay = 0;
    if (moved) {
        m_realSelected = false;
        moveToRow(kRestY);
    } else {
        // onPointerClick skips any press that began a drag, so a drag that never moved the card
        // gets its toggle here.
        onClickMe();
    }
    if (BoardManager* board = BoardManager::instance())
        board->changeCardInMyCardList(m_startIndex, to);
}

void CardControl::cancelDrag()
{
    // A drop still waiting would report a move within a hand that has since been redrawn.
    if (engine::Engine* eng = engine())
        eng->delays().cancel(m_dropDelay);
    m_dropDelay = 0;
    if (m_inDrag) {
        engine::Node* card = node();
        if (m_homeParent)
            card->setParent(m_homeParent, true);
        if (auto* graphic = card->getComponent<engine::Graphic>())
            graphic->setRaycastTarget(true);
    }
    showBorder(false);
    m_inDrag = false;
    m_dragged = false;
    m_pressed = false;
    m_dragEnabled = false;
    m_holdTime = 0;
}

void CardControl::onDestroy()
{
    // The waiting drop holds a bare this, so it must not outlive the component.
    if (engine::Engine* eng = engine())
        eng->delays().cancel(m_dropDelay);
}

} // namespace games::cards::tlmn
