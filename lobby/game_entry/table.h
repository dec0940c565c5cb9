#pragma once

#include <QString>
#include <optional>

namespace lobby {

// The games the lobby enters: the lobby buttons' keys with the game code, title and scene.
// (The content games whose bundles the lobby downloads are the catalog's: entry::contentGame.)
struct ZoneGame {
    QString gameKey;
    QString title;
    QString scene; // "TableList", "SlotMachineScene" or "WaitChessScene"
    double wait = 0.05;    // seconds the entry waits once it has asked for the scene
    bool unscaledWait = false;
};

// The catalog row of a lobby button's key; none for an unknown key.
std::optional<ZoneGame> zoneGameOf(const QString& key);

} // namespace lobby
