#pragma once

namespace engine {
class Node;
}

namespace entry {

class LoadingControl;

// The floating chat shortcut over the lobby (loadingGojList slot 21): a small round button at
// the right edge, above the lobby's events column. Hidden until the login shows it; the lobby
// hides it while a panel covers the lobby. Pressing it opens the chat box on the general
// channel (ChatBox::OpenChat), and closing the box brings it back (ChatBox::CloseChat).
namespace ChatShortcut {

// Where it sits, from the right edge and the middle of the screen: right of the table list's
// bet panel, above the lobby's events column, below both top bars.
constexpr double kFromRight = 52;
constexpr double kY = 315;
constexpr double kDiameter = 84;

// Builds it under `parent`, hidden, and registers it in slot 21.
engine::Node* build(engine::Node& parent, LoadingControl& shell);
// The press: the login form when the player is not logged in, else the chat box.
void press();

} // namespace ChatShortcut

} // namespace entry
