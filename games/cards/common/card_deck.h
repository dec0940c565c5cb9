#pragma once

// Which pictures a table's card ids show. The French-suited tables use frenchDeck() (ids 0..51,
// faces "1".."52"); a table with a deck of its own (Chắn's 30 faces) hands its deck to the card
// pieces instead, which then draw and turn its cards the same way.
//
//   const CardDeck& deck = chanDeck();                  // the table's own
//   engine::Node* c = registry.make(row, id, CardSide::Face, deck);
//   motion::turnToFace(c, id, 0.25, 0.125, {}, deck);
#include <QSizeF>
#include <QString>

namespace games::cards {

struct CardDeck {
    // The picture of a card id; for an id with no face, the deck's back (the picture a card
    // keeps when it shows nothing else).
    QString (*face)(int id) = nullptr;
    QString back;
    QSizeF size;

    QString faceOf(int id) const { return face ? face(id) : back; }
};

const CardDeck& frenchDeck();

} // namespace games::cards
