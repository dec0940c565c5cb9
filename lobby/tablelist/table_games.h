#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace lobby::tablelist {

// One table game as the table list knows it: by the game code the lobby leaves in
// AppState::currentGameKey.
struct TableGame {
    QString gameKey;
    int capacity = 0; // seats at one table
    QString scene;    // the table scene loaded once the server seats the player
    QString title;    // shown when the app state carries none
};

// The table list's view of the catalog's table games.
std::optional<TableGame> tableGameOf(const QString& gameKey);
// The game whose table scene this is.
std::optional<TableGame> tableGameOfScene(const QString& scene);
// Seats at a table of the game; 0 for a game code the table list does not know, so that no
// listed table fits and a table is always created.
int tableCapacity(const QString& gameKey);
// The table scene of the game; empty for a game code the table list does not know.
QString tableSceneOf(const QString& gameKey);
// The table scenes of every table game, in the catalog's order.
QStringList tableSceneNames();
// Whether a screen marker is the one a table game leaves when the server put the player out
// of its table: its marker (or scene name) followed by "K".
bool isPutOutMarker(const QString& screen);

} // namespace lobby::tablelist
