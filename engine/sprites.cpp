#include "engine/sprites.h"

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
};

struct Registry {
    QStringList folders;
    std::map<QString, Sprites::Painter> painters;
    QHash<QString, Entry> cache;
    QHash<QString, Entry> added; // made at run time, kept over clearCache
};

Registry& registry()
{
    static Registry r;
    return r;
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
                e.found = true;
            }
            if (e.found)
                break;
        }
        if (e.found)
            break;
    }
    return *r.cache.insert(name, e);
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
    registry().painters[prefix] = std::move(painter);
}

bool Sprites::addImage(const QString& name, const QImage& image)
{
    if (name.isEmpty() || image.isNull())
        return false;
    registry().added.insert(name, Entry{image, {}, true});
    return true;
}

bool Sprites::has(const QString& name)
{
    return lookup(name).found || painterFor(name);
}

void Sprites::draw(QPainter& painter, const QRectF& rect, const QString& name)
{
    const Entry& e = lookup(name);
    if (e.found) {
        if (e.svg)
            e.svg->render(&painter, rect);
        else
            painter.drawImage(rect, e.image);
        return;
    }
    if (const Painter* p = painterFor(name)) {
        PaintCache::draw(painter, rect, QStringLiteral("sprite:") + name, [p, &name](QPainter& cp, const QRectF& r) { (*p)(cp, r, name); });
        return;
    }
    PaintCache::draw(painter, rect, QStringLiteral("missing:") + name,
                     [&name](QPainter& cp, const QRectF& r) { drawPlaceholder(cp, r, name); });
}

void Sprites::drawPlaceholder(QPainter& painter, const QRectF& rect, const QString& name)
{
    painter.save();
    const uint h = qHash(name);
    const QColor fill = QColor::fromHsv(int(h % 360), 90, 110, 230);
    painter.setPen(QPen(fill.lighter(160), 2));
    painter.setBrush(fill);
    const double radius = std::min(rect.width(), rect.height()) * 0.12;
    painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), radius, radius);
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
