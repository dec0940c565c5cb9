#include "engine/scene_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"

#include "engine/paint_cache.h"

#include <QDebug>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

// A screen's nodes and pictures are gone: what the allocator keeps free of them goes back to
// the system, so the next screen starts from what it needs rather than from the peak so far.
void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

void SceneManager::registerScene(const QString& name, Builder builder)
{
    m_builders[name] = std::move(builder);
}

bool SceneManager::load(const QString& name)
{
    if (!hasScene(name)) {
        qCWarning(lcEngine) << "engine: no scene named" << name;
        return false;
    }
    m_pending = name;
    m_lastAsked = name;
    ++m_loadsAsked;
    return true;
}

void SceneManager::flush()
{
    if (m_pending.isEmpty())
        return;
    const QString name = std::exchange(m_pending, QString());
    Node& root = m_engine.root();
    for (const auto& child : root.children())
        if (!child->keepOnLoad())
            child->destroy();
    m_engine.flushDestroyed();
    PaintCache::screenChanged();
    releaseFreedMemory();
    m_active = name;
    ++m_loads;
    m_builders[name](root);
    if (m_loaded)
        m_loaded(name);
}

} // namespace engine
