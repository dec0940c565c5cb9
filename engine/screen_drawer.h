#pragma once

#include "engine/display_list.h"

#include <QRegion>
#include <QSize>
#include <cstdint>

class QPainter;

namespace engine {

class Node;

// Keeps what a window shows and tells which of its pixels a frame changed: nothing when no
// node, graphic or tree change happened, else the old and new places of what changed.
class ScreenDrawer {
public:
    // The device pixels to repaint since the last call, after bringing the list up to date.
    QRegion refresh(const Node& root, QSize device);
    // Draws `region` from the list as last refreshed.
    // Pictures whose size moves may be drawn from another size a frame (see PaintCache).
    void paint(QPainter& painter, const QRegion& region) const;
    const DisplayList& list() const { return m_now; }

private:
    DisplayList m_now;
    DisplayList m_spare; // the previous list, kept to reuse its storage
    std::uint64_t m_version = 0;
    bool m_built = false;
};

} // namespace engine
