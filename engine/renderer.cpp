#include "engine/renderer.h"

#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/log.h"
#include "engine/node.h"

#include <QDebug>
#include <QPainter>
#include <algorithm>

namespace engine {

namespace {

// World is y-up with the origin at the lower left; drawing is y-down with it at the top left.
const QTransform kWorldToReference(1, 0, 0, -1, 0, Engine::kReferenceHeight);
const QTransform kFlipLocal(1, 0, 0, -1, 0, 0);

QRectF drawingRect(const Node& n)
{
    const QRectF r = n.rect(); // y-up: (left, bottom, w, h)
    return {r.left(), -(r.top() + r.height()), r.width(), r.height()};
}

void renderNode(const Node& n, QPainter& p, const QTransform& parentWorld, double parentOpacity,
                const QTransform& worldToDevice)
{
    if (!n.activeSelf() || n.isDestroying())
        return;
    const double opacity = parentOpacity * n.opacity();
    if (opacity <= 0.0005)
        return;
    const QTransform world = n.localTransform() * parentWorld;
    const QTransform drawing = kFlipLocal * world * worldToDevice;
    const QRectF rect = drawingRect(n);

    for (const auto& c : n.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !c->isActiveAndEnabled())
            continue;
        p.setTransform(drawing);
        p.setOpacity(1);
        g->paint(p, PaintContext{rect, opacity, n.color()});
    }

    if (n.childCount() == 0)
        return;
    const bool clip = n.clipsChildren();
    if (clip) {
        p.save();
        p.setTransform(drawing);
        p.setClipRect(rect, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    for (const auto& child : n.children())
        renderNode(*child, p, world, opacity, worldToDevice);
    if (clip)
        p.restore();
}

} // namespace

void renderTree(const Node& root, QPainter& painter, const QTransform& referenceToDevice)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Pictures choose smoothing themselves: only a scaled or turned picture needs it.
    renderNode(root, painter, QTransform(), 1, kWorldToReference * referenceToDevice);
    painter.restore();
}

QImage renderImage(Engine& engine, QSize size)
{
    if (size.isEmpty())
        size = Engine::referenceSize().toSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    renderTree(engine.root(), painter, letterbox(size));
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

QTransform letterbox(QSize device)
{
    const double s = std::min(device.width() / Engine::kReferenceWidth, device.height() / Engine::kReferenceHeight);
    const double dx = (device.width() - Engine::kReferenceWidth * s) / 2;
    const double dy = (device.height() - Engine::kReferenceHeight * s) / 2;
    return QTransform(s, 0, 0, s, dx, dy);
}

} // namespace engine
