#include "engine/paint_cache.h"

#include <QHash>
#include <QPainter>
#include <cmath>

namespace engine {

namespace {
constexpr int kMaxEntries = 1024;
constexpr int kMaxSide = 2048;

QHash<QString, QImage>& cache()
{
    static QHash<QString, QImage> c;
    return c;
}
} // namespace

void PaintCache::draw(QPainter& painter, const QRectF& target, const QString& key, const Draw& make)
{
    // Render at the size the target has on the device, so scaled windows stay sharp.
    const QTransform& t = painter.worldTransform();
    const double sx = std::hypot(t.m11(), t.m12());
    const double sy = std::hypot(t.m21(), t.m22());
    const QSize px(std::clamp(int(std::ceil(target.width() * sx)), 1, kMaxSide),
                   std::clamp(int(std::ceil(target.height() * sy)), 1, kMaxSide));
    const QString fullKey = key + u'@' + QString::number(px.width()) + u'x' + QString::number(px.height());
    auto& c = cache();
    auto it = c.find(fullKey);
    if (it == c.end()) {
        if (c.size() >= kMaxEntries)
            c.clear();
        QImage image(px, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.scale(px.width() / target.width(), px.height() / target.height());
        make(p, QRectF(QPointF(0, 0), target.size()));
        p.end();
        it = c.insert(fullKey, image);
    }
    painter.drawImage(target, *it);
}

void PaintCache::clear()
{
    cache().clear();
}

int PaintCache::size()
{
    return int(cache().size());
}

} // namespace engine
