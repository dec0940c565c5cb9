/*
 * Names card pictures and holds the one shared deck: id 35 has face 5 and gives "chan_face_5",
 * while -1 gives the template.
 */
#include "games/cards/chan/chan_deck.h"

namespace games::cards::chan {

QString chanFacePicture(int id)
{
    const int face = faceOf(id);
    if (face < 0)
        return QString::fromLatin1(kTemplatePicture);
    return QString::fromLatin1(kFacePrefix) + QString::number(face);
}

const CardDeck& chanDeck()
{
    static const CardDeck deck{&chanFacePicture, QString::fromLatin1(kTemplatePicture), kChanCardSize};
    return deck;
}

} // namespace games::cards::chan
