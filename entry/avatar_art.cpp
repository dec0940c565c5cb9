/*
 * Names avatar pictures by a common prefix plus a number or a word, and draws them from that name
 * alone. registerPainters hands paintAvatar to the sprites under the prefix, and the painter cuts
 * the prefix off to read the rest back.
 */
#include "entry/avatar_art.h"

#include "engine/sprites.h"

#include <QPainter>

namespace entry {

namespace {

const QString kPrefix = QStringLiteral("avatar_");

void paintAvatar(QPainter& painter, const QRectF& rect, const QString& name)
{
    const QString tail = name.mid(kPrefix.size());
    bool isNumber = false;
    const int index = tail.toInt(&isNumber);
    // Steps of 47 degrees keep neighbours apart in hue: index 1 gives 47, index 8 gives 376 % 360
    // = 16. Names without a number are grey.
    const QColor fill = isNumber ? QColor::fromHsv((index * 47) % 360, 120, 200) : QColor(110, 110, 120);
    const double side = std::min(rect.width(), rect.height());
    const QRectF disc(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(fill.darker(150), std::max(1.0, side * 0.04)));
    painter.setBrush(fill);
    painter.drawEllipse(disc.adjusted(1, 1, -1, -1));
    QFont font;
    // A side of 64 gives 24 pixels; a side of 20 would give 7 and is raised to 8.
    font.setPixelSize(std::max(8, int(side * 0.38)));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QString label = isNumber ? QString::number(index) : tail == u"loading" ? QStringLiteral("…") : QStringLiteral("?");
    painter.drawText(disc, Qt::AlignCenter, label);
    painter.restore();
}

} // namespace

QString AvatarArt::loadingSprite()
{
    return kPrefix + QStringLiteral("loading");
}

QString AvatarArt::fallbackSprite()
{
    return kPrefix + QStringLiteral("fallback");
}

QString AvatarArt::builtInSprite(int index)
{
    if (index < 0 || index >= kBuiltInCount)
        return fallbackSprite();
    return kPrefix + QString::number(index);
}

void AvatarArt::registerPainters()
{
    engine::Sprites::registerPainter(kPrefix, paintAvatar);
}

} // namespace entry
