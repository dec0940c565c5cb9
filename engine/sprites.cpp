#include "engine/sprites.h"

#include "engine/paint_bands.h"
#include "engine/paint_cache.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <map>
#include <memory>

namespace engine {

namespace {

struct Entry {
    QImage image;
    std::shared_ptr<QSvgRenderer> svg;
    bool found = false;
    const Sprites::Painter* painter = nullptr;
    // New for every entry made, so pictures cached from a replaced one are never drawn again.
    quint64 generation = 0;
    PaintKey key; // hashed once here, not on every draw
};

struct Registry {
    QStringList folders;
    std::map<QString, Sprites::Painter> painters;
    QHash<QString, Entry> cache;
    QHash<QString, Entry> added; // made at run time, kept over clearCache
    quint64 generations = 0;
};

Registry& registry()
{
    static Registry r;
    return r;
}

const Sprites::Painter* painterFor(const QString& name);

// Pictures are kept premultiplied (or opaque): drawn 1:1 they are then a plain copy, where any
// other format is converted span by span on every draw.
QImage blitReady(QImage image)
{
    if (image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// Gives the entry its generation and the key its cached pictures go by.
Entry& stamp(Entry& e, const QString& name)
{
    e.generation = ++registry().generations;
    PaintKey::Kind kind = PaintKey::Kind::Placeholder;
    if (e.svg)
        kind = PaintKey::Kind::Svg;
    else if (e.found)
        kind = PaintKey::Kind::Scaled;
    else if ((e.painter = painterFor(name)))
        kind = PaintKey::Kind::Sprite;
    e.key = PaintKey(kind, name, {e.generation});
    return e;
}

const Entry& lookup(const QString& name)
{
    Registry& r = registry();
    if (auto added = r.added.constFind(name); added != r.added.cend())
        return *added;
    auto it = r.cache.find(name);
    if (it != r.cache.end())
        return *it;
    Entry e;
    // Names come from code and server data alike: never let one climb out of the folder.
    const bool safe = !name.isEmpty() && !name.contains(u"..") && !QDir::isAbsolutePath(name);
    for (const QString& folder : r.folders) {
        if (!safe)
            break;
        for (const char* ext : {".png", ".jpg", ".svg"}) {
            const QString path = QDir(folder).filePath(name + QLatin1String(ext));
            if (!QFileInfo::exists(path))
                continue;
            if (path.endsWith(u".svg")) {
                auto svg = std::make_shared<QSvgRenderer>(path);
                if (svg->isValid()) {
                    e.svg = svg;
                    e.found = true;
                }
            } else if (e.image.load(path)) {
                e.image = blitReady(std::move(e.image));
                e.found = true;
            }
            if (e.found)
                break;
        }
        if (e.found)
            break;
    }
    return *r.cache.insert(name, stamp(e, name));
}

const Sprites::Painter* painterFor(const QString& name)
{
    const Sprites::Painter* best = nullptr;
    qsizetype bestLength = -1;
    for (const auto& [prefix, painter] : registry().painters)
        if (name.startsWith(prefix) && prefix.size() > bestLength) {
            best = &painter;
            bestLength = prefix.size();
        }
    return best;
}

} // namespace

void Sprites::addSearchPath(const QString& folder)
{
    registry().folders.append(folder);
    registry().cache.clear();
}

void Sprites::registerPainter(const QString& prefix, Painter painter)
{
    Registry& r = registry();
    r.painters[prefix] = std::move(painter);
    // Names that fell to a painter or the placeholder may now have another painter.
    r.cache.removeIf([](const auto& it) { return !it.value().found; });
}

bool Sprites::addImage(const QString& name, const QImage& image)
{
    if (name.isEmpty() || image.isNull())
        return false;
    Entry e;
    e.image = blitReady(image);
    e.found = true;
    registry().added.insert(name, stamp(e, name));
    return true;
}

bool Sprites::has(const QString& name)
{
    const Entry& e = lookup(name);
    return e.found || e.painter;
}

quint64 Sprites::generation(const QString& name)
{
    return lookup(name).generation;
}

void Sprites::draw(QPainter& painter, const QRectF& rect, const QString& name)
{
    // A copy (shared data only): drawing a painter's picture may look up other names.
    const Entry e = lookup(name);
    if (e.svg) {
        PaintCache::draw(painter, rect, e.key, [&e](QPainter& p, const QRectF& r) { e.svg->render(&p, r); });
        return;
    }
    if (e.found) {
        const std::optional<DeviceBlit> blit = PaintCache::snap(painter.worldTransform(), rect);
        if (blit && blit->rect.size() == e.image.size()) {
            PaintCache::blit(painter, *blit, e.image);
        } else {
            // Scaled or turned: a smooth copy at this size is kept once the picture stays at it.
            PaintCache::draw(painter, rect, e.key, [&e](QPainter& p, const QRectF& r) { p.drawImage(r, e.image); },
                             PaintCache::Keep::WhenRepeated);
        }
        return;
    }
    if (const Painter* p = e.painter) {
        PaintCache::draw(painter, rect, e.key, [p, &name](QPainter& cp, const QRectF& r) { (*p)(cp, r, name); });
        return;
    }
    PaintCache::draw(painter, rect, e.key, [&name](QPainter& cp, const QRectF& r) { drawPlaceholder(cp, r, name); });
}

void Sprites::drawPlaceholder(QPainter& painter, const QRectF& rect, const QString& name)
{
    painter.save();
    const uint h = qHash(name);
    const QColor fill = QColor::fromHsv(int(h % 360), 90, 110, 230);
    painter.setPen(QPen(fill.lighter(160), 2));
    painter.setBrush(fill);
    const double radius = std::min(rect.width(), rect.height()) * 0.12;
    // Its translucent fill and stroke, a few spans a row, in bands: a tall one at once would
    // be blended on Qt's worker threads.
    const QRect device = painter.worldTransform().mapRect(rect).toAlignedRect().adjusted(-2, -2, 2, 2);
    drawInBands(painter, device, kShapeRows, [&] { painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), radius, radius); });
    if (rect.width() > 40 && rect.height() > 14) {
        QFont f;
        f.setPixelSize(int(std::clamp(rect.height() * 0.18, 9.0, 14.0)));
        painter.setFont(f);
        painter.setPen(QColor(255, 255, 255, 110));
        painter.drawText(rect.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop, name);
    }
    painter.restore();
}

void Sprites::clearCache()
{
    registry().cache.clear();
}

} // namespace engine
