#include "games/boards/common/stand_in_table_layout.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_layout.h"
#include "engine/widgets/scroll_view.h"
#include "games/boards/common/board_style.h"
#include "games/boards/common/invite_list.h"
#include "games/boards/common/popup_pieces.h"
#include "games/table/placeholder_table_scene.h"
#include "games/table/table_bar.h"

namespace games::boards {

namespace {

constexpr double kInviteWidth = 900;
constexpr double kInviteHeight = 700;

engine::Text* textOf(engine::Node* node)
{
    return node ? node->getComponent<engine::Text>() : nullptr;
}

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
    l.navigation.seatButtons = {l.sitButton->node(), l.standButton->node()};
    table::addTableChat(screen);
}

void buildLeavePopup(engine::Layout& screen, StandInLayout& l)
{
    engine::Layout popup = popup::addPanel(screen, QStringLiteral("LeavePopup"), 820, 380, QStringLiteral("Rời bàn"));
    l.navigation.chessPopupBack = popup;
    popup.inside([&](engine::Layout& p) {
        p.add("Text").pos(0, 20).size(720, 110).text(
            QStringLiteral("Ván đang diễn ra. Đăng ký rời bàn khi ván kết thúc?"), 28, entry::style::kBody);
        l.registerLeave = entry::style::addButton(p, QStringLiteral("RegisterLeave"), QStringLiteral("Đăng ký rời"), -170,
                                                  -120, entry::style::kCancelButton, 280);
        l.stayButton = entry::style::addButton(p, QStringLiteral("Stay"), QStringLiteral("Ở lại"), 170, -120,
                                               entry::style::kOkButton, 280);
    });
}

void buildNotice(engine::Layout& screen, StandInLayout& l)
{
    engine::Layout notice = screen.add("ChessNotice");
    notice.pos(0, 300).size(620, 64).rect(entry::style::kDim, 32).active(false);
    l.navigation.chessPopupNotify = notice;
    engine::Layout text = notice.add("Text");
    text.stretch().plainText(QString(), 28, Qt::white);
    l.navigation.chessPopupNotifyText = textOf(text);
}

void buildInviteRow(engine::Layout& content, StandInLayout& l)
{
    engine::Layout row = content.add("InviteRow");
    row.size(kInviteWidth - 100, 90).rect(look::kTab, 16).active(false);
    l.chessInviteElement = row;
    row.inside([](engine::Layout& r) {
        r.add("Avatar").pos(-350, 0).size(74, 74).rect(entry::style::kPanel, 37).inside([](engine::Layout& a) {
            a.add("Picture").stretch(4).image(QString());
        });
        r.add("Name").pos(-145, 0).size(290, 44).plainText(QString(), 26, entry::style::kBody,
                                                           Qt::AlignLeft | Qt::AlignVCenter);
        engine::Layout chips = r.add("Chips");
        chips.pos(155, 0).size(250, 44).plainText(QString(), 24, look::kBalance, Qt::AlignRight | Qt::AlignVCenter);
        chips.node()->getComponent<engine::Text>()->setWrap(false);
        engine::Layout invite = r.add("Invite");
        invite.pos(340, 0).size(110, 60).rect(entry::style::kOkButton, 14);
        invite.component<engine::Button>();
        invite.component<ChessInvitePlayer>();
        invite.add("Caption").stretch().text(QStringLiteral("Mời"), 26, Qt::white);
    });
}

void buildInvitePopup(engine::Layout& screen, StandInLayout& l)
{
    engine::Layout popup =
        popup::addPanel(screen, QStringLiteral("InvitePopup"), kInviteWidth, kInviteHeight, QStringLiteral("Mời chơi"));
    l.invitePopup = popup;
    popup.inside([&](engine::Layout& p) {
        l.closeInvites = popup::addClose(p, kInviteWidth, kInviteHeight);
        engine::Layout view = p.add("Players");
        view.pos(0, -40).size(kInviteWidth - 60, kInviteHeight - 160).clip();
        view.component<engine::ScrollView>()->setHorizontal(false);
        engine::Layout content = view.add("Content");
        content.anchor(0.5, 1).pivot(0.5, 1).size(kInviteWidth - 60, 10);
        auto* list = content.component<engine::ListLayout>();
        list->setSpacing(10);
        list->setFitToContent(true);
        list->setExpandChildren(false);
        list->setPadding(QMarginsF(0, 10, 0, 10));
        buildInviteRow(content, l);
    });
}

} // namespace

StandInLayout buildStandInLayout(engine::Node& root, const QString& sceneName)
{
    StandInLayout l;
    games::buildPlaceholderTableScene(root, sceneName);
    l.screen = root.findChild(sceneName);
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
    l.navigation.chessWaitBackButton = {leave, l.cancelLeave->node()};
    buildSeatBar(screen, l);
    buildNotice(screen, l);
    buildLeavePopup(screen, l);
    buildInvitePopup(screen, l);
    return l;
}

} // namespace games::boards
