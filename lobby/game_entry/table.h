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
};

// The catalog row of a lobby button's key; none for an unknown key.
std::optional<ZoneGame> zoneGameOf(const QString& key);

} // namespace lobby
