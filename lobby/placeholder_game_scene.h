#pragma once

#include "engine/component.h"

#include <QString>
#include <QStringList>

namespace engine {
class SceneManager;
}

namespace lobby {

// A scene the lobby leads to whose game is not built yet (the slot machines, the chess rooms,
// the chest, fish and bird games): the game's name, a notice, and "Về sảnh" back to the lobby.
class PlaceholderGame : public engine::Component {
public:
    explicit PlaceholderGame(QString sceneName) : m_sceneName(std::move(sceneName)) {}

    // The scenes it stands in for: the entry scenes of the catalog's games that have no table
    // list (the content games' among them).
    static QStringList sceneNames();
    // Registers it under every one of those scenes the manager does not know yet, so a real
    // scene registered first keeps its place.
    static void registerScenes(engine::SceneManager& scenes);

    // "Về sảnh": the lobby again, which then knows where the player comes from.
    void backToLobby();

protected:
    void start() override;

private:
    QString m_sceneName;
};

} // namespace lobby
