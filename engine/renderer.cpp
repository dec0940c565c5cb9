/*
 * Paints a node tree by building a DisplayList against the device's pixel bounds and then painting
 * it, through a caller's painter or into a new image that can be saved as PNG.
 */
#include "engine/renderer.h"

#include "engine/display_list.h"
#include "engine/engine.h"
#include "engine/log.h"

#include <QDebug>
#include <QPainter>
#include <algorithm>

namespace engine {

void renderTree(const Node& root, QPainter& painter, const QTransform& referenceToDevice)
{
    DisplayList list;
    const QPaintDevice* device = painter.device();
    list.build(root, referenceToDevice, device ? QRect(0, 0, device->width(), device->height()) : QRect());
    list.paintAll(painter);
}

QImage renderImage(Engine& engine, QSize size)
{
    // Also true when just one side is zero or negative.
    if (size.isEmpty())
        size = Engine::referenceSize().toSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    DisplayList list;
    list.build(engine.root(), letterbox(size), image.rect());
    QPainter painter(&image);
    list.paintAll(painter);
    painter.end();
    return image;
}

bool saveScreenshot(Engine& engine, const QString& path, QSize size)
{
    const bool ok = renderImage(engine, size).save(path, "PNG");
    if (!ok)
        qCWarning(lcEngine) << "engine: could not save a screenshot to" << path;
    return ok;
}

// The smaller ratio sets the scale and the spare length is split evenly: a 3412 x 2020 device
// gives s = 2, dx = 0 and dy = (2020 - 1920) / 2 = 50.
QTransform letterbox(QSize device)
{
    const double s = std::min(device.width() / Engine::kReferenceWidth, device.height() / Engine::kReferenceHeight);
    const double dx = (device.width() - Engine::kReferenceWidth * s) / 2;
    const double dy = (device.height() - Engine::kReferenceHeight * s) / 2;
    return QTransform(s, 0, 0, s, dx, dy);
}

} // namespace engine
