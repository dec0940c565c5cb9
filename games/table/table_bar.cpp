/*
 * Builds the widgets round the felt through engine::Layout and hands back the nodes that the table
 * scene has to wire or change later. The functions only create and place things; clicks are bound
 * afterwards from the returned structs. Positions are measured from the screen's centre with y
 * growing upwards, so the title at 364 sits below the buttons at 430 and above the notice at 300.
 */
#include "games/table/table_bar.h"

#include "core/ui/press_swallower.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/chat/broadcast_listener.h"
#include "entry/floating_cover.h"
#include "entry/shell_slot_numbers.h"
#include "entry/shell_style.h"

#include <vector>

namespace games::table {

namespace {
const QColor kNoticePanel{0, 0, 0, 150};
const QColor kTitleGold{240, 200, 80};
// Under the leave button, from near the screen's left edge (the screen's centre is the origin).
constexpr double kTitleLeft = -837;
constexpr double kTitleMiddleY = 364;
constexpr double kTitleWidth = 600;
constexpr double kTitleHeight = 40;
constexpr int kTitleFont = 28;
} // namespace

TableBar addTableBar(engine::Layout& screen, const QString& leavePicture)
{
    TableBar bar;
    engine::Layout notice = screen.add("LeaveNotice");
    // The notice starts inactive with an empty text; whoever shows it must set the text and
    // activate the node.
    notice.pos(0, 300).size(720, 70).rect(kNoticePanel, 16).active(false);
    bar.leaveNotice = notice.node();
    bar.leaveNoticeText = notice.add("Text").stretch().plainText(QString(), 28).node()->getComponent<engine::Text>();
    bar.leaveButton = entry::style::addButton(screen, QStringLiteral("LeaveButton"), QStringLiteral("Rời bàn"), -740, 430,
                                              entry::style::kCancelButton, 210)->node();
    // With an empty picture name leaveIcon stays null, so code that turns the icon has to check it
    // first.
    if (!leavePicture.isEmpty()) {
        // Only the icon turns round while a leave is registered: the caption stays readable.
        bar.leaveIcon = engine::Layout(bar.leaveButton, QStringLiteral("Icon")).pos(-78, 0).size(38, 38).image(leavePicture).node();
        // The icon lies over the button, so it must not take the touches meant for the button.
        bar.leaveIcon->getComponent<engine::Image>()->setRaycastTarget(false);
    }
    bar.chatButton = entry::style::addButton(screen, QStringLiteral("ChatButton"), QStringLiteral("Chat"), 760, 430,
                                             entry::style::kPanel, 150)->node();
    bar.settingsButton = entry::style::addButton(screen, QStringLiteral("SettingsButton"), QStringLiteral("Cài đặt"), 590,
                                                 430, entry::style::kPanel, 150)->node();
    bar.helpButton = entry::style::addButton(screen, QStringLiteral("HelpButton"), QStringLiteral("Hướng dẫn"), 410, 430,
                                             entry::style::kPanel, 170)->node();
    // The bar brings the chat listener with it: a scene that calls addTableBar() needs no
    // addTableChat() of its own, and calling both would add a second listener.
    addTableChat(screen);
    return bar;
}

void addTableChat(engine::Layout& screen)
{
    engine::Node* chat = screen.add("TableChatListener").node();
    // Both components sit on a node of this screen, which ties the listening and the covering of
    // the shortcut to the same node.
    chat->addComponent<entry::BroadcastListener>();
    chat->addComponent<entry::FloatingCover>(std::vector<int>{entry::shellslot::kFloatingShortcut});
}

engine::Text* addTableTitle(engine::Layout& screen, const QString& gameName)
{
    engine::Layout title = screen.add("Title");
    // pos() takes the box's middle, so half the width is added to the left edge: -837 + 300 =
    // -537. Changing the width alone therefore keeps the left edge, where the text begins, in
    // place.
    title.pos(kTitleLeft + kTitleWidth / 2, kTitleMiddleY)
        .size(kTitleWidth, kTitleHeight)
        .plainText(gameName, kTitleFont, kTitleGold, Qt::AlignLeft | Qt::AlignVCenter);
    return title.node()->getComponent<engine::Text>();
}

HelpPanel addHelpPanel(engine::Layout& screen, const QString& text)
{
    HelpPanel out;
    engine::Layout help = entry::style::addTitledPanel(screen, QStringLiteral("HelpPanel"), 1100, 640,
                                                       QStringLiteral("HƯỚNG DẪN"));
    help.component<ui::BtnHoldEvent>();
    // The callback fills out.close through the reference, so both nodes are set when the struct is
    // returned.
    help.inside([&](engine::Layout& p) {
        engine::Text* body = entry::style::addBodyText(p, -20, 980, 440, Qt::AlignLeft | Qt::AlignVCenter, 28);
        body->setText(text);
        out.close = entry::style::addButton(p, QStringLiteral("HelpClose"), QStringLiteral("Đóng"), 0, -260,
                                            entry::style::kCancelButton, 180)->node();
    });
    out.panel = help.node();
    return out;
}

} // namespace games::table
