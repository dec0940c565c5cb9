#pragma once

// The paths a script names nodes by, and the shown tree written out for a script's author.
// A path is names joined by "/" from the root ("Lobby/Games/Tile"); a part "Card#3" is the
// third child of that name (counting from 1), for rows of like nodes such as a hand's cards.
#include <QString>
#include <QStringView>

namespace engine {

class Node;

// The node at `path` under `root`, or null (also for a malformed "#K").
Node* findScriptPath(const Node& root, QStringView path);
// The path of `node` as findScriptPath reads it: "#K" after a name its parent holds more
// than once.
QString scriptPathOf(const Node& node);
// One line per shown node under `root`, in drawing order: its path, its kind, its text in
// quotes when it has one, its picture's name in brackets when it has one, and its rect on the
// reference screen (left,top widthxheight, y down).
QString shownNodeTree(const Node& root);

} // namespace engine
