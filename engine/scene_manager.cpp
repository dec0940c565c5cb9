#include "engine/scene_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"

#include <QDebug>

namespace engine {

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
    m_active = name;
    m_builders[name](root);
    if (m_loaded)
        m_loaded(name);
}

} // namespace engine
