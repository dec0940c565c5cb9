#pragma once

#include "core/services/pot_key.h"

#include <QPointF>
#include <QString>
#include <array>
#include <functional>

namespace engine {
class Node;
}

namespace entry {

struct GameRow;

// A game played in a window of the shell's overlay, over whatever scene is shown (the pop-up
// mini games, the slot windows). The window openers open it by its game key.
struct WindowFacts {
    enum class Opening {
        Activate, // shown where it lies among the other windows
        ToFront,  // shown and drawn over the other windows
        Pop,      // shrunk, then shown and grown to popScale, drawn over the other windows
    };

    int slot = -1; // the shell's `loadingGojList` slot
    QString name;  // the window's node name
    QString title; // shown to the player
    QPointF place; // where it opens on the reference screen (offset from the centre)
    Opening opening = Opening::ToFront;
    double popScale = 1;
    // Builds the window under the mini-game layer; none: the placeholder window, until the
    // game itself is built.
    std::function<engine::Node*(engine::Node& layer, const WindowFacts& facts)> build;
};

// A game's row in the lobby's jackpot list: its pots, its event light, its top-slide rows.
struct JackpotFacts {
    int position = -1; // the row, from 0
    QString title;     // "Siêu Anh Hùng"
    QString picture;   // "gameIcon1"
    // The lobby's pot text at the bet levels 100, 500, 1000 and 10000; -1: no pot at that level.
    std::array<int, 4> potSlots{-1, -1, -1, -1};
};

// A board game: its tile enters the wait room it shares with the other board games (the row's
// entry scene) instead of the table list, and the wait room hands over to its table scene.
struct BoardGameFacts {
    QString tableScene; // "TableChessTuongScene"
    // That scene; none: the shared stand-in table, until the game's board is built.
    std::function<void(engine::Node& root)> buildTableScene;
    // The create panel offers the added-time and handicap choices for its tables.
    bool offersHandicap = false;
};

// A game whose content bundle the lobby downloads; its tile enters the game's scene.
struct ContentFacts {
    QString key;              // what its tile passes ("chest"); it also names the bundle file
    QString versionName;      // how the version file names it ("Chest")
    QString loadingText;      // the loading cover's text while its scene comes ("CHEST")
    int progressPicture = -1; // the lobby's picture of the download; the next one is the done mark
    QString versionKey;       // the preference key of the stored bundle's version
    QString mark;             // the letters on its tile ("RB")
    QString title;            // its name on the tile ("Rương báu")
};

// The catalog's game of this key when it has a window; null otherwise.
const GameRow* windowGame(const QString& gameKey);
// The content game of a tile's key ("chest") or of its scene ("Chest"); null for any other.
const GameRow* contentGame(const QString& key);
const GameRow* contentGameOfScene(const QString& scene);

} // namespace entry
