/*
 * Draws the chat's pictures from their names. The name builders join a prefix and a tail,
 * registerPainters ties that prefix to a paint function, and the function reads the tail to decide
 * what to paint. Builders and painters share the two prefix constants, so changing a prefix keeps
 * both sides in step. Both painters centre a square in the rectangle they are given and restore
 * the painter afterwards.
 */
#include "entry/chat/chat_art.h"

#include "engine/sprites.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace entry {

const QString ChatArt::kEmoticonPrefix = QStringLiteral("ico_emo_");

namespace {

const QString kDotPrefix = QStringLiteral("chat_dot_");

void paintDot(QPainter& painter, const QRectF& rect, const QString& name)
{
    // "offline" shares just "line" with the tested ending, so it falls to grey, as does any other
    // unknown tail.
    const bool online = name.endsWith(u"online");
    const double side = std::min(rect.width(), rect.height());
    const QRectF disc(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 20, 30), std::max(1.0, side * 0.1)));
    painter.setBrush(online ? QColor(70, 210, 90) : QColor(140, 140, 150));
    painter.drawEllipse(disc.adjusted(1, 1, -1, -1));
    painter.restore();
}

// A round face whose colour and mouth follow the code, so the twenty read apart.
void paintEmoticon(QPainter& painter, const QRectF& rect, const QString& name)
{
    bool isNumber = false;
    const int code = name.mid(ChatArt::kEmoticonPrefix.size()).toInt(&isNumber);
    // A tail that is no number paints as code 0 instead of failing.
    const int n = isNumber ? code : 0;
    const double side = std::min(rect.width(), rect.height());
    const QRectF face(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    // Steps the hue by 17 degrees per code and wraps at 360: code 1 gives 57, code 19 gives 363,
    // so 3.
    const QColor fill = QColor::fromHsv((40 + n * 17) % 360, 170, 245);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(fill.darker(170), std::max(1.0, side * 0.05)));
    painter.setBrush(fill);
    painter.drawEllipse(face.adjusted(2, 2, -2, -2));
    painter.setBrush(QColor(40, 30, 30));
    painter.setPen(Qt::NoPen);
    const double eye = side * 0.1;
    painter.drawEllipse(QPointF(face.left() + side * 0.34, face.top() + side * 0.38), eye / 2, eye * 0.7);
    painter.drawEllipse(QPointF(face.left() + side * 0.66, face.top() + side * 0.38), eye / 2, eye * 0.7);
    // Mouth: smile, frown or open, by code.
    QPainterPath mouth;
    const double left = face.left() + side * 0.3;
    const double right = face.left() + side * 0.7;
    const double y = face.top() + side * 0.65;
    // y grows downward, so a positive bend makes a smile: 3 frowns, 4 smiles, and 5 smiles with
    // the red fill below.
    const double bend = (n % 3 == 0 ? -1 : 1) * side * 0.14;
    mouth.moveTo(left, y);
    mouth.quadTo(face.center().x(), y + bend, right, y);
    painter.setPen(QPen(QColor(40, 30, 30), std::max(1.0, side * 0.06), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(n % 3 == 2 ? QColor(200, 60, 60) : QColor(Qt::transparent));
    painter.drawPath(mouth);
    painter.restore();
}

} // namespace

QString ChatArt::onlineDot()
{
    return kDotPrefix + QStringLiteral("online");
}

QString ChatArt::offlineDot()
{
    return kDotPrefix + QStringLiteral("offline");
}

QString ChatArt::emoticon(int n)
{
    return kEmoticonPrefix + QString::number(n);
}

void ChatArt::registerPainters()
{
    engine::Sprites::registerPainter(kDotPrefix, paintDot);
    engine::Sprites::registerPainter(kEmoticonPrefix, paintEmoticon);
}

} // namespace entry
