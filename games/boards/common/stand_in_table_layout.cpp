/*
 * Builds the placeholder table scene, lays the chess widgets over it and returns pointers to the
 * pieces. Pieces of the placeholder are looked up by name and may be null, while the others are
 * added here. No click is wired at this stage: buildStandInTable binds the returned buttons, and
 * TableNavigation switches the nodes gathered in `navigation`.
 */
#include "games/boards/common/stand_in_table_layout.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_layout.h"
#include "engine/widgets/scroll_view.h"
#include "games/boards/common/board_style.h"
#include "games/boards/common/invite_list.h"
#include "games/boards/common/popup_pieces.h"
#include "games/boards/common/table_popups.h"
#include "games/table/placeholder_table_scene.h"
#include "games/table/table_bar.h"

namespace games::boards {

namespace {

engine::Text* textOf(engine::Node* node)
{
    return node ? node->getComponent<engine::Text>() : nullptr;
}

// The sit and stand buttons share one place, (-300, -200), so one of them must be hidden at a
// time. Stand starts hidden, and TableNavigation swaps the two after the server accepts a seat
// change.
void buildSeatBar(engine::Layout& screen, StandInLayout& l)
{
    l.sitButton = entry::style::addButton(screen, QStringLiteral("Sit"), QStringLiteral("Ngồi vào bàn"), -300, -200,
                                          entry::style::kOkButton, 260);
    l.standButton = entry::style::addButton(screen, QStringLiteral("Stand"), QStringLiteral("Đứng dậy"), -300, -200,
                                            look::kButton, 260);
    l.standButton->node()->setActive(false);
    l.chatButton = entry::style::addButton(screen, QStringLiteral("TableChat"), QStringLiteral("Trò chuyện"), 0, -200,
                                           look::kButton, 260);
    l.inviteButton = entry::style::addButton(screen, QStringLiteral("Invite"), QStringLiteral("Mời chơi"), 300, -200,
                                             look::kButton, 260);
    // The order is fixed: showSeatButtons takes index 0 as sit and index 1 as stand.
    l.navigation.seatButtons = {l.sitButton->node(), l.standButton->node()};
    table::addTableChat(screen);
}

} // namespace

StandInLayout buildStandInLayout(engine::Node& root, const QString& sceneName)
{
    StandInLayout l;
    games::buildPlaceholderTableScene(root, sceneName);
    l.screen = root.findChild(sceneName);
    // The null screen in the returned layout is how the caller learns that the scene could not be
    // built.
    if (!l.screen)
        return l;
    // The placeholder's level line carries the chess clocks; a chess table has no maximum bet.
    l.rules = textOf(l.screen->findChild(u"Level"));
    if (engine::Node* maxBet = l.screen->findChild(u"MaxBet"))
        maxBet->setActive(false);
    engine::Node* leave = l.screen->findChild(u"LeaveButton");
    l.backButton = leave ? leave->getComponent<engine::Button>() : nullptr;
    engine::Layout screen(l.screen);
    l.cancelLeave = entry::style::addButton(screen, QStringLiteral("CancelLeave"), QStringLiteral("Hủy rời bàn"), 0, -300,
                                            entry::style::kCancelButton);
    l.cancelLeave->node()->setActive(false);
    // Index 0 shows while no leave is registered, index 1 while one is: chessBackWait(true) hides
    // `leave` and shows the cancel button. `leave` may be null here, which TableNavigation::show
    // skips.
    l.navigation.chessWaitBackButton = {leave, l.cancelLeave->node()};
    buildSeatBar(screen, l);
    // This call and buildLeavePopup also fill `l.navigation`, so both must run before the layout
    // reaches the table, whose TableNavigation keeps its own copy of these widgets.
    buildNotice(screen, l.navigation, QPointF(0, 300));
    const LeavePopupParts leavePopup = buildLeavePopup(screen, l.navigation);
    l.registerLeave = leavePopup.registerLeave;
    l.stayButton = leavePopup.stay;
    const InvitePopupParts invites = buildInvitePopup(screen);
    l.invitePopup = invites.popup;
    l.chessInviteElement = invites.element;
    l.closeInvites = invites.close;
    return l;
}

} // namespace games::boards
