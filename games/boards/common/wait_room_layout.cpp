/*
 * Builds the wait room's node tree in code and returns pointers to the nodes and widgets that the
 * controller and its parts work with. The top bar, room tabs, channel buttons and table list are
 * added first, then the two lower buttons, the dim panel and the popups. The table list holds one
 * hidden template item. Its sizes and steps are shared by tableItemPlace and tableContentHeight,
 * so a change to one constant moves the items and resizes the scrolled content together.
 */
#include "games/boards/common/wait_room_layout.h"

#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "entry/place_top_bar.h"
#include "entry/shell_layout.h"
#include "games/boards/common/board_style.h"
#include "games/boards/common/chess_get_name.h"

namespace games::boards {

namespace {

// The table list: five items a row in a viewport right of the room tabs.
constexpr int kColumns = 5;
constexpr double kItemWidth = 220;
constexpr double kItemHeight = 150;
// The steps run from one item to the next and include the gap: 245 - 220 leaves 25 between
// columns, and 170 - 150 leaves 20 between rows.
constexpr double kColumnStep = 245;
constexpr double kRowStep = 170;
constexpr double kListPadding = 10;
constexpr double kListWidth = kColumns * kColumnStep;
constexpr double kListHeight = 570;

// Call it after text or plainText has been set on the layout, as the callers here do; it looks the
// component up on the node.
engine::Text* textOf(engine::Layout& l)
{
    return l.node()->getComponent<engine::Text>();
}

void buildTopBar(engine::Layout& screen, WaitRoomLayout& l)
{
    const entry::PlaceTopBar bar = entry::buildPlaceTopBar(
        screen, {.bar = look::kBar, .button = look::kButton, .balancesPanel = look::kPanel, .balance = look::kBalance,
                 .muted = look::kMuted});
    l.backButton = bar.backButton;
    l.avatar_img = bar.avatar_img;
    l.userNameText = bar.userNameText;
    l.gameName = bar.gameName;
    l.chipText = bar.chipText;
    l.manText = bar.manText;
    l.rechargeButton = bar.rechargeButton;
    l.chatButton = bar.chatButton;
    l.settingButton = bar.settingButton;
}

void buildRoomTabs(engine::Layout& screen, WaitRoomLayout& l)
{
    engine::Layout column = screen.add("Rooms");
    column.pos(-680, 40).size(320, 480);
    column.inside([&](engine::Layout& c) {
        for (int room = 0; room < 3; ++room) {
            RoomTab& tab = l.rooms[std::size_t(room)];
            engine::Layout t = c.add(QStringLiteral("Room%1").arg(room));
            // The tabs sit at 160, 0 and -160, with 24 between them. The index counts from 0 and
            // the caption from 1, so Room0 shows "Phòng 1".
            t.pos(0, 160 - room * 160).size(300, 136).rect(look::kTab, 22);
            tab.tab = t.component<engine::Button>();
            t.inside([&](engine::Layout& inner) {
                engine::Layout name = inner.add("Name");
                name.pos(0, 24).size(270, 50).plainText(QStringLiteral("Phòng %1").arg(room + 1), 32,
                                                        entry::style::kBody);
                tab.name = textOf(name);
                engine::Layout overlay = inner.add("Chosen");
                overlay.pos(0, -34).size(180, 40).rect(look::kTableEdge, 14).active(false);
                tab.overlay = overlay;
                // The counts are a child of the overlay, so they are seen only while the overlay
                // is active, and it starts inactive.
                engine::Layout counts = overlay.add("Counts");
                counts.stretch().plainText(QString(), 24, Qt::white);
                tab.counts = textOf(counts);
            });
        }
    });
}

void buildChannels(engine::Layout& screen, WaitRoomLayout& l)
{
    const char* captions[] = {"Bàn chờ", "Đang chơi"};
    for (int channel = 0; channel < 2; ++channel) {
        engine::Layout b = screen.add(QStringLiteral("Channel%1").arg(channel));
        // The buttons sit at -300 and -60, 20 apart. Channel 0 starts in the chosen colour, so the
        // screen opens with it marked.
        b.pos(-300 + channel * 240, 310).size(220, 60).rect(channel == 0 ? look::kChannelOn : look::kChannelOff, 16);
        l.channelButtons[std::size_t(channel)] = b.component<engine::Button>();
        b.add("Caption").stretch().text(QString::fromUtf8(captions[channel]), 26, Qt::white);
    }
}

void buildTableTemplate(engine::Layout& content, WaitRoomLayout& l)
{
    engine::Layout item = content.add("TableClone");
    // Stays inactive because it is the pattern for the items, not a table. The anchor is the
    // content's top left corner, which is why tableItemPlace gives a positive x and a negative y.
    item.anchor(0, 1).size(kItemWidth, kItemHeight).rect(look::kTable, 20).active(false);
    item.component<engine::Button>();
    item.component<ChessGetName>();
    l.chessTableClone = item;
    item.inside([](engine::Layout& i) {
        i.add("Number").pos(0, 46).size(200, 36).plainText(QString(), 22, look::kMuted);
        i.add("Bet").pos(0, 4).size(200, 46).plainText(QString(), 32, look::kBalance);
        i.add("Seat0").pos(-40, -46).size(40, 40).rect(look::kSeatTaken, 20);
        i.add("Seat1").pos(40, -46).size(40, 40).rect(look::kSeatTaken, 20);
        // Hidden at first, unlike the two seats, so an item shows no lock until one is switched
        // on.
        i.add("Lock").pos(86, -46).size(28, 28).rect(entry::style::kCancelButton, 6).active(false);
    });
}

void buildTableList(engine::Layout& screen, WaitRoomLayout& l)
{
    engine::Layout area = screen.add("TableArea");
    // Clear of the shell's chat shortcut in the upper right corner.
    area.pos(190, -35).size(kListWidth + 2 * kListPadding, kListHeight + 2 * kListPadding).rect(look::kBar, 24);
    engine::Layout view = area.add("Tables");
    // The area is 1245 by 590; an inset of 10 on each side leaves 1225 by 570, the same as the
    // content's starting size.
    view.stretch(kListPadding).clip();
    l.tableScroll = view.component<engine::ScrollView>();
    l.tableScroll->setHorizontal(false);
    engine::Layout content = view.add("Content");
    // Anchor and pivot are both at the top, so a taller content grows downwards and the first row
    // stays where it is.
    content.anchor(0.5, 1).pivot(0.5, 1).size(kListWidth, kListHeight);
    l.tableContent = content;
    buildTableTemplate(content, l);
}

} // namespace

// Gives the centre of an item, measured from the content's top left corner. Index 0 lands at
// (122.5, -85); index 7 is column 2 of row 1 and lands at (612.5, -255). The index must not be
// negative.
QPointF tableItemPlace(int index)
{
    const int column = index % kColumns;
    const int row = index / kColumns;
    return {kColumnStep * (column + 0.5), -(kListPadding + kItemHeight / 2 + row * kRowStep)};
}

double tableContentHeight(int items)
{
    // Rounds up to whole rows: 15 items make 3 rows and 16 make 4. Three rows need 530, so the
    // height stays at the viewport's 570; four need 700 and the list scrolls. With no items the
    // result is 570 as well.
    const int rows = (items + kColumns - 1) / kColumns;
    return std::max(kListHeight, 2 * kListPadding + rows * kRowStep);
}

// The returned pointers lead into the tree under screenNode and are good only as long as those
// nodes live.
WaitRoomLayout buildWaitRoomLayout(engine::Node& screenNode)
{
    WaitRoomLayout l;
    l.root = &screenNode;
    engine::Layout screen(&screenNode);
    screen.add("Background").stretch().rect(look::kBackground);
    buildTopBar(screen, l);
    buildRoomTabs(screen, l);
    buildChannels(screen, l);
    buildTableList(screen, l);
    l.quickPlayButton = entry::style::addButton(screen, "QuickPlay", "Chơi ngay", 260, -400, entry::style::kOkButton, 280);
    l.createButton = entry::style::addButton(screen, "CreateTable", "Tạo bàn", 580, -400, look::kButton, 280);
    // Added after the screen's own controls and before the popups, so the dim panel lies between
    // them in child order. It starts hidden.
    screen.add("BlackPanel").stretch().rect(entry::style::kDim).active(false).keep(l.blackPanel);
    l.create = buildCreatePopup(screen);
    l.join = buildJoinPopup(screen);
    l.invited = buildInvitedPopup(screen);
    return l;
}

} // namespace games::boards
