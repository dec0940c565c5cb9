#include "games/cards/common/card_swap.h"

#include "games/cards/common/card_speeds.h"
#include "games/cards/common/hand_card_ctrl.h"
#include "games/cards/common/prepared_cards.h"
#include "engine/node.h"

#include <memory>

namespace games::cards {

namespace {

double lift(bool raised)
{
    return raised ? kRaisedHeight : 0;
}

void hide(const engine::Weak<engine::Node>& border)
{
    if (engine::Node* b = border.get())
        b->setActive(false);
}

// Puts `card` under `parent` keeping its place on the screen; false when either is gone.
bool moveUnder(engine::Node* card, engine::Node* parent)
{
    if (!card || !parent)
        return false;
    if (card->parent() != parent)
        card->setParent(parent, true);
    return true;
}

} // namespace

void CardSwap::swap(const PreparedCard& dragged, const PreparedCard& target, std::function<void()> done)
{
    finish();
    engine::Node* a = dragged.card.get();
    engine::Node* b = target.card.get();
    engine::Node* parentA = dragged.parent.get();
    engine::Node* parentB = target.parent.get();
    if (!a || !b || !parentA || !parentB || a == b) {
        putBack(dragged);
        if (done)
            done();
        return;
    }
    // Each card lands where the other was, at its own height over that place's row.
    const QPointF toA(target.position.x(), target.position.y() - lift(target.raised) + lift(dragged.raised));
    const QPointF toB(dragged.position.x(), dragged.position.y() - lift(dragged.raised) + lift(target.raised));
    moveUnder(a, parentB);
    a->setAsLastSibling();
    moveUnder(b, parentA);
    b->setAsLastSibling();

    // Both slides end before the order among siblings is set: the smaller place first, so
    // within one parent the second move does not shift the first.
    auto landed = std::make_shared<int>(0);
    const engine::Weak<engine::Node> wa(a), wb(b);
    // The target's place was taken while the dragged card floated out of its row: in the same
    // row, a place after the dragged card's counts one more once that card is back.
    int placeA = target.siblingIndex;
    const int placeB = dragged.siblingIndex;
    if (parentA == parentB && placeA >= placeB)
        ++placeA;
    auto arrive = [landed, wa, wb, placeA, placeB, borderA = dragged.border, borderB = target.border,
                   done = std::move(done)] {
        if (++*landed < 2)
            return;
        hide(borderA);
        hide(borderB);
        engine::Node* na = wa.get();
        engine::Node* nb = wb.get();
        if (placeA <= placeB) {
            if (na) na->setSiblingIndex(placeA);
            if (nb) nb->setSiblingIndex(placeB);
        } else {
            if (nb) nb->setSiblingIndex(placeB);
            if (na) na->setSiblingIndex(placeA);
        }
        if (done)
            done();
    };
    m_first = engine::tween::move(a, toA, speeds::kSwapSlide).onComplete(arrive);
    m_second = engine::tween::move(b, toB, speeds::kSwapSlide).onComplete(arrive);
}

void CardSwap::putBack(const PreparedCard& dragged)
{
    engine::Node* card = dragged.card.get();
    hide(dragged.border);
    if (!moveUnder(card, dragged.parent.get()))
        return;
    card->setPosition(dragged.position);
    card->setSiblingIndex(dragged.siblingIndex);
}

bool CardSwap::running() const
{
    return m_first.isActive() || m_second.isActive();
}

void CardSwap::finish()
{
    m_first.kill(true);
    m_second.kill(true);
}

void CardSwap::cancel()
{
    m_first.kill(false);
    m_second.kill(false);
}

} // namespace games::cards
