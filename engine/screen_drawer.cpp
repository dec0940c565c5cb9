/*
 * Rebuilds the display list when the look version or the device size has changed, reports the
 * pixels that differ from the previous list, and paints from the list last refreshed.
 */
#include "engine/screen_drawer.h"

#include "engine/engine.h"
#include "engine/paint_cache.h"
#include "engine/renderer.h"

#include <utility>

namespace engine {

QRegion ScreenDrawer::refresh(const Node& root, QSize device)
{
    const QRect deviceRect(QPoint(0, 0), device);
    const std::uint64_t version = Engine::lookVersion();
    if (m_built && version == m_version && m_now.device() == deviceRect)
        return m_now.hasStandIns() ? m_now.takeStandInArea() : QRegion();
    m_version = version;
    m_spare.rebuild(root, letterbox(device), deviceRect, m_built ? &m_now : nullptr);
    QRegion changed = m_built ? m_spare.changedSince(m_now) : QRegion(deviceRect);
    if (m_built && m_now.hasStandIns())
        changed += m_now.takeStandInArea();
    // Swapped only after the comparison, which needs both lists; the old one becomes the spare for
    // the next rebuild.
    std::swap(m_now, m_spare);
    m_built = true;
    return changed;
}

void ScreenDrawer::paint(QPainter& painter, const QRegion& region) const
{
    const PaintCache::AllowStandIns standIns;
    m_now.paint(painter, region);
}

} // namespace engine
