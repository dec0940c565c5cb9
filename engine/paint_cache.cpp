#include "engine/paint_cache.h"

#include <QHash>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <bit>
#include <cmath>
#include <list>

namespace engine {

namespace {

// Device coordinates past this are far off any window; rounding them to int would overflow.
constexpr double kMaxCoordinate = 1 << 24;
// Sizes seen once, for Keep::WhenRepeated: a small direct-mapped table that forgets freely.
constexpr int kSeenSlots = 1024;

quint64 mix(quint64 h, quint64 v)
{
    h ^= v;
    h *= 0x9e3779b97f4a7c15ULL;
    return h ^ (h >> 29);
}

quint64 bits(double d)
{
    return std::bit_cast<quint64>(d);
}

// One kept picture: what it shows, at what pixel size, made for what logical size (the
// drawing's proportions, line widths and radii depend on it).
struct Slot {
    PaintKey key;
    QSize pixels;
    double width = 0;
    double height = 0;

    bool operator==(const Slot& o) const
    {
        return pixels == o.pixels && width == o.width && height == o.height && key == o.key;
    }
};

size_t qHash(const Slot& s, size_t seed = 0)
{
    quint64 h = mix(s.key.hash(), (quint64(quint32(s.pixels.width())) << 32) | quint32(s.pixels.height()));
    h = mix(mix(h, bits(s.width)), bits(s.height));
    return size_t(h ^ seed);
}

struct Item {
    Slot slot;
    QImage image;
};

struct Store {
    std::list<Item> items; // most recently drawn first
    QHash<Slot, std::list<Item>::iterator> index;
    qsizetype bytes = 0;
    qsizetype budget = PaintCache::kDefaultBudget;
    std::array<quint64, kSeenSlots> seen{};
};

Store& store()
{
    static Store s;
    return s;
}

void evictOver(Store& s, qsizetype budget)
{
    while (s.bytes > budget && !s.items.empty()) {
        const Item& last = s.items.back();
        s.bytes -= last.image.sizeInBytes();
        s.index.remove(last.slot);
        s.items.pop_back();
    }
}

// True when this slot was asked for before (as far as the small table remembers).
bool repeated(Store& s, const Slot& slot)
{
    const quint64 h = qHash(slot) | 1; // never the empty marker
    quint64& cell = s.seen[h % kSeenSlots];
    const bool again = cell == h;
    cell = h;
    return again;
}

// Maps (0, 0, size) onto the device rect of `blit`, mirrored as the painter was.
QTransform deviceTransform(const DeviceBlit& blit, const QSizeF& size)
{
    const QRect& r = blit.rect;
    const double sx = r.width() / size.width();
    const double sy = r.height() / size.height();
    return QTransform(blit.mirrorX ? -sx : sx, 0, 0, blit.mirrorY ? -sy : sy,
                      blit.mirrorX ? r.left() + r.width() : r.left(), blit.mirrorY ? r.top() + r.height() : r.top());
}

QImage makeImage(QSize pixels, const QSizeF& size, const PaintCache::Draw& make)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.scale(pixels.width() / size.width(), pixels.height() / size.height());
    make(p, QRectF(QPointF(0, 0), size));
    p.end();
    return image;
}

// A turned picture goes through the painter's transform; smoothing keeps its edges clean.
void drawTurned(QPainter& painter, const QRectF& target, const QImage& image)
{
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

void drawImage(QPainter& painter, const QRectF& target, const std::optional<DeviceBlit>& blit, const QImage& image)
{
    if (blit)
        PaintCache::blit(painter, *blit, image);
    else
        drawTurned(painter, target, image);
}

void drawUncached(QPainter& painter, const QRectF& target, const std::optional<DeviceBlit>& blit, QSize pixels,
                  const PaintCache::Draw& make, PaintCache::Uncached uncached)
{
    if (uncached == PaintCache::Uncached::Layer) {
        const QImage image = makeImage(pixels, target.size(), make);
        if (!image.isNull())
            drawImage(painter, target, blit, image);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (blit) {
        // The same whole-pixel rect a kept copy would have filled.
        painter.setWorldTransform(deviceTransform(*blit, target.size()));
        make(painter, QRectF(QPointF(0, 0), target.size()));
    } else {
        make(painter, target);
    }
    painter.restore();
}

} // namespace

PaintKey::PaintKey(Kind kind, const QString& name, const Look& look)
    : kind(kind), name(name), look(look), nameHash(hashName(name))
{
}

quint64 PaintKey::hashName(const QString& name)
{
    // FNV-1a over the UTF-16 units: stable from run to run, so tests can rely on it.
    quint64 h = 0xcbf29ce484222325ULL;
    for (const QChar c : name) {
        h ^= c.unicode();
        h *= 0x100000001b3ULL;
    }
    return h;
}

quint64 PaintKey::hash() const
{
    quint64 h = mix(nameHash, quint64(kind));
    for (const quint64 v : look)
        h = mix(h, v);
    return h;
}

bool PaintKey::operator==(const PaintKey& o) const
{
    return nameHash == o.nameHash && kind == o.kind && look == o.look && name == o.name;
}

std::optional<DeviceBlit> PaintCache::snap(const QTransform& t, const QRectF& target)
{
    if (t.type() > QTransform::TxScale || t.m11() == 0 || t.m22() == 0)
        return std::nullopt;
    const QRectF device = t.mapRect(target);
    if (!(std::abs(device.left()) < kMaxCoordinate && std::abs(device.right()) < kMaxCoordinate &&
          std::abs(device.top()) < kMaxCoordinate && std::abs(device.bottom()) < kMaxCoordinate))
        return std::nullopt;
    // Round each edge, half up everywhere, so a picture moved by whole pixels keeps its size.
    const auto edge = [](double v) { return int(std::floor(v + 0.5)); };
    const int left = edge(device.left());
    const int top = edge(device.top());
    const int width = std::max(1, edge(device.right()) - left);
    const int height = std::max(1, edge(device.bottom()) - top);
    return DeviceBlit{QRect(left, top, width, height), t.m11() < 0, t.m22() < 0};
}

void PaintCache::blit(QPainter& painter, const DeviceBlit& blit, const QImage& image)
{
    const QTransform world = painter.worldTransform();
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    if (smooth)
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!blit.mirrorX && !blit.mirrorY) {
        painter.setWorldTransform(QTransform());
        painter.drawImage(blit.rect.topLeft(), image);
    } else {
        painter.setWorldTransform(deviceTransform(blit, QSizeF(blit.rect.size())));
        painter.drawImage(QPoint(0, 0), image);
    }
    painter.setWorldTransform(world);
    if (smooth)
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void PaintCache::draw(QPainter& painter, const QRectF& target, const PaintKey& key, const Draw& make, Keep keep,
                      Uncached uncached)
{
    if (!(target.width() > 0 && target.height() > 0))
        return;
    const QTransform& t = painter.worldTransform();
    const std::optional<DeviceBlit> blit = snap(t, target);
    QSize pixels;
    if (blit) {
        pixels = blit->rect.size();
    } else if (t.type() > QTransform::TxScale) {
        const double sx = std::hypot(t.m11(), t.m12());
        const double sy = std::hypot(t.m21(), t.m22());
        const double w = target.width() * sx;
        const double h = target.height() * sy;
        if (!(w < kMaxCoordinate && h < kMaxCoordinate))
            return;
        pixels = QSize(std::max(1, int(std::lround(w))), std::max(1, int(std::lround(h))));
    } else {
        return; // flattened to nothing, or far off the window
    }

    Store& s = store();
    Slot slot{key, pixels, target.width(), target.height()};
    if (const auto found = s.index.constFind(slot); found != s.index.cend()) {
        s.items.splice(s.items.begin(), s.items, *found);
        drawImage(painter, target, blit, s.items.front().image);
        return;
    }
    const qsizetype bytes = qsizetype(pixels.width()) * pixels.height() * 4;
    if (bytes > s.budget || (keep == Keep::WhenRepeated && !repeated(s, slot))) {
        drawUncached(painter, target, blit, pixels, make, uncached);
        return;
    }
    // `make` may draw other cached pictures (a tint draws its sprite): insert only afterwards.
    QImage image = makeImage(pixels, target.size(), make);
    if (image.isNull())
        return;
    s.bytes += image.sizeInBytes();
    s.items.push_front(Item{std::move(slot), std::move(image)});
    s.index.insert(s.items.front().slot, s.items.begin());
    evictOver(s, s.budget);
    drawImage(painter, target, blit, s.items.front().image);
}

void PaintCache::clear()
{
    Store& s = store();
    s.index.clear();
    s.items.clear();
    s.bytes = 0;
    s.seen.fill(0);
}

int PaintCache::size()
{
    return int(store().items.size());
}

qsizetype PaintCache::bytes()
{
    return store().bytes;
}

qsizetype PaintCache::budget()
{
    return store().budget;
}

void PaintCache::setBudget(qsizetype bytes)
{
    Store& s = store();
    s.budget = std::max<qsizetype>(0, bytes);
    evictOver(s, s.budget);
}

} // namespace engine
