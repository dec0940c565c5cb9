#include "engine/paint_cache.h"

#include "engine/paint_bands.h"

#include <QHash>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <list>
#include <utility>

namespace engine {

namespace {

// Device coordinates past this are far off any window; rounding them to int would overflow.
constexpr double kMaxCoordinate = 1 << 24;
// A sliced picture is worth its nine draws only past this many pixels.
constexpr qint64 kMinSlicedPixels = 128 * 128;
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
    bool padded = false; // a clear pixel round it, for drawing through a turn

    bool operator==(const Slot& o) const
    {
        return pixels == o.pixels && width == o.width && height == o.height && padded == o.padded && key == o.key;
    }
};

size_t qHash(const Slot& s, size_t seed = 0)
{
    quint64 h = mix(s.key.hash(), (quint64(quint32(s.pixels.width())) << 32) | quint32(s.pixels.height()));
    h = mix(mix(mix(h, bits(s.width)), bits(s.height)), s.padded ? 1 : 0);
    return size_t(h ^ seed);
}

struct Item {
    Slot slot;
    QImage image;
    std::uint64_t screen = 0; // the screen that drew it last
};

// A picture's kind and drawing size, whatever its pixels: what a picture of another pixel size
// may stand in for.
quint64 drawingHash(const Slot& s)
{
    return mix(mix(s.key.hash(), bits(s.width)), bits(s.height));
}

struct Store {
    std::list<Item> items; // most recently drawn first
    QHash<Slot, std::list<Item>::iterator> index;
    QHash<quint64, std::list<Item>::iterator> latest; // by drawingHash: the last one drawn
    bool standIn = false;
    bool standInsAllowed = false;
    std::uint64_t screen = 0;
    qsizetype bytes = 0;
    qsizetype budget = PaintCache::kDefaultBudget;
    std::array<quint64, kSeenSlots> seen{};
};

Store& store()
{
    static Store s;
    return s;
}

void forget(Store& s, std::list<Item>::iterator it)
{
    s.bytes -= it->image.sizeInBytes();
    s.index.remove(it->slot);
    if (const auto l = s.latest.constFind(drawingHash(it->slot)); l != s.latest.cend() && *l == it)
        s.latest.erase(l);
    s.items.erase(it);
}

void evictOver(Store& s, qsizetype budget)
{
    while (s.bytes > budget && !s.items.empty())
        forget(s, std::prev(s.items.end()));
}

// The kept picture of the same drawing at another pixel size, to stand in for it; null if none.
const Item* standInFor(const Store& s, const Slot& slot)
{
    const auto l = s.latest.constFind(drawingHash(slot));
    if (l == s.latest.cend())
        return nullptr;
    const Item& item = **l;
    return item.slot.key == slot.key && item.slot.width == slot.width && item.slot.height == slot.height ? &item : nullptr;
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

// A turned picture carries a clear pixel on every side: drawn without smoothed polygon edges
// (one span a row, see paint_bands.h), its border still fades out through the smooth scaling.
constexpr int kTurnPad = 1;

QImage makeImage(QSize pixels, const QSizeF& size, const PaintCache::Draw& make, bool padded = false)
{
    const int pad = padded ? kTurnPad : 0;
    QImage image(pixels + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.translate(pad, pad);
    p.scale(pixels.width() / size.width(), pixels.height() / size.height());
    make(p, QRectF(QPointF(0, 0), size));
    p.end();
    return image;
}

// A turned picture goes through the painter's transform, smoothly scaled, in bands of rows.
void drawTurned(QPainter& painter, const QRectF& target, const QImage& image, bool padded)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QRectF drawn = target;
    if (padded) {
        const int pad = kTurnPad;
        const double dx = target.width() / (image.width() - 2 * pad) * pad;
        const double dy = target.height() / (image.height() - 2 * pad) * pad;
        drawn = target.adjusted(-dx, -dy, dx, dy);
    }
    const QRect device = painter.worldTransform().mapRect(drawn).toAlignedRect();
    drawInBands(painter, device, kOneSpanRows, [&] { painter.drawImage(drawn, image); });
    painter.restore();
}

void drawImage(QPainter& painter, const QRectF& target, const std::optional<DeviceBlit>& blit, const QImage& image)
{
    if (blit)
        PaintCache::blit(painter, *blit, image);
    else
        drawTurned(painter, target, image, true);
}

// Another pixel size of the picture, smoothly scaled onto the target (one span a row).
void drawStandIn(QPainter& painter, const QRectF& target, const std::optional<DeviceBlit>& blit, const Item& item)
{
    const int pad = item.slot.padded ? kTurnPad : 0;
    const QRectF source(pad, pad, item.image.width() - 2 * pad, item.image.height() - 2 * pad);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QRectF drawn = target;
    if (blit) {
        painter.setWorldTransform(deviceTransform(*blit, target.size()));
        drawn = QRectF(QPointF(0, 0), target.size());
    }
    const QRect device = painter.worldTransform().mapRect(drawn).toAlignedRect();
    drawInBands(painter, device, kOneSpanRows, [&] { painter.drawImage(drawn, item.image, source); });
    painter.restore();
}

void drawUncached(QPainter& painter, const QRectF& target, const std::optional<DeviceBlit>& blit, QSize pixels,
                  const PaintCache::Draw& make, PaintCache::Uncached uncached)
{
    if (uncached == PaintCache::Uncached::Layer) {
        const QImage image = makeImage(pixels, target.size(), make, !blit);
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

void PaintCache::fillRect(QPainter& painter, const QRectF& rect, const QColor& color)
{
    const QTransform& t = painter.worldTransform();
    if (t.type() > QTransform::TxScale) {
        drawInBands(painter, t.mapRect(rect).toAlignedRect(), kShapeRows, [&] { painter.fillRect(rect, color); });
        return;
    }
    // An opaque fill of a moved or scaled rect is a plain store; a translucent one blends.
    if (color.alpha() == 255 && painter.opacity() >= 1) {
        painter.fillRect(rect, color);
        return;
    }
    drawInBands(painter, t.mapRect(rect).toAlignedRect(), kEdgeSpanRows, [&] { painter.fillRect(rect, color); });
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
    Slot slot{key, pixels, target.width(), target.height(), !blit};
    if (const auto found = s.index.constFind(slot); found != s.index.cend()) {
        const std::list<Item>::iterator it = *found;
        it->screen = s.screen;
        s.items.splice(s.items.begin(), s.items, it);
        s.latest.insert(drawingHash(slot), it);
        drawImage(painter, target, blit, it->image);
        return;
    }
    const int pad = blit ? 0 : 2 * kTurnPad;
    const qsizetype bytes = qsizetype(pixels.width() + pad) * (pixels.height() + pad) * 4;
    // A picture whose pixel size moves every frame (a card turning over, a panel swelling)
    // is drawn from the size kept last until it stays at one size; then it is made at it.
    const bool again = repeated(s, slot);
    if (s.standInsAllowed && bytes <= s.budget && !again) {
        if (const Item* other = standInFor(s, slot)) {
            drawStandIn(painter, target, blit, *other);
            s.standIn = true;
            return;
        }
    }
    if (bytes > s.budget || (keep == Keep::WhenRepeated && !again)) {
        drawUncached(painter, target, blit, pixels, make, uncached);
        return;
    }
    // `make` may draw other cached pictures (a tint draws its sprite): insert only afterwards.
    QImage image = makeImage(pixels, target.size(), make, !blit);
    if (image.isNull())
        return;
    s.bytes += image.sizeInBytes();
    s.items.push_front(Item{std::move(slot), std::move(image), s.screen});
    s.index.insert(s.items.front().slot, s.items.begin());
    s.latest.insert(drawingHash(s.items.front().slot), s.items.begin());
    evictOver(s, s.budget);
    drawImage(painter, target, blit, s.items.front().image);
}

void PaintCache::screenChanged()
{
    Store& s = store();
    ++s.screen;
    for (auto it = s.items.begin(); it != s.items.end();) {
        const auto next = std::next(it);
        if (it->screen + 1 < s.screen)
            forget(s, it);
        it = next;
    }
}

void PaintCache::drawSliced(QPainter& painter, const QRectF& target, const PaintKey& key, const QSizeF& corner,
                            const Draw& make)
{
    const std::optional<DeviceBlit> blit = snap(painter.worldTransform(), target);
    if (!blit || blit->mirrorX || blit->mirrorY || !(corner.width() >= 0 && corner.height() >= 0)) {
        draw(painter, target, key, make);
        return;
    }
    const QRect d = blit->rect;
    const double sx = d.width() / target.width();
    const double sy = d.height() / target.height();
    // Device pixels of a corner, with a pixel more for the smoothed edge.
    const int cx = int(std::ceil(corner.width() * sx)) + 1;
    const int cy = int(std::ceil(corner.height() * sy)) + 1;
    const QSize small(2 * cx + 1, 2 * cy + 1);
    if (small.width() >= d.width() || small.height() >= d.height() ||
        qint64(d.width()) * d.height() < kMinSlicedPixels + qint64(small.width()) * small.height()) {
        draw(painter, target, key, make);
        return;
    }
    // The same drawing at the same scale, just wide and high enough for its corners and a
    // pixel of its edges and middle between them.
    Store& s = store();
    const Slot slot{key, small, small.width() / sx, small.height() / sy, false};
    QImage picture;
    if (const auto found = s.index.constFind(slot); found != s.index.cend()) {
        const std::list<Item>::iterator it = *found;
        it->screen = s.screen;
        s.items.splice(s.items.begin(), s.items, it);
        picture = it->image;
    } else {
        picture = makeImage(small, QSizeF(slot.width, slot.height), make);
        if (picture.isNull())
            return;
        s.bytes += picture.sizeInBytes();
        s.items.push_front(Item{slot, picture, s.screen});
        s.index.insert(s.items.front().slot, s.items.begin());
        evictOver(s, s.budget);
    }
    const QColor middle = picture.pixelColor(cx, cy);
    painter.save();
    painter.resetTransform(); // from here on in device pixels
    const QRect shown = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : d;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int w = d.width() - 2 * cx;
    const int h = d.height() - 2 * cy;
    const int right = d.left() + d.width() - cx;
    const int bottom = d.top() + d.height() - cy;
    // Corners as they are.
    const auto copyCorner = [&](QPoint to, const QRect& from) {
        if (QRect(to, from.size()).intersects(shown))
            painter.drawImage(to, picture, from);
    };
    copyCorner(QPoint(d.left(), d.top()), QRect(0, 0, cx, cy));
    copyCorner(QPoint(right, d.top()), QRect(cx + 1, 0, cx, cy));
    copyCorner(QPoint(d.left(), bottom), QRect(0, cy + 1, cx, cy));
    copyCorner(QPoint(right, bottom), QRect(cx + 1, cy + 1, cx, cy));
    // Edges: their middle pixel row or column, repeated (a copy without smoothing: Qt does
    // that on the calling thread).
    const auto stretch = [&](const QRect& to, const QRect& from) {
        if (to.intersects(shown))
            painter.drawImage(QRectF(to), picture, QRectF(from));
    };
    stretch(QRect(d.left() + cx, d.top(), w, cy), QRect(cx, 0, 1, cy));
    stretch(QRect(d.left() + cx, bottom, w, cy), QRect(cx, cy + 1, 1, cy));
    stretch(QRect(d.left(), d.top() + cy, cx, h), QRect(0, cy, cx, 1));
    stretch(QRect(right, d.top() + cy, cx, h), QRect(cx + 1, cy, cx, 1));
    const QRect inside(d.left() + cx, d.top() + cy, w, h);
    if (middle.alpha() > 0 && inside.intersects(shown))
        fillRect(painter, QRectF(inside & shown), middle);
    painter.restore();
}

void PaintCache::noteStandIn()
{
    store().standIn = true;
}

bool PaintCache::takeStandIn()
{
    return std::exchange(store().standIn, false);
}

bool PaintCache::standInsAllowed()
{
    return store().standInsAllowed;
}

PaintCache::AllowStandIns::AllowStandIns() : m_was(std::exchange(store().standInsAllowed, true)) {}

PaintCache::AllowStandIns::~AllowStandIns()
{
    store().standInsAllowed = m_was;
}

void PaintCache::clear()
{
    Store& s = store();
    s.index.clear();
    s.latest.clear();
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
