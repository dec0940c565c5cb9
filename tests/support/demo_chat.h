#pragma once

// Table chat as a player has it, through the real client: the table bar's chat button, the
// chat box's input and its send button, and what comes back from the server in the chat list
// and in the speaker's bubble at their seat.
#include "tests/support/shell_test_world.h"

#include <QString>

namespace engine {
class Node;
}

namespace games::table {
class SeatBoard;
}

namespace testsupport {

// Opens the chat from the shown table's chat button (the card tables' "ChatButton" unless
// named), types `text` into the chat box's input and presses the table tab's send button.
// False, with a failure that names the step.
bool sayAtTable(ShellTestWorld& world, const QString& text, const QString& chatButton = QStringLiteral("ChatButton"));

// Steps until the chat list shows `line`; false when it does not come.
bool chatListShows(ShellTestWorld& world, const QString& line);

// Steps until the chat list shows "`speaker`: `text`" and the bubble at the speaker's seat
// shows `text`. False, with a failure that says what did not show, when that does not come.
bool heardAtTable(ShellTestWorld& world, const games::table::SeatBoard& board, const QString& speaker,
                  const QString& text);

// Raises the lobby's floating chat shortcut as the login leaves it; null when the shell has none.
engine::Node* raiseChatShortcut(ShellTestWorld& world);

// At the shown table: the shortcut stays aside (the bar's chat button is the table's one
// opener), and each of two lines, one of them with markup in it, comes back to the chat list
// and to the bubble at `speaker`'s seat as typed.
void expectTableChat(ShellTestWorld& world, const games::table::SeatBoard& board,
                     const QString& speaker = QStringLiteral("demo"));

} // namespace testsupport
