#pragma once

// Chắn's own deck: a card id is a signed byte whose face is picture id mod kFaces of the
// table's faces, "chan_face_0".."chan_face_29"; a negative id has no face and keeps the card
// template's picture. The faces are painted until real art of those names is dropped in.
//
//   engine::Node* c = registry.make(row, id, cards::CardSide::Face, chanDeck());
#include "games/cards/common/card_deck.h"

#include <QString>

class QPainter;
class QRectF;

namespace games::cards::chan {

inline constexpr int kFaces = 30;
inline constexpr char kFacePrefix[] = "chan_face_";
inline constexpr char kTemplatePicture[] = "chan_card_template";
// Long and narrow, as Chắn cards are.
inline constexpr QSizeF kChanCardSize{56, 176};

// The face index of a card id; -1 for a negative id.
constexpr int faceOf(int id)
{
    return id < 0 ? -1 : id % kFaces;
}
// The picture of a card id: its face, or the template's for a negative id.
QString chanFacePicture(int id);
const CardDeck& chanDeck();

// The painters of the faces and the template (again is harmless).
void registerChanCardPainters();
void paintChanFace(QPainter& painter, const QRectF& rect, int face);
void paintChanTemplate(QPainter& painter, const QRectF& rect);

} // namespace games::cards::chan
