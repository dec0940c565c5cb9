#include "engine/screen_drawer.h"

#include "engine/engine.h"
#include "engine/renderer.h"

#include <utility>

namespace engine {

QRegion ScreenDrawer::refresh(const Node& root, QSize device)
{
    const QRect deviceRect(QPoint(0, 0), device);
    const std::uint64_t version = Engine::lookVersion();
    if (m_built && version == m_version && m_now.device() == deviceRect)
        return {};
    m_version = version;
    m_spare.build(root, letterbox(device), deviceRect);
    const QRegion changed = m_built ? m_spare.changedSince(m_now) : QRegion(deviceRect);
    std::swap(m_now, m_spare);
    m_built = true;
    return changed;
}

} // namespace engine
