#pragma once

// Procedural table pictures until real art ships, registered under a table's own names: four
// felt tables "<prefix>_table_bg_0".."_3" (the last never drawn), the empty seat's avatar
// "<prefix>_add_player" and the leave button's arrow "<prefix>_leave_icon". A picture file of
// the same name in the search folders wins.
//
//   const table::TableArt art = table::TableArt::registerFor(QStringLiteral("phom"));
//   w.background->setSprite(art.backgrounds.front());
#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QRectF;

namespace games::table {

struct TableArt {
    QStringList backgrounds;
    QString addPlayer;
    QString leaveIcon;

    // Registers the painters (again is harmless) and gives their names.
    static TableArt registerFor(const QString& prefix);
};

// Registers `paint` for the picture `name` alone (any other name asked of it gets the placeholder).
void registerPicture(const QString& name, std::function<void(QPainter&, const QRectF&)> paint);
// A table seen from above: a rounded rim round a felt lit from its middle.
struct FeltLook {
    QColor felt;
    QColor rim;
    double rimShare = 0.06; // the rim's width, of the picture's height
    int edgeShade = 115;    // the felt's edge, darker than its colour by this (QColor::darker)
    bool innerLine = false; // a thin line round the felt, inside the rim
};
void paintFelt(QPainter& painter, const QRectF& rect, const FeltLook& look);

// The painters behind TableArt, for a table that names its pictures its own way.
void paintAddPlayer(QPainter& painter, const QRectF& rect);
void paintLeaveIcon(QPainter& painter, const QRectF& rect);

} // namespace games::table
