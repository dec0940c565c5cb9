/*
 * Builds the overlays of a chess table: the leave popup, the short notice and the invitation popup
 * with its scrolling player list. Nodes that TableNavigation moves or shows are written into the
 * NavigationWidgets passed in, while buttons and the invitation pieces are returned for the caller
 * to bind or pass on. No click action is attached here.
 */
#include "games/boards/common/table_popups.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "entry/shell_style.h"
#include "games/boards/common/board_style.h"
#include "games/boards/common/invite_list.h"
#include "games/boards/common/popup_pieces.h"

namespace games::boards {

namespace {

// The panel, its close button, the list view and the row width derive from these two: the view is
// 840 by 540 and a row 800 wide. The pieces inside a row have fixed places, so a new width means
// moving them as well.
constexpr double kInviteWidth = 900;
constexpr double kInviteHeight = 700;

engine::Text* textOf(engine::Node* node)
{
    return node ? node->getComponent<engine::Text>() : nullptr;
}

// Makes the one inactive row that serves as the pattern for player rows; it reaches the InviteList
// as chessInviteElement. Places count from the row's middle, which leaves 400 to each side: the
// name spans -290 to 0, the chips 30 to 280 and the button 285 to 395.
void buildInviteRow(engine::Layout& content, InvitePopupParts& parts)
{
    engine::Layout row = content.add("InviteRow");
    row.size(kInviteWidth - 100, 90).rect(look::kTab, 16).active(false);
    parts.element = row;
    row.inside([](engine::Layout& r) {
        r.add("Avatar").pos(-350, 0).size(74, 74).rect(entry::style::kPanel, 37).inside([](engine::Layout& a) {
            a.add("Picture").stretch(4).image(QString());
        });
        r.add("Name").pos(-145, 0).size(290, 44).plainText(QString(), 26, entry::style::kBody,
                                                           Qt::AlignLeft | Qt::AlignVCenter);
        engine::Layout chips = r.add("Chips");
        chips.pos(155, 0).size(250, 44).plainText(QString(), 24, look::kBalance, Qt::AlignRight | Qt::AlignVCenter);
        // The box is one line high, so a long amount must not break onto a second line.
        chips.node()->getComponent<engine::Text>()->setWrap(false);
        engine::Layout invite = r.add("Invite");
        invite.pos(340, 0).size(110, 60).rect(entry::style::kOkButton, 14);
        invite.component<engine::Button>();
        invite.component<ChessInvitePlayer>();
        invite.add("Caption").stretch().text(QStringLiteral("Mời"), 26, Qt::white);
    });
}

} // namespace

// The panel goes into `navigation` for slidePopup to move, and the two buttons come back for
// binding. At 280 wide and centred on -170 and 170, they leave a gap of 60 between them.
LeavePopupParts buildLeavePopup(engine::Layout& screen, NavigationWidgets& navigation)
{
    LeavePopupParts parts;
    engine::Layout popup = popup::addPanel(screen, QStringLiteral("LeavePopup"), 820, 380, QStringLiteral("Rời bàn"));
    navigation.chessPopupBack = popup;
    popup.inside([&](engine::Layout& p) {
        p.add("Text").pos(0, 20).size(720, 110).text(
            QStringLiteral("Ván đang diễn ra. Đăng ký rời bàn khi ván kết thúc?"), 28, entry::style::kBody);
        parts.registerLeave = entry::style::addButton(p, QStringLiteral("RegisterLeave"), QStringLiteral("Đăng ký rời"),
                                                      -170, -120, entry::style::kCancelButton, 280);
        parts.stay = entry::style::addButton(p, QStringLiteral("Stay"), QStringLiteral("Ở lại"), 170, -120,
                                             entry::style::kOkButton, 280);
    });
    return parts;
}

// The notice starts hidden and empty; showNotice sets its text and shows it. `navigation` must be
// filled before a TableNavigation is built from it.
void buildNotice(engine::Layout& screen, NavigationWidgets& navigation, QPointF at)
{
    engine::Layout notice = screen.add("ChessNotice");
    notice.pos(at.x(), at.y()).size(620, 64).rect(entry::style::kDim, 32).active(false);
    navigation.chessPopupNotify = notice;
    engine::Layout text = notice.add("Text");
    text.stretch().plainText(QString(), 28, Qt::white);
    // The text component exists only after plainText above, so the lookup has to come after it.
    navigation.chessPopupNotifyText = textOf(text);
}

InvitePopupParts buildInvitePopup(engine::Layout& screen)
{
    InvitePopupParts parts;
    engine::Layout popup =
        popup::addPanel(screen, QStringLiteral("InvitePopup"), kInviteWidth, kInviteHeight, QStringLiteral("Mời chơi"));
    parts.popup = popup;
    popup.inside([&](engine::Layout& p) {
        parts.close = popup::addClose(p, kInviteWidth, kInviteHeight);
        engine::Layout view = p.add("Players");
        // The view is lowered by 40 and is 160 shorter than the panel: its top lies 120 below the
        // panel's top, clear of the title and close button, and its bottom 40 above the lower
        // edge.
        view.pos(0, -40).size(kInviteWidth - 60, kInviteHeight - 160).clip();
        view.component<engine::ScrollView>()->setHorizontal(false);
        engine::Layout content = view.add("Content");
        // Anchor and pivot at the top edge make the content grow downwards. The height of 10 is a
        // starting value, replaced once the list fits itself to its rows.
        content.anchor(0.5, 1).pivot(0.5, 1).size(kInviteWidth - 60, 10);
        auto* list = content.component<engine::ListLayout>();
        // With rows 90 high, spacing 10 and padding 10 at both ends, five rows take 450 + 40 + 20
        // = 510 and fit the 540 view; six take 610 and scroll.
        list->setSpacing(10);
        list->setFitToContent(true);
        list->setExpandChildren(false);
        list->setPadding(QMarginsF(0, 10, 0, 10));
        buildInviteRow(content, parts);
    });
    return parts;
}

} // namespace games::boards
