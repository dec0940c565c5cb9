#pragma once

// Procedural card pictures until real art ships: the 52 faces under "1".."52" and the back
// under kBackPicture, registered as sprite painters. A picture file of the same name in the
// search folders wins over the painter, so art can be dropped in without touching code.
//
//   cards::registerCardPainters();           // once at start-up (again is harmless)
//   node->addComponent<engine::Image>(cards::facePicture(id));
#include <QRectF>

class QPainter;

namespace games::cards {

void registerCardPainters();
// Draws card `id` into `rect` (rank and suit in two corners, the suit large in the middle;
// hearts and diamonds red); any id that is no card draws the back.
void paintCardFace(QPainter& painter, const QRectF& rect, int id);
void paintCardBack(QPainter& painter, const QRectF& rect);

} // namespace games::cards
