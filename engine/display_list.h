#pragma once

#include <QColor>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QTransform>
#include <cstdint>
#include <utility>
#include <vector>

class QPainter;

namespace engine {

class Graphic;
class Node;

// What one frame draws, flattened in drawing order: every graphic with its transform,
// opacity, tint, clip and the device pixels it may touch. Comparing two lists tells which
// pixels changed between them, so a frame repaints only those.
//
// The graphics are held by address. Every graphic's destruction bumps the engine's look
// version, so a list built at the current version points only at live graphics.
class DisplayList {
public:
    void build(const Node& root, const QTransform& referenceToDevice, const QRect& device);
    // The same list, taking from `previous` (built before, of the same tree and screen) the
    // parts of the tree that did not change since: only the changed subtrees are walked.
    void rebuild(const Node& root, const QTransform& referenceToDevice, const QRect& device,
                 const DisplayList* previous);

    // The device pixels that may look different now than when `before` was built.
    QRegion changedSince(const DisplayList& before) const;

    // Draws what lies in `region` (device pixels); outside it the painter's pixels are kept.
    void paint(QPainter& painter, const QRegion& region) const;
    void paintAll(QPainter& painter) const { paint(painter, QRegion(m_device)); }

    // The places of the graphics that drew a stand-in (see PaintCache::noteStandIn) since the
    // last take, to be drawn again.
    bool hasStandIns() const { return !m_standIns.empty(); }
    QRegion takeStandInArea();

    const QRect& device() const { return m_device; }
    int itemCount() const { return int(m_items.size()); }
    // The nodes the last build looked at itself rather than took whole from the list before.
    int walkedNodes() const { return m_walked; }

private:
    struct Clip {
        QTransform drawing;
        QRectF rect;
        int parent = -1;
        QRect bounds;
    };
    struct Item {
        Graphic* graphic = nullptr;
        std::uint64_t stamp = 0;
        QTransform drawing;
        QRectF rect;
        double opacity = 1;
        QColor tint;
        int clip = -1;
        QRect bounds;
        bool covers = false; // opaque over its whole rect, which is whole device pixels here
    };

    // What one node gave the list: its own items, then its subtree's, in drawing order.
    struct Span {
        const Node* node = nullptr;
        int end = 0; // past the subtree's last span
        int firstItem = 0;
        int ownEnd = 0;   // past the node's own items
        int itemsEnd = 0; // past the subtree's
        int firstClip = 0;
        int clipsEnd = 0;
        int clip = -1;    // what the node is drawn under
        int ownClip = -1; // what its children are drawn under, when it clips them
        QTransform world;
    };

    // `oldSpan`: the node's span in `old`, or -1; `forced`: a node above it changed.
    void addNode(const Node& n, const QTransform& parentWorld, double parentOpacity, int clip, const DisplayList* old,
                 int oldSpan, bool forced);
    void copySubtree(const DisplayList& old, int at, int clip);
    bool sameClip(int clip, const DisplayList& other, int otherClip) const;
    bool sameLook(const Item& a, const DisplayList& other, const Item& b) const;
    int firstItemToPaint(const QRect& area) const;
    void applyClip(QPainter& painter, int clip) const;
    void paintRect(QPainter& painter, const QRect& area) const;

    QTransform m_worldToDevice;
    QRect m_device;
    std::vector<Item> m_items;
    std::vector<Clip> m_clips;
    std::vector<Span> m_spans; // in drawing order
    const Node* m_root = nullptr;
    std::uint64_t m_stamp = 0; // the tree as of this change stamp
    int m_walked = 0;
    std::vector<std::pair<const Graphic*, int>> m_byGraphic; // sorted, for matching lists
    mutable std::vector<const Graphic*> m_standIns;
};

} // namespace engine
