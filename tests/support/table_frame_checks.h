#pragma once

// What the table frame keeps the same at every table, checked at one table with its own world:
// the ways of leaving, the mark flag of the player's actions and the mode of another seat's
// profile. A table's tests give only what differs: how it sits down in a running match, and its
// frames.
//
//   testsupport::checkLeaving({.open = [] { ... }, .gameOver = endFrame, .startMatch = nextFrame});
//   testsupport::checkActionMark(world, "TAKE", false, [&] { table->stateBtnActions("take"); });
//   testsupport::checkProfileMode(world, [&] { table->showPlayerInfo(1); }, false);
#include "tests/support/table_test_world.h"

#include <QByteArray>
#include <functional>
#include <memory>

namespace games::table {
class TableController;
}

namespace testsupport {

// A table sat down at in a running match that holds the player (the own cards dealt).
struct TableInMatch {
    std::unique_ptr<TableTestWorld> world;
    games::table::TableController* table = nullptr;
    // The leave button's icon is turned round: a registered leave shown to the player.
    std::function<bool()> leaveIconTurned;
};

struct LeaveCheck {
    // A new world with the table open in its match.
    std::function<TableInMatch()> open;
    // Whole frames, code first: that match's "GAMEOVER", and a next "START_MATCH" dealing the
    // player in again.
    QByteArray gameOver;
    QByteArray startMatch;
    // The table keeps the last results shown until the next match (no clear of its own).
    bool resultsStay = false;
};

// The leave rule, each case from a world of its own: a leave registered during the match goes
// out at its "GAMEOVER", before a next "START_MATCH" however soon it comes; one asked for between
// matches goes out at once; a refused registered leave turns its icon back, the next match is
// drawn and holds the player again, and without one the match ends and clears as usual.
void checkLeaving(const LeaveCheck& check);

// The player's action `command`, sent by `act` at an open table, goes with its mark flag: a
// tracked one starts the silence count again and is the key whose reply stops it; an untracked
// one does neither.
void checkActionMark(TableTestWorld& world, const char* command, bool tracked, const std::function<void()>& act);

// `tapOther` taps the seat of another player while the own player owns the table: the profile
// pop-up opens in the mode "kick" when `kick`, else in the empty mode (no kick offered).
void checkProfileMode(TableTestWorld& world, const std::function<void()>& tapOther, bool kick);

} // namespace testsupport
