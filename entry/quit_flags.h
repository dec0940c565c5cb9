#pragma once

#include <QString>
#include <QStringList>

namespace entry {

// Which tables are told to leave when the running match ends (the player has too few chips to
// play on). The tables themselves are reached through TableRegistry; this holds only the rule
// of which controllers of a game key have such a flag.
class QuitFlags {
public:

    // Which controllers a game key flags: the leave controllers its catalog row names (none
    // for poker, nor for a key without tables).
    static QStringList controllersOf(const QString& gameKey);

    // Sets regQuit on every live table of the key that controllersOf names, in that order;
    // returns how many were set.
    static int flag(const QString& gameKey);
};

} // namespace entry
