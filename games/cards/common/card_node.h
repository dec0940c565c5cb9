#pragma once

// One card on screen: a node of kCardSize with an Image showing a face or the back, and an
// inactive "Border" child (the highlight a touched or hovered hand card shows). Match code makes
// cards through CardRegistry::make so they die together; these functions change their look.
//
//   engine::Node* card = registry.make(row, id, CardSide::Back);
//   cards::showFace(card, id);                  // or showBack(card)
#include "games/cards/common/card.h"
#include "games/cards/common/card_deck.h"

#include <QSizeF>

namespace engine {
class Node;
class Image;
}

namespace games::cards {

inline constexpr QSizeF kCardSize{110, 150};
inline constexpr char kBorderName[] = "Border";

enum class CardSide { Face, Back };

// A new card node under `parent` (last child), at position (0, 0), of the deck's size. A bad id
// shows the back.
engine::Node* makeCardNode(engine::Node* parent, int id, CardSide side, const CardDeck& deck = frenchDeck());
// The card's picture: the face of `id` (the back for a bad id), or the back.
void showFace(engine::Node* card, int id, const CardDeck& deck = frenchDeck());
void showBack(engine::Node* card, const CardDeck& deck = frenchDeck());
// The picture the card shows now; empty when the node is no card.
QString cardPicture(const engine::Node* card);
engine::Image* cardImage(const engine::Node* card);
engine::Node* cardBorder(const engine::Node* card);

} // namespace games::cards
