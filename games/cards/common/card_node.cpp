/*
 * Builds a card as an image node with an inactive border child, and finds or changes those parts
 * later. showFace, showBack and cardPicture go through cardImage, which gives null for a null
 * card, so they then do nothing or return an empty string.
 */
#include "games/cards/common/card_node.h"

#include "engine/node.h"
#include "engine/widgets/image.h"

namespace games::cards {

engine::Node* makeCardNode(engine::Node* parent, int id, CardSide side, const CardDeck& deck)
{
    if (!parent)
        return nullptr;
    engine::Node* card = parent->createChild(QStringLiteral("Card"));
    card->setSize(deck.size);
    card->addComponent<engine::Image>(side == CardSide::Face ? deck.faceOf(id) : deck.back);
    engine::Node* border = card->createChild(QString::fromLatin1(kBorderName));
    border->stretchToParent();
    auto* ring = border->addComponent<engine::Image>();
    // The fill is transparent so that the card's picture shows through and just the ring is seen
    // when the border is active.
    ring->setColor(Qt::transparent);
    ring->setBorder(QColor(255, 210, 60), 4);
    ring->setCornerRadius(8);
    // The highlight never takes the pointer: hits go to the card, and past a dragged card.
    ring->setRaycastTarget(false);
    border->setActive(false);
    return card;
}

engine::Image* cardImage(const engine::Node* card)
{
    return card ? card->getComponent<engine::Image>() : nullptr;
}

// The border is found by its name, so renaming that child would hide it from this lookup.
engine::Node* cardBorder(const engine::Node* card)
{
    return card ? card->findChild(QString::fromLatin1(kBorderName)) : nullptr;
}

void showFace(engine::Node* card, int id, const CardDeck& deck)
{
    if (engine::Image* image = cardImage(card))
        image->setSprite(deck.faceOf(id));
}

void showBack(engine::Node* card, const CardDeck& deck)
{
    if (engine::Image* image = cardImage(card))
        image->setSprite(deck.back);
}

QString cardPicture(const engine::Node* card)
{
    const engine::Image* image = cardImage(card);
    return image ? image->sprite() : QString();
}

} // namespace games::cards
