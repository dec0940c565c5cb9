#pragma once

#include <QString>
#include <optional>

namespace games::boards {

// The table the player is about to enter, as the wait room gathered it (from a table's data,
// an invitation, a quick play or a creation). It reaches the app state only once the server
// has let the player in, so a refused entry or a declined invitation leaves the last table's
// fields as they were.
struct TableChoice {
    QString placePath;
    QString password;
    int room = 0;
    int tableId = 0;
    QString bet; // the amount as decimal text
    std::optional<int> matchMinutes;
    std::optional<int> turnSeconds;
};

// Writes the choice into the app state for the table scene, with the mode asked for (1 to
// play, 0 to watch) and the table scene's mode "play".
void recordChoice(const TableChoice& choice, int mode);

} // namespace games::boards
