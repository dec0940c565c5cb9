/*
 * Measures rendered pictures: a node's rect is turned into picture pixels, and the pixels there
 * that differ from their background are counted. The pictures can also be kept on disk for a look
 * by eye.
 */
#include "tests/support/screen_check.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/renderer.h"

#include <QDir>
#include <algorithm>
#include <cstdlib>

namespace testsupport {

QRect onScreen(const engine::Node* node)
{
    const QRectF r = node->rect();
    const QPointF a = node->localToWorld(r.topLeft());
    const QPointF b = node->localToWorld(r.bottomRight());
    const double h = engine::Engine::kReferenceHeight;
    // World y runs up and picture y down, so the upper edge comes from the larger y: with a height
    // of 720, y from 100 to 150 becomes 570 to 620. Taking min and max keeps the rect valid for a
    // mirrored node.
    return QRectF(QPointF(std::min(a.x(), b.x()), h - std::max(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()), h - std::min(a.y(), b.y())))
        .toAlignedRect();
}

int inkPixels(const QImage& picture, const QRect& rect)
{
    const QRect area = rect.intersected(picture.rect());
    if (area.isEmpty())
        return 0;
    const QColor background = picture.pixelColor(area.topLeft());
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            const int d = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
                          + std::abs(c.blue() - background.blue());
            // The threshold is on the sum of the three channels: 30 off in each makes 90 and does
            // not count, 31 in each makes 93 and does.
            ink += d > 90 ? 1 : 0;
        }
    return ink;
}

int inkOf(const QImage& picture, const engine::Node* node)
{
    return node ? inkPixels(picture, onScreen(node)) : 0;
}

void keepScreenshot(const QImage& picture, const char* name)
{
    const QByteArray folder = qgetenv("PORTAL_SCREENSHOT_DIR");
    // No format is passed, so Qt picks it from the suffix of `name`.
    if (!folder.isEmpty())
        picture.save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(name)));
}

QImage screenshot(engine::Engine& engine, const char* name)
{
    const QImage picture = engine::renderImage(engine);
    keepScreenshot(picture, name);
    return picture;
}

} // namespace testsupport
