/*
 * Paints chan cards with QPainter and registers the painters under the picture names, so a request
 * for a sprite by name ends in paintChanFace or paintChanTemplate. A face id is split by
 * arithmetic over the rank, suit and single tables, whose order therefore fixes which card an id
 * shows. Sizes scale with the rectangle given, and both paint functions save and restore the
 * painter around their changes.
 */
#include "games/cards/chan/chan_deck.h"

#include "engine/sprites.h"

#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <array>

namespace games::cards::chan {

namespace {

// The painted faces: three suits of nine ranks, then three single cards. Which card a face id
// stands for is the server's; real art under the same names replaces these.
const std::array<const char*, 9> kRanks{"Nhất", "Nhị", "Tam", "Tứ", "Ngũ", "Lục", "Thất", "Bát", "Cửu"};
const std::array<const char*, 3> kSuits{"Vạn", "Sách", "Văn"};
const std::array<const char*, 3> kSingles{"Chi Chi", "Thang Thang", "Ông Lão"};
// Indexed like kSuits, so the two must keep the same order and length.
const std::array<QColor, 3> kSuitInk{QColor(170, 25, 30), QColor(20, 80, 40), QColor(30, 40, 120)};
const QColor kPaper(246, 236, 206);
const QColor kInk(25, 25, 30);

// Leaves its font and pen set on the painter; paintChanFace restores them after the last word.
void drawWord(QPainter& painter, const QRectF& box, const QString& word, const QColor& ink, bool bold)
{
    QFont font = painter.font();
    font.setBold(bold);
    // As large as fits the box's width, so the word reads at table size.
    int size = int(box.height() * 0.8);
    // A box 50 high starts at 40 pixels and shrinks one pixel at a time; 6 is the floor and is
    // taken without measuring.
    for (; size > 6; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(word) <= box.width())
            break;
    }
    font.setPixelSize(std::max(6, size));
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(box, Qt::AlignCenter, word);
}

// One word per line, top to bottom.
void drawColumn(QPainter& painter, const QRectF& box, const QString& text, const QColor& ink)
{
    // Even an empty text splits into one empty word, so the division below has no zero divisor.
    const QStringList words = text.split(QLatin1Char(' '));
    const double line = box.height() / double(words.size());
    for (int i = 0; i < words.size(); ++i)
        drawWord(painter, QRectF(box.left(), box.top() + line * i, box.width(), line), words[i], ink, true);
}

void drawPaper(QPainter& painter, const QRectF& rect, const QColor& rim)
{
    // The unit equals the width for a card three times as tall as wide: 40 by 120 gives 40, a rim
    // of 2.4 and corners of 4.8.
    const double unit = std::min(rect.width(), rect.height() / 3);
    painter.setPen(QPen(rim, std::max(1.0, unit * 0.06)));
    painter.setBrush(kPaper);
    painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), unit * 0.12, unit * 0.12);
}

} // namespace

void paintChanFace(QPainter& painter, const QRectF& rect, int face)
{
    if (face < 0 || face >= kFaces) {
        paintChanTemplate(painter, rect);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Ids 0 to 26 are rank and suit, 27 and up the singles; kFaces may not exceed 30, or kSingles
    // would be read past its end.
    const bool single = face >= int(kRanks.size() * kSuits.size());
    const QColor ink = single ? kInk : kSuitInk[std::size_t(face / int(kRanks.size()))];
    drawPaper(painter, rect, ink);
    const double pad = rect.width() * 0.1;
    const QRectF inner = rect.adjusted(pad, pad, -pad, -pad);
    if (single) {
        drawColumn(painter, inner, QString::fromUtf8(kSingles[std::size_t(face) - kRanks.size() * kSuits.size()]), ink);
    } else {
        // The rank on top, a band, the suit below.
        const QRectF top(inner.left(), inner.top(), inner.width(), inner.height() * 0.45);
        const QRectF bottom(inner.left(), inner.top() + inner.height() * 0.55, inner.width(), inner.height() * 0.45);
        // Face 14 gives 14 % 9 = 5, "Lục", and 14 / 9 = 1, "Sách".
        drawColumn(painter, top, QString::fromUtf8(kRanks[std::size_t(face) % kRanks.size()]), kInk);
        // The band is 4% of the inner height, centred in the 10% gap the two boxes leave.
        painter.fillRect(
            QRectF(inner.left(), inner.center().y() - inner.height() * 0.02, inner.width(), inner.height() * 0.04),
            ink);
        drawColumn(painter, bottom, QString::fromUtf8(kSuits[std::size_t(face) / kRanks.size()]), ink);
    }
    painter.restore();
}

void paintChanTemplate(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double unit = std::min(rect.width(), rect.height() / 3);
    painter.setPen(QPen(QColor(240, 220, 160), std::max(1.0, unit * 0.06)));
    painter.setBrush(QColor(30, 90, 60));
    painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), unit * 0.12, unit * 0.12);
    // A ladder of rungs down the back.
    painter.setPen(QPen(QColor(220, 180, 80), std::max(1.0, unit * 0.04)));
    const QRectF inner = rect.adjusted(unit * 0.2, unit * 0.2, -unit * 0.2, -unit * 0.2);
    painter.drawRect(inner);
    // The floor of 4 keeps the loop advancing even for an empty rectangle.
    const double step = std::max(4.0, unit * 0.35);
    for (double y = inner.top() + step; y < inner.bottom(); y += step)
        painter.drawLine(QPointF(inner.left(), y), QPointF(inner.right(), y));
    painter.restore();
}

// The lambdas capture face, name and back by value, as they outlive this call.
void registerChanCardPainters()
{
    for (int face = 0; face < kFaces; ++face) {
        const QString name = chanFacePicture(face);
        // Exact names only: "chan_face_1" must not paint "chan_face_12x".
        engine::Sprites::registerPainter(name, [face, name](QPainter& p, const QRectF& r, const QString& asked) {
            if (asked == name)
                paintChanFace(p, r, face);
            else
                engine::Sprites::drawPlaceholder(p, r, asked);
        });
    }
    const QString back = QString::fromLatin1(kTemplatePicture);
    engine::Sprites::registerPainter(back, [back](QPainter& p, const QRectF& r, const QString& asked) {
        if (asked == back)
            paintChanTemplate(p, r);
        else
            engine::Sprites::drawPlaceholder(p, r, asked);
    });
}

} // namespace games::cards::chan
