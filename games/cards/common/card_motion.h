#pragma once

// Card flights and turns over engine tweens. A tween dies with its card, so a card destroyed
// in flight never calls `done`.
//
//   motion::slideTo(card, {90 * i, 0}, speeds::kDealSlide, [=] {
//       motion::turnToFace(card, id, speeds::kDealTurn, speeds::kDealTurnBack, {});
//   });
//   motion::deal(card, {90 * i, 0}, id, i * speeds::kDealGap, i, onLanded);
#include "engine/tween.h"
#include "games/cards/common/card_deck.h"

#include <QPointF>
#include <functional>

namespace engine {
class Node;
}

namespace games::cards::motion {

// Slides the card's anchored position to `to` in its parent; `done` runs on arrival.
engine::Tween slideTo(engine::Node* card, QPointF to, double seconds, std::function<void()> done = {});
// Turns the card edge-on in `toEdge` seconds, shows `picture` (a face or the back) and turns it
// flat again in `back` seconds; its own scale is kept. `done` runs when it is flat again.
void turnTo(engine::Node* card, const QString& picture, double toEdge, double back, std::function<void()> done = {});
// The same, showing the face of `id` in the deck (the back for a bad id).
void turnToFace(engine::Node* card, int id, double toEdge, double back, std::function<void()> done = {},
                const CardDeck& deck = frenchDeck());
// One card of a dealt hand: after `delay`, slide to `to` (kDealSlide), turn edge-on
// (kDealTurn + kDealTurnStep * order), show the face of `id`, turn back flat (kDealTurnBack).
void deal(engine::Node* card, QPointF to, int id, double delay, int order, std::function<void()> done = {});

} // namespace games::cards::motion
