/*
 * Moves and turns card nodes by chaining engine tweens, each step started when the one before
 * completes. deal runs slideTo and then turnToFace, which looks up the picture in the deck and
 * leaves the turn to turnTo. For a null card nothing happens and `done` is not called.
 */
#include "games/cards/common/card_motion.h"

#include "games/cards/common/card.h"
#include "games/cards/common/card_node.h"
#include "games/cards/common/card_speeds.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/widgets/image.h"

namespace games::cards::motion {

engine::Tween slideTo(engine::Node* card, QPointF to, double seconds, std::function<void()> done)
{
    if (!card)
        return {};
    engine::Tween t = engine::tween::move(card, to, seconds);
    if (done)
        t.onComplete(std::move(done));
    return t;
}

// Call it with the card at its resting scale: the scale read at the start is the one it returns
// to, so 0.7 goes to width 0 and back to 0.7.
void turnTo(engine::Node* card, const QString& picture, double toEdge, double back, std::function<void()> done)
{
    if (!card)
        return;
    // A turn about the vertical axis seen from the front: the width shrinks to nothing and
    // comes back with the other side showing.
    const QPointF flat = card->scale();
    engine::Weak<engine::Node> weak(card);
    engine::tween::scale(card, QPointF(0, flat.y()), toEdge)
        .ease(engine::Ease::Linear)
        .onComplete([weak, picture, flat, back, done = std::move(done)] {
            engine::Node* c = weak.get();
            if (!c)
                return;
            // Swapped at zero width, where the change cannot be seen.
            if (engine::Image* image = cardImage(c))
                image->setSprite(picture);
            engine::Tween t = engine::tween::scale(c, flat, back).ease(engine::Ease::Linear);
            if (done)
                t.onComplete(done);
        });
}

void turnToFace(engine::Node* card, int id, double toEdge, double back, std::function<void()> done,
                const CardDeck& deck)
{
    turnTo(card, deck.faceOf(id), toEdge, back, std::move(done));
}

// With order 3 and a delay of 0.375 the slide ends at 0.425, the card is edge-on at 0.58 and flat
// at 0.705 seconds.
void deal(engine::Node* card, QPointF to, int id, double delay, int order, std::function<void()> done)
{
    if (!card)
        return;
    engine::Weak<engine::Node> weak(card);
    slideTo(card, to, speeds::kDealSlide, [weak, id, order, done = std::move(done)] {
        turnToFace(weak.get(), id, speeds::kDealTurn + speeds::kDealTurnStep * order, speeds::kDealTurnBack, done);
    }).delay(delay);
}

} // namespace games::cards::motion
