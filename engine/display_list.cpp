#include "engine/display_list.h"

#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/paint_cache.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// World is y-up with the origin at the lower left; drawing is y-down with it at the top left.
const QTransform kWorldToReference(1, 0, 0, -1, 0, Engine::kReferenceHeight);
const QTransform kFlipLocal(1, 0, 0, -1, 0, 0);

// Antialiased edges and pens on a rect's border reach a little past it.
constexpr int kEdgeMargin = 2;
// Past this many changed areas one rectangle round them all repaints faster than many.
constexpr size_t kMaxSeparateAreas = 48;

QRectF drawingRect(const Node& n)
{
    const QRectF r = n.rect(); // y-up: (left, bottom, w, h)
    return {r.left(), -(r.top() + r.height()), r.width(), r.height()};
}

bool finiteRect(const QRectF& r)
{
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

// The whole device pixels `area` may touch, inside `limit`.
QRect pixelsOf(const QRectF& area, const QRect& limit)
{
    if (!finiteRect(area))
        return limit;
    const QRectF inside = area.intersected(QRectF(limit.adjusted(-kEdgeMargin, -kEdgeMargin, kEdgeMargin, kEdgeMargin)));
    if (inside.isEmpty())
        return {};
    return inside.toAlignedRect().adjusted(-kEdgeMargin, -kEdgeMargin, kEdgeMargin, kEdgeMargin).intersected(limit);
}

// Whole device pixels that lie entirely inside `area`.
QRect pixelsInside(const QRectF& area)
{
    const int left = int(std::ceil(area.left()));
    const int top = int(std::ceil(area.top()));
    const int right = int(std::floor(area.right()));
    const int bottom = int(std::floor(area.bottom()));
    return right > left && bottom > top ? QRect(left, top, right - left, bottom - top) : QRect();
}

// Marks the entries of `sequence` that lie outside one longest increasing run of it: the
// entries that changed place relative to the others.
std::vector<bool> outsideLongestIncreasing(const std::vector<int>& sequence)
{
    const size_t n = sequence.size();
    std::vector<int> tails;        // index into sequence of the smallest tail of each length
    std::vector<int> previous(n, -1);
    for (size_t i = 0; i < n; ++i) {
        auto at = std::lower_bound(tails.begin(), tails.end(), sequence[i],
                                   [&](int t, int value) { return sequence[size_t(t)] < value; });
        if (at != tails.begin())
            previous[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(int(i));
        else
            *at = int(i);
    }
    std::vector<bool> outside(n, true);
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = previous[size_t(i)])
        outside[size_t(i)] = false;
    return outside;
}

// The rects of `region` joined where two make one rect: a region keeps its rects in bands of
// rows, so two separate rects side by side come out cut into slivers, and a graphic across
// the cuts would be drawn once per sliver.
std::vector<QRect> wholeRects(const QRegion& region)
{
    std::vector<QRect> rects(region.begin(), region.end());
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects.size() && !joined; ++i)
            for (size_t j = i + 1; j < rects.size() && !joined; ++j) {
                QRect& a = rects[i];
                const QRect& b = rects[j];
                const bool stacked = a.left() == b.left() && a.width() == b.width() &&
                                     (a.bottom() + 1 == b.top() || b.bottom() + 1 == a.top());
                const bool besides = a.top() == b.top() && a.height() == b.height() &&
                                     (a.right() + 1 == b.left() || b.right() + 1 == a.left());
                if (stacked || besides) {
                    a = a.united(b);
                    rects.erase(rects.begin() + std::ptrdiff_t(j));
                    joined = true;
                }
            }
    }
    return rects;
}

} // namespace

void DisplayList::build(const Node& root, const QTransform& referenceToDevice, const QRect& device)
{
    rebuild(root, referenceToDevice, device, nullptr);
}

void DisplayList::rebuild(const Node& root, const QTransform& referenceToDevice, const QRect& device,
                          const DisplayList* previous)
{
    m_items.clear();
    m_clips.clear();
    m_spans.clear();
    m_standIns.clear();
    m_device = device;
    m_worldToDevice = kWorldToReference * referenceToDevice;
    // A list of another tree, screen or scale has nothing to give.
    if (previous && (previous->m_root != &root || previous->m_device != m_device || previous->m_worldToDevice != m_worldToDevice))
        previous = nullptr;
    m_root = &root;
    m_stamp = Node::stampNow();
    m_walked = 0;
    addNode(root, QTransform(), 1, -1, previous, previous && !previous->m_spans.empty() ? 0 : -1, false);
    m_byGraphic.clear();
    m_byGraphic.reserve(m_items.size());
    for (size_t i = 0; i < m_items.size(); ++i)
        m_byGraphic.emplace_back(m_items[i].graphic, int(i));
    std::sort(m_byGraphic.begin(), m_byGraphic.end());
}

void DisplayList::addNode(const Node& n, const QTransform& parentWorld, double parentOpacity, int clip,
                          const DisplayList* old, int oldSpan, bool forced)
{
    if (!n.activeSelf() || n.isDestroying())
        return;
    const double opacity = parentOpacity * n.opacity();
    if (opacity <= 0.0005)
        return;
    const Span* was = oldSpan >= 0 && old->m_spans[size_t(oldSpan)].node == &n ? &old->m_spans[size_t(oldSpan)] : nullptr;
    if (was && !forced && n.treeStamp() <= old->m_stamp) {
        copySubtree(*old, oldSpan, clip);
        return;
    }
    ++m_walked;
    // Changed itself (or its place): it and everything under it is looked at afresh.
    const bool own = forced || !was || n.ownStamp() > old->m_stamp;
    const size_t spanAt = m_spans.size();
    m_spans.push_back(Span{&n, 0, int(m_items.size()), 0, 0, int(m_clips.size()), 0, clip, -1,
                           own ? n.localTransform() * parentWorld : was->world});
    const QTransform world = m_spans[spanAt].world;
    const QTransform drawing = kFlipLocal * world * m_worldToDevice;
    const QRectF rect = drawingRect(n);
    const QRect limit = clip >= 0 ? m_clips[size_t(clip)].bounds : m_device;

    if (own || n.graphicsStamp() > old->m_stamp) {
        for (const auto& c : n.components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !c->isActiveAndEnabled() || limit.isEmpty())
                continue;
            Item item{g, g->lookStamp(), drawing, rect, opacity, n.color(), clip, {}, false};
            item.bounds = pixelsOf(drawing.mapRect(g->paintBounds(rect)), limit);
            if (item.bounds.isEmpty())
                continue;
            item.covers = clip < 0 && drawing.type() <= QTransform::TxScale && g->coversRect(PaintContext{rect, opacity, n.color()});
            m_items.push_back(item);
        }
    } else {
        for (int i = was->firstItem; i < was->ownEnd; ++i) {
            m_items.push_back(old->m_items[size_t(i)]);
            m_items.back().clip = clip;
        }
    }
    m_spans[spanAt].ownEnd = int(m_items.size());

    if (n.childCount() > 0) {
        if (n.clipsChildren()) {
            if (!own && was->ownClip >= 0) {
                m_clips.push_back(old->m_clips[size_t(was->ownClip)]);
                m_clips.back().parent = clip;
            } else {
                m_clips.push_back(Clip{drawing, rect, clip, pixelsOf(drawing.mapRect(rect), limit)});
            }
            clip = int(m_clips.size()) - 1;
            m_spans[spanAt].ownClip = clip;
        }
        // The children as the old list had them, found by node (mostly in the same order).
        std::vector<std::pair<const Node*, int>> oldChildren;
        if (was && old)
            for (int k = oldSpan + 1; k < was->end; k = old->m_spans[size_t(k)].end)
                oldChildren.emplace_back(old->m_spans[size_t(k)].node, k);
        size_t next = 0;
        for (const auto& child : n.children()) {
            int childSpan = -1;
            if (next < oldChildren.size() && oldChildren[next].first == child.get()) {
                childSpan = oldChildren[next++].second;
            } else {
                for (size_t k = 0; k < oldChildren.size(); ++k)
                    if (oldChildren[k].first == child.get()) {
                        childSpan = oldChildren[k].second;
                        next = k + 1;
                        break;
                    }
            }
            addNode(*child, world, opacity, clip, childSpan >= 0 ? old : nullptr, childSpan, own);
        }
    }
    Span& span = m_spans[spanAt];
    span.itemsEnd = int(m_items.size());
    span.clipsEnd = int(m_clips.size());
    span.end = int(m_spans.size());
}

void DisplayList::copySubtree(const DisplayList& old, int at, int clip)
{
    const Span& top = old.m_spans[size_t(at)];
    const int itemShift = int(m_items.size()) - top.firstItem;
    const int clipShift = int(m_clips.size()) - top.firstClip;
    const int spanShift = int(m_spans.size()) - at;
    // A clip index below the subtree's own is the clip the subtree was drawn under.
    const auto moved = [&](int c) { return c >= top.firstClip ? c + clipShift : clip; };
    for (int c = top.firstClip; c < top.clipsEnd; ++c) {
        m_clips.push_back(old.m_clips[size_t(c)]);
        m_clips.back().parent = moved(m_clips.back().parent);
    }
    for (int i = top.firstItem; i < top.itemsEnd; ++i) {
        m_items.push_back(old.m_items[size_t(i)]);
        m_items.back().clip = moved(m_items.back().clip);
    }
    for (int k = at; k < top.end; ++k) {
        Span s = old.m_spans[size_t(k)];
        s.end += spanShift;
        s.firstItem += itemShift;
        s.ownEnd += itemShift;
        s.itemsEnd += itemShift;
        s.firstClip += clipShift;
        s.clipsEnd += clipShift;
        s.clip = moved(s.clip);
        if (s.ownClip >= 0)
            s.ownClip += clipShift;
        m_spans.push_back(s);
    }
}

bool DisplayList::sameClip(int clip, const DisplayList& other, int otherClip) const
{
    while (clip >= 0 && otherClip >= 0) {
        const Clip& a = m_clips[size_t(clip)];
        const Clip& b = other.m_clips[size_t(otherClip)];
        if (a.rect != b.rect || a.drawing != b.drawing)
            return false;
        clip = a.parent;
        otherClip = b.parent;
    }
    return clip < 0 && otherClip < 0;
}

bool DisplayList::sameLook(const Item& a, const DisplayList& other, const Item& b) const
{
    return a.stamp == b.stamp && a.rect == b.rect && a.drawing == b.drawing && a.opacity == b.opacity &&
           a.tint == b.tint && a.bounds == b.bounds && sameClip(a.clip, other, b.clip);
}

QRegion DisplayList::changedSince(const DisplayList& before) const
{
    if (before.m_device != m_device || before.m_worldToDevice != m_worldToDevice)
        return QRegion(m_device);
    std::vector<QRect> areas;
    std::vector<bool> oldSeen(before.m_items.size(), false);
    std::vector<int> keptOld; // old places of the unchanged items, in the new order
    std::vector<int> keptNew;
    for (size_t j = 0; j < m_items.size(); ++j) {
        const Item& now = m_items[j];
        const auto& index = before.m_byGraphic;
        auto at = std::lower_bound(index.begin(), index.end(), std::pair<const Graphic*, int>(now.graphic, -1));
        if (at == index.end() || at->first != now.graphic) {
            areas.push_back(now.bounds);
            continue;
        }
        const Item& was = before.m_items[size_t(at->second)];
        oldSeen[size_t(at->second)] = true;
        if (sameLook(now, before, was)) {
            keptOld.push_back(at->second);
            keptNew.push_back(int(j));
        } else {
            areas.push_back(was.bounds);
            areas.push_back(now.bounds);
        }
    }
    for (size_t i = 0; i < oldSeen.size(); ++i)
        if (!oldSeen[i])
            areas.push_back(before.m_items[i].bounds);
    // Two unchanged items whose order flipped change the pixels they share.
    const std::vector<bool> moved = outsideLongestIncreasing(keptOld);
    for (size_t k = 0; k < moved.size(); ++k)
        if (moved[k])
            areas.push_back(m_items[size_t(keptNew[k])].bounds);

    QRegion region;
    if (areas.size() > kMaxSeparateAreas) {
        QRect all;
        for (const QRect& r : areas)
            all |= r;
        return QRegion(all);
    }
    for (const QRect& r : areas)
        region += r;
    return region;
}

QRegion DisplayList::takeStandInArea()
{
    QRegion area;
    for (const Graphic* g : m_standIns) {
        auto at = std::lower_bound(m_byGraphic.begin(), m_byGraphic.end(), std::pair<const Graphic*, int>(g, -1));
        for (; at != m_byGraphic.end() && at->first == g; ++at)
            area += m_items[size_t(at->second)].bounds;
    }
    m_standIns.clear();
    return area;
}

int DisplayList::firstItemToPaint(const QRect& area) const
{
    for (int i = int(m_items.size()) - 1; i >= 0; --i) {
        const Item& item = m_items[size_t(i)];
        if (item.covers && pixelsInside(item.drawing.mapRect(item.rect)).contains(area))
            return i;
    }
    return -1;
}

void DisplayList::applyClip(QPainter& painter, int clip) const
{
    std::vector<int> chain;
    for (int c = clip; c >= 0; c = m_clips[size_t(c)].parent)
        chain.push_back(c);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Clip& c = m_clips[size_t(*it)];
        painter.setTransform(c.drawing);
        painter.setClipRect(c.rect, Qt::IntersectClip);
    }
}

void DisplayList::paint(QPainter& painter, const QRegion& region) const
{
    const QRegion area = region.intersected(m_device);
    // Rect by rect: a clip of one rectangle keeps Qt on its plain copies, where a clip of
    // several makes it blend span by span (and hand the spans to worker threads).
    for (const QRect& r : wholeRects(area))
        paintRect(painter, r);
}

void DisplayList::paintRect(QPainter& painter, const QRect& area) const
{
    painter.save();
    painter.resetTransform();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Under an opaque picture covering the whole area nothing needs drawing, not even black.
    const int first = firstItemToPaint(area);
    if (first < 0)
        painter.fillRect(area, Qt::black);
    int clip = -1;
    for (size_t i = size_t(std::max(first, 0)); i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        if (!item.bounds.intersects(area))
            continue;
        if (item.clip != clip) {
            if (clip >= 0)
                painter.restore();
            clip = item.clip;
            if (clip >= 0) {
                painter.save();
                applyClip(painter, clip);
            }
        }
        painter.setTransform(item.drawing);
        painter.setOpacity(1);
        PaintCache::takeStandIn();
        item.graphic->paint(painter, PaintContext{item.rect, item.opacity, item.tint});
        if (PaintCache::takeStandIn())
            m_standIns.push_back(item.graphic);
    }
    if (clip >= 0)
        painter.restore();
    painter.restore();
}

} // namespace engine
