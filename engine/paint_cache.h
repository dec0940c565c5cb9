#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

namespace engine {

// Procedural pictures (placeholders, rounded panels, cards) drawn once per name and pixel
// size and then blitted: redrawing paths every frame costs far more than copying pixels.
class PaintCache {
public:
    using Draw = std::function<void(QPainter&, const QRectF&)>;

    // Draws the cached picture for `key` into `target`, making it first if needed.
    static void draw(QPainter& painter, const QRectF& target, const QString& key, const Draw& make);
    static void clear();
    static int size();
};

} // namespace engine
