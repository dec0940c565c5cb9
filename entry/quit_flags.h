#pragma once

#include <QString>
#include <QStringList>

namespace entry {

// Which tables are told to leave when the running match ends (the player has too few chips to
// play on). The tables themselves are reached through TableRegistry; this holds only the rule
// of which controllers of a game key have such a flag.
class QuitFlags {
public:

    // Which controllers a game key flags: "1" both Tiến lên controllers, "maubinh",
    // "xocdia", "0", "xito", "blackjack" and "chan" one each; any other key (poker too) none.
    static QStringList controllersOf(const QString& gameKey);

    // Sets regQuit on every live table of the key that controllersOf names, in that order;
    // returns how many were set.
    static int flag(const QString& gameKey);
};

} // namespace entry
