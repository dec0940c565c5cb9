#include "games/boards/common/wait_room_layout.h"

#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "entry/shell_layout.h"
#include "games/boards/common/board_style.h"
#include "games/boards/common/chess_get_name.h"

namespace games::boards {

namespace {

// The top bar from the screen's left edge: the shell's VIP button sits between the player's
// name and the game's title, which keep clear of it and of the balances.
constexpr double kHalfWidth = engine::Engine::kReferenceWidth / 2;
constexpr double kNameLeft = 226;
constexpr double kNameRight = entry::shellplace::kVipLeft - 8;
constexpr double kTitleLeft = entry::shellplace::kVipRight + 10;
constexpr double kTitleRight = 1083;

// The table list: five items a row in a viewport right of the room tabs.
constexpr int kColumns = 5;
constexpr double kItemWidth = 220;
constexpr double kItemHeight = 150;
constexpr double kColumnStep = 245;
constexpr double kRowStep = 170;
constexpr double kListPadding = 10;
constexpr double kListWidth = kColumns * kColumnStep;
constexpr double kListHeight = 570;

engine::Text* textOf(engine::Layout& l)
{
    return l.node()->getComponent<engine::Text>();
}

engine::Button* roundButton(engine::Layout& parent, const QString& name, const QString& mark, double x,
                            const QColor& color)
{
    engine::Layout b = parent.add(name);
    b.pos(x, 0).size(84, 84).rect(color, 42);
    auto* button = b.component<engine::Button>();
    b.add("Mark").stretch().text(mark, 30, Qt::white);
    return button;
}

void buildTopBar(engine::Layout& screen, WaitRoomLayout& l)
{
    engine::Layout bar = screen.add("TopBar");
    bar.pos(0, 420).size(engine::Engine::kReferenceWidth, 120).rect(look::kBar);
    bar.inside([&](engine::Layout& b) {
        l.backButton = roundButton(b, "Back", "<b>&lt;</b>", -790, look::kButton);
        b.add("Avatar").pos(-680, 0).size(92, 92).rect(entry::style::kPanel, 46).inside([&](engine::Layout& a) {
            a.add("Picture").stretch(4).image(QString()).inside([&](engine::Layout& p) {
                l.avatar_img = p.node()->getComponent<engine::Image>();
            });
        });
        engine::Layout name = b.add("Name");
        name.pos((kNameLeft + kNameRight) / 2 - kHalfWidth, 0)
            .size(kNameRight - kNameLeft, 60)
            .plainText(QString(), 26, entry::style::kBody, Qt::AlignLeft | Qt::AlignVCenter);
        l.userNameText = textOf(name);
        engine::Layout title = b.add("GameName");
        title.pos((kTitleLeft + kTitleRight) / 2 - kHalfWidth, 0)
            .size(kTitleRight - kTitleLeft, 70)
            .plainText(QString(), 40, entry::style::kTitle);
        l.gameName = textOf(title);
        b.add("Balances").pos(390, 0).size(300, 96).rect(look::kPanel, 20).inside([&](engine::Layout& m) {
            m.add("ChipMark").pos(-125, 20).size(36, 36).rect(look::kBalance, 18);
            engine::Layout chips = m.add("Chips");
            chips.pos(20, 20).size(240, 40).plainText(QStringLiteral("0"), 28, look::kBalance,
                                                      Qt::AlignLeft | Qt::AlignVCenter);
            l.chipText = textOf(chips);
            m.add("ManMark").pos(-125, -22).size(36, 36).rect(look::kMuted, 18);
            engine::Layout man = m.add("Man");
            man.pos(20, -22).size(240, 40).plainText(QStringLiteral("0"), 24, look::kMuted,
                                                     Qt::AlignLeft | Qt::AlignVCenter);
            l.manText = textOf(man);
        });
        l.rechargeButton = roundButton(b, "Recharge", "<b>+</b>", 590, entry::style::kOkButton);
        l.chatButton = roundButton(b, "Chat", "<b>...</b>", 690, look::kButton);
        l.settingButton = roundButton(b, "Settings", "<b>≡</b>", 790, look::kButton);
    });
}

void buildRoomTabs(engine::Layout& screen, WaitRoomLayout& l)
{
    engine::Layout column = screen.add("Rooms");
    column.pos(-680, 40).size(320, 480);
    column.inside([&](engine::Layout& c) {
        for (int room = 0; room < 3; ++room) {
            RoomTab& tab = l.rooms[std::size_t(room)];
            engine::Layout t = c.add(QStringLiteral("Room%1").arg(room));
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
        b.pos(-300 + channel * 240, 310).size(220, 60).rect(channel == 0 ? look::kChannelOn : look::kChannelOff, 16);
        l.channelButtons[std::size_t(channel)] = b.component<engine::Button>();
        b.add("Caption").stretch().text(QString::fromUtf8(captions[channel]), 26, Qt::white);
    }
}

void buildTableTemplate(engine::Layout& content, WaitRoomLayout& l)
{
    engine::Layout item = content.add("TableClone");
    item.anchor(0, 1).size(kItemWidth, kItemHeight).rect(look::kTable, 20).active(false);
    item.component<engine::Button>();
    item.component<ChessGetName>();
    l.chessTableClone = item;
    item.inside([](engine::Layout& i) {
        i.add("Number").pos(0, 46).size(200, 36).plainText(QString(), 22, look::kMuted);
        i.add("Bet").pos(0, 4).size(200, 46).plainText(QString(), 32, look::kBalance);
        i.add("Seat0").pos(-40, -46).size(40, 40).rect(look::kSeatTaken, 20);
        i.add("Seat1").pos(40, -46).size(40, 40).rect(look::kSeatTaken, 20);
        i.add("Lock").pos(86, -46).size(28, 28).rect(entry::style::kCancelButton, 6).active(false);
    });
}

void buildTableList(engine::Layout& screen, WaitRoomLayout& l)
{
    engine::Layout area = screen.add("TableArea");
    // Clear of the shell's chat shortcut in the upper right corner.
    area.pos(190, -35).size(kListWidth + 2 * kListPadding, kListHeight + 2 * kListPadding).rect(look::kBar, 24);
    engine::Layout view = area.add("Tables");
    view.stretch(kListPadding).clip();
    l.tableScroll = view.component<engine::ScrollView>();
    l.tableScroll->setHorizontal(false);
    engine::Layout content = view.add("Content");
    content.anchor(0.5, 1).pivot(0.5, 1).size(kListWidth, kListHeight);
    l.tableContent = content;
    buildTableTemplate(content, l);
}

} // namespace

QPointF tableItemPlace(int index)
{
    const int column = index % kColumns;
    const int row = index / kColumns;
    return {kColumnStep * (column + 0.5), -(kListPadding + kItemHeight / 2 + row * kRowStep)};
}

double tableContentHeight(int items)
{
    const int rows = (items + kColumns - 1) / kColumns;
    return std::max(kListHeight, 2 * kListPadding + rows * kRowStep);
}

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
    screen.add("BlackPanel").stretch().rect(entry::style::kDim).active(false).keep(l.blackPanel);
    l.create = buildCreatePopup(screen);
    l.join = buildJoinPopup(screen);
    l.invited = buildInvitedPopup(screen);
    return l;
}

} // namespace games::boards
