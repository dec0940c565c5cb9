#pragma once

#include <QString>
#include <optional>

namespace lobby {

// The games the lobby enters: the lobby buttons' keys with the game code, title and scene,
// and the three content games whose bundles the lobby downloads.
struct ZoneGame {
    QString gameKey;
    QString title;
    QString scene; // "TableList", "SlotMachineScene" or "WaitChessScene"
};

struct ContentGame {
    QString scene;       // "Chest", "Fish", "Bird"
    QString loadingText; // "CHEST", "FISH", "BIRD"
    int progressPicture; // entry of the lobby's pictures; the next one is the finished mark
    QString versionKey;  // preference key of the stored version
    QString bundleKey;   // the key the bundle file is named by
    QString title;       // the name the player sees
};

// The catalog row of a lobby button's key; none for an unknown key.
std::optional<ZoneGame> zoneGameOf(const QString& key);
// "chest", "fish" and "bird"; none for any other key.
std::optional<ContentGame> contentGameOf(const QString& key);
// The content game of a scene ("Chest", "Fish", "Bird"); none for any other scene.
std::optional<ContentGame> contentGameOfScene(const QString& scene);

} // namespace lobby
