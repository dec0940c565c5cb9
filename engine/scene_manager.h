#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <map>

namespace engine {

class Engine;
class Node;

// Named scene builders. A load happens at the end of the frame: every node under the root that
// is not marked to survive loads is destroyed, then the new scene's builder runs.
class SceneManager {
public:
    using Builder = std::function<void(Node& root)>;
    using LoadedListener = std::function<void(const QString& name)>;

    explicit SceneManager(Engine& engine) : m_engine(engine) {}

    void registerScene(const QString& name, Builder builder);
    bool hasScene(const QString& name) const { return m_builders.count(name) > 0; }
    // Returns false (and changes nothing) for an unknown scene.
    bool load(const QString& name);
    const QString& activeScene() const { return m_active; }
    const QString& pendingScene() const { return m_pending; }
    // How many loads were asked for so far, and the scene of the last: a load of the scene
    // already shown still builds it anew.
    std::uint64_t loadsAsked() const { return m_loadsAsked; }
    const QString& lastAsked() const { return m_lastAsked; }
    void setLoadedListener(LoadedListener listener) { m_loaded = std::move(listener); }
    // How many scenes have been built so far.
    std::uint64_t loadCount() const { return m_loads; }

    void flush(); // called by the engine at the end of a frame

private:
    Engine& m_engine;
    std::map<QString, Builder> m_builders;
    QString m_active;
    QString m_pending;
    QString m_lastAsked;
    std::uint64_t m_loadsAsked = 0;
    LoadedListener m_loaded;
    std::uint64_t m_loads = 0;
};

} // namespace engine
