/*
 * Builds the one French deck on first use and hands every caller the same object.
 */
#include "games/cards/common/card_deck.h"

#include "games/cards/common/card.h"
#include "games/cards/common/card_node.h"

namespace games::cards {

const CardDeck& frenchDeck()
{
    static const CardDeck deck{&facePicture, backPicture(), kCardSize};
    return deck;
}

} // namespace games::cards
