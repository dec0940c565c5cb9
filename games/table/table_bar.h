#pragma once

// What every table scene has round its felt: the leave notice over the table, the leave button
// top left with its icon, the title under it, the help, settings and chat buttons top right, and
// the help panel.
//
//   const table::TableBar bar = table::addTableBar(s, art.leaveIcon);
//   w.title = table::addTableTitle(s, QStringLiteral("PHỎM"));
//   const table::HelpPanel help = table::addHelpPanel(s, QString::fromUtf8(kHelpText));
//   table::bindTableBar(bar, help.close, weak, &MyController::openSetting, &MyController::showHelp);
#include "games/table/scene_clicks.h"

#include <QString>
#include <functional>

namespace engine {
class Layout;
class Node;
class Text;
} // namespace engine

namespace games::table {

struct TableBar {
    engine::Node* leaveNotice = nullptr; // "LeaveNotice", hidden, its text inside
    engine::Text* leaveNoticeText = nullptr;
    engine::Node* leaveButton = nullptr; // "LeaveButton"
    engine::Node* leaveIcon = nullptr;   // its "Icon"; none when the table draws its own
    engine::Node* chatButton = nullptr;  // "ChatButton"
    engine::Node* settingsButton = nullptr; // "SettingsButton"
    engine::Node* helpButton = nullptr;  // "HelpButton"
};

// Adds the bar to the screen, with the table's chat (addTableChat). An empty `leavePicture`
// leaves the leave button without an icon.
TableBar addTableBar(engine::Layout& screen, const QString& leavePicture);

// What the players say at the table reaches the chat box and their seats while the screen
// shows; the table's own chat button is its one way into the chat, so the lobby's floating
// shortcut steps aside meanwhile.
void addTableChat(engine::Layout& screen);

// "Title": the game's name (and, once the frame titles the table, its bet) under the leave
// button, read from the left. The top bar between the leave button and the right-hand buttons
// is the shell's VIP button's and the top seat's, whatever the bet's length.
engine::Text* addTableTitle(engine::Layout& screen, const QString& gameName);

// "HelpPanel": a titled panel of one text, taking the touches over the table while it is open,
// with its close button "HelpClose".
struct HelpPanel {
    engine::Node* panel = nullptr;
    engine::Node* close = nullptr;
};
HelpPanel addHelpPanel(engine::Layout& screen, const QString& text);

// Wires the bar: leave and chat to the frame's own calls, settings to `openSettings(c)`, help
// and `helpClose` to `showHelp(c, true)` and `showHelp(c, false)` (members or callables).
template <class Controller, class Settings, class Help>
void bindTableBar(const TableBar& bar, engine::Node* helpClose, engine::Weak<Controller> controller,
                  Settings openSettings, Help showHelp)
{
    bindClick(bar.leaveButton, controller, [](Controller& c) { c.showNoti(); });
    bindClick(bar.chatButton, controller, [](Controller& c) { c.showChatBox(); });
    bindClick(bar.settingsButton, controller, [openSettings](Controller& c) { std::invoke(openSettings, c); });
    bindClick(bar.helpButton, controller, [showHelp](Controller& c) { std::invoke(showHelp, c, true); });
    bindClick(helpClose, controller, [showHelp](Controller& c) { std::invoke(showHelp, c, false); });
}

} // namespace games::table
