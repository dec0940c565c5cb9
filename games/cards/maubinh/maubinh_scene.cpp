/*
 * Builds the Mậu binh table as a tree of nodes and hands the pieces to its controller.
 * buildMaubinhScene registers the painted pictures, then passes one MaubinhWidgets through the
 * build helpers, which add their nodes and store the pointers there. The controller is made from
 * that filled struct, and the clicks are bound last, because they need both the nodes and the
 * controller. Positions are offsets from the parent's centre with y growing upwards. Seat 0
 * differs from the others throughout: its bands live on a separate board with wider spacing.
 */
#include "games/cards/maubinh/maubinh_scene.h"

#include "core/ui/press_swallower.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/avatar_art.h"
#include "entry/shell_style.h"
#include "games/cards/common/card.h"
#include "games/cards/common/card_art.h"
#include "games/cards/maubinh/maubinh_controller.h"
#include "games/table/scene_clicks.h"
#include "games/table/scene_parts.h"
#include "games/table/seat_widgets.h"
#include "games/table/table_art.h"
#include "games/table/table_bar.h"
#include "games/table/vua_bai_dep.h"

#include <QPainter>

namespace games::cards::maubinh {

namespace {
const QColor kFelt{20, 52, 70};
const QColor kGold{240, 200, 80};
const QColor kPanel{0, 0, 0, 150};
// Laid over a whole row of the own board. An alpha of 130 out of 255 lets the cards show through
// at about half strength.
const QColor kCover{0, 0, 0, 130};

// Where a seat and its pieces sit: its centre on the reference screen, the rest from that
// centre. Each piece has its own place clear of the others and of the neighbouring seats:
// the side seats' bands face the table with the points above them and the hand's name under
// them; the top seat keeps below the top bar, its bands and labels to the right of it, its
// status and result to the left.
struct SeatPlace {
    QPointF at;
    QPointF bands;  // unused for seat 0: its bands are the own board
    QPointF label;
    QPointF points;
    QPointF status; // unused for seat 0
    QPointF result;
};
// Indexed by seat, fields in the order of SeatPlace. Seat 0's offsets are large because its centre
// is in the bottom left corner while its bands lie in the middle: its label at (1037, 140) from
// (-700, -330) lands at (337, -190), beside the own board. Seats 1 and 3 mirror each other, so a
// change to one needs the same change with x negated in the other.
const std::array<SeatPlace, MaubinhWidgets::kSeats> kPlaces{{
    {QPointF(-700, -330), {}, QPointF(1037, 140), QPointF(1020, 80), {}, QPointF(222, 0)},
    {QPointF(720, 60), QPointF(-230, 0), QPointF(-285, -115), QPointF(-230, 115), QPointF(0, 112), QPointF(0, -195)},
    {QPointF(-153, 305), QPointF(240, 0), QPointF(480, 30), QPointF(480, -30), QPointF(-205, 0), QPointF(-205, 0)},
    {QPointF(-720, 60), QPointF(230, 0), QPointF(285, -115), QPointF(230, 115), QPointF(0, 112), QPointF(0, -195)},
}};
// Within a seat's bands (the own board's units for seat 0): band 0 lowest, band 2 on top.
constexpr std::array<double, 2> kRowGap{85, 58};
// Distance between the centres of neighbouring cards. As with kRowGap, entry 0 is for the own
// board and entry 1 for the other three seats.
constexpr std::array<double, 2> kCardStep{40, 22};
// Low on the screen, so the middle of the table keeps room for the count-down, the band being
// compared and an instant win's banner.
const QPointF kBoardAt(0, -235);
// Every seat's name panel just clear of its ring.
constexpr double kPanelY = -110;
// Wide enough for the longest name of an instant win on one line.
constexpr double kLabelWidth = 340;
constexpr double kPointsWidth = 190;

// A background's picture name is this prefix and its index in kTableFelts. The name is put
// together in registerTablePainters and again in buildMaubinhScene, and the two must agree.
const char kBackgroundPrefix[] = "maubinh_table_bg_";
const char kAddPlayerPicture[] = "maubinh_add_player";
const char kLeavePicture[] = "maubinh_leave_icon";
// The length of this array sets how many backgrounds are registered and listed, so another colour
// here is enough to add a table.
const std::array<QColor, 3> kTableFelts{QColor(30, 90, 110), QColor(40, 100, 60), QColor(110, 50, 50)};

using table::textOf;

void paintTable(QPainter& painter, const QRectF& rect, int index)
{
    // The remainder keeps an index past the end inside the array: with three felts, index 4 takes
    // felt 1.
    const QColor felt = kTableFelts[std::size_t(index) % kTableFelts.size()];
    table::paintFelt(painter, rect, table::FeltLook{felt, QColor(80, 56, 34), 0.05, 120, false});
}

// A dashed ring with a plus sign in it. All measures are shares of the shorter side, so the
// picture stays round in a rectangle of any shape. With a side of 100 the ring's radius is 46 and
// its pen 4 wide, so its outer edge is at 48 and stays within the 50 available.
void paintAddPlayer(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double side = std::min(rect.width(), rect.height());
    const QPointF c = rect.center();
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.setPen(QPen(kGold, side * 0.04, Qt::DashLine));
    painter.drawEllipse(c, side * 0.46, side * 0.46);
    painter.setPen(QPen(kGold, side * 0.09, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(c - QPointF(side * 0.2, 0), c + QPointF(side * 0.2, 0));
    painter.drawLine(c - QPointF(0, side * 0.2), c + QPointF(0, side * 0.2));
    painter.restore();
}

void registerTablePainters()
{
    table::registerPicture(QString::fromLatin1(kAddPlayerPicture), &paintAddPlayer);
    table::registerPicture(QString::fromLatin1(kLeavePicture), &table::paintLeaveIcon);
    // The lambda takes i by value, since the picture may be painted after this loop has ended.
    for (std::size_t i = 0; i < kTableFelts.size(); ++i)
        table::registerPicture(QString::fromLatin1(kBackgroundPrefix) + QString::number(i),
                               [i](QPainter& p, const QRectF& r) { paintTable(p, r, int(i)); });
}

// What the help pages say until the real guide ships: how to arrange, then how it is counted.
const char kHelpArrange[] =
    "Mỗi người được chia 13 lá và xếp thành 3 chi: chi 1 và chi 2 năm lá, chi 3 ba lá.\n"
    "Kéo một lá lên lá khác để đổi chỗ hai lá. Chi 1 phải mạnh hơn hoặc bằng chi 2, chi 2 mạnh hơn "
    "hoặc bằng chi 3, nếu không là binh lủng.\n"
    "Từ mạnh đến yếu: thùng phá sảnh, tứ quý, cù lũ, thùng, sảnh, sám cô, thú, đôi, mậu thầu.";
const char kHelpCount[] =
    "Hết giờ hoặc khi mọi người xếp xong, bài được so từng chi với từng người: thắng một chi được "
    "1 chi, thua mất 1 chi. Thắng cả 3 chi là sập 3 chi, được gấp đôi.\n"
    "Binh lủng thua cả 3 chi. Sảnh rồng, lục phé bôn, 5 đôi 1 sám, 3 cái thùng, 3 cái sảnh thắng trắng.";

// Both pages are built at the same place and only one is active at a time. The tabs and the close
// button get no action here: buildMaubinhScene binds them once the controller exists.
void buildHelp(engine::Layout& screen, MaubinhWidgets& w)
{
    engine::Layout help = entry::style::addTitledPanel(screen, QStringLiteral("HelpPanel"), 1100, 640,
                                                       QStringLiteral("HƯỚNG DẪN"));
    help.component<ui::BtnHoldEvent>();
    help.inside([&](engine::Layout& p) {
        const std::array<const char*, 2> texts{kHelpArrange, kHelpCount};
        const std::array<QString, 2> tabs{QStringLiteral("Cách xếp"), QStringLiteral("Cách tính")};
        for (std::size_t page = 0; page < 2; ++page) {
            engine::Text* body = entry::style::addBodyText(p, -40, 980, 400, Qt::AlignLeft | Qt::AlignVCenter, 28);
            body->setText(QString::fromUtf8(texts[page]));
            // Page 0 starts as the open one; with both active the two texts would lie over each
            // other.
            body->node()->setActive(page == 0);
            w.helpPages[page] = body->node();
            w.helpTabs[page] = entry::style::addButton(p, QStringLiteral("HelpTab%1").arg(page), tabs[page],
                                                       page == 0 ? -140 : 140, 200, entry::style::kPanel, 240)->node();
        }
        entry::style::addButton(p, QStringLiteral("HelpClose"), QStringLiteral("Đóng"), 0, -260,
                                entry::style::kCancelButton, 180);
    });
    w.help = help.node();
}

// A text in a small panel, hidden.
engine::Text* labelIn(engine::Layout& parent, const QString& name, QPointF at, double width, int fontSize,
                      engine::Node*& panelOut, const QColor& colour = Qt::white)
{
    engine::Layout panel = parent.add(name);
    // Only the panel is made inactive, not the text inside it, so activating the panel is enough
    // to show both.
    panel.pos(at.x(), at.y()).size(width, 44).rect(kPanel, 12).active(false);
    panelOut = panel.node();
    return textOf(panel.add("Text").stretch().plainText(QString(), fontSize, colour).node());
}

// Adds three empty rows centred on the parent: y is -85, 0 and 85 on the own board, -58, 0 and 58
// at the other seats. The cards are placed inside a row by bandSlot, which picks its spacing by
// the same split between seat 0 and the rest.
void buildBands(engine::Layout& parent, int seat, MaubinhWidgets& w)
{
    const std::size_t kind = seat == 0 ? 0 : 1;
    for (int b = 0; b < MaubinhWidgets::kBands; ++b) {
        engine::Layout row = parent.add(QStringLiteral("Band%1").arg(b));
        row.pos(0, kRowGap[kind] * (b - 1)).size(10, 10);
        w.bands[std::size_t(seat)][std::size_t(b)] = row.node();
    }
}

// Must be called for seats 0 to 3 in that order: the view is appended to w.seats, while the other
// arrays are filled by seat number, so another order would make them disagree. Returns the seat's
// tap button for binding later, as there is no controller yet.
engine::Button* buildSeat(engine::Layout& screen, int seat, MaubinhWidgets& w)
{
    table::SeatView view;
    view.balanceLead = QStringLiteral(" ");
    const SeatPlace& place = kPlaces[std::size_t(seat)];
    const QPointF at = place.at;
    table::SeatLook look;
    look.panelAt.setY(kPanelY);
    engine::Layout s = table::addSeatNode(screen, seat, at, look);
    // Seat 0 gets its band rows from buildOwnBoard instead, so its entries in w.bands stay null
    // until that has run.
    if (seat != 0) {
        engine::Layout bands = s.add("Bands");
        bands.pos(place.bands.x(), place.bands.y()).size(10, 10);
        buildBands(bands, seat, w);
    }
    engine::Button* tap = table::addSeatFace(s, look, view);
    table::addSeatChat(s, look, view);
    view.grade = textOf(s.add("Result").pos(place.result.x(), place.result.y()).size(240, 90)
                            .plainText(QString(), 32, kGold).active(false).node());
    view.grade->setBold(true);
    const std::size_t i = std::size_t(seat);
    w.handLabels[i] = labelIn(s, QStringLiteral("HandLabel"), place.label, kLabelWidth, 24, w.handLabelPanels[i], kGold);
    w.points[i] = labelIn(s, QStringLiteral("Points"), place.points, kPointsWidth, 28, w.pointsPanels[i]);
    // Unlike the hand's name, the points text is switched off along with its panel, so both have
    // to be activated before the points can be seen.
    w.points[i]->node()->setActive(false);
    // The entry for seat 0 stays null; code that goes through all the statuses has to skip it.
    if (seat != 0)
        w.statuses[i] = textOf(s.add("Status").pos(place.status.x(), place.status.y()).size(240, 40)
                                   .plainText(QString(), 26, kGold).active(false).node());
    w.coinPoints[i] = table::coinPointOf(at);
    // Appended last, so that the stored view includes the grade text set above.
    w.seats.push_back(view);
    return tap;
}

// Everything the own cards need is a child of the board, so scaling that one node scales the rows,
// covers, names, blocker and drag layer together and keeps them aligned.
void buildOwnBoard(engine::Layout& screen, MaubinhWidgets& w)
{
    engine::Layout board = screen.add("OwnBoard");
    board.pos(kBoardAt.x(), kBoardAt.y()).size(10, 10);
    w.ownBoard = board.node();
    buildBands(board, 0, w);
    for (int b = 0; b < MaubinhWidgets::kBands; ++b) {
        // The same formula as in buildBands, which puts each cover and name box level with its
        // row.
        const double y = kRowGap[0] * (b - 1);
        const int cards = b < 2 ? 5 : 3;
        // n cards span n - 1 steps and one card's width, with 10 more as a margin. For five cards
        // that is 4 * 40 + 10 = 170 plus the scaled card width, for three 2 * 40 + 10 = 90 plus
        // the same.
        const double width = kCardStep[0] * (cards - 1) + kCardSize.width() * kOwnCardScale + 10;
        w.bandCovers[std::size_t(b)] = board.add(QStringLiteral("Cover%1").arg(b)).pos(0, y)
                                           .size(width, kCardSize.height() * kOwnCardScale + 6).rect(kCover, 6)
                                           .active(false).node();
        engine::Layout box = board.add(QStringLiteral("NameBox%1").arg(b));
        box.pos(178, y).size(130, 30).rect(kPanel, 8).active(false);
        w.bandNameBoxes[std::size_t(b)] = box.node();
        w.bandNames[std::size_t(b)] = textOf(box.add("Name").stretch().plainText(QString(), 17, kGold).node());
    }
    w.doneImage = board.add("Done").pos(-230, 0).size(200, 56).rect(QColor(30, 120, 60, 210), 14).active(false).node();
    engine::Layout(w.doneImage, QStringLiteral("Text")).stretch().plainText(QStringLiteral("XẾP XONG"), 26, Qt::white);
    engine::Layout blocker = board.add("Blocker");
    // Fully transparent and larger than the rows' spread, so it can take touches over the bands
    // without changing what the player sees.
    blocker.size(420, 260).rect(QColor(0, 0, 0, 0)).active(false);
    blocker.component<ui::BtnHoldEvent>();
    w.blocker = blocker.node();
    // Added after the bands, covers and name boxes, as a dragged card has to float above them.
    w.dragLayer = board.add("DragLayer").size(10, 10).node();
}

// The rules panel comes first because the component on the round panel is made from it and its
// text. It hangs on the screen, not on the round panel, so its close button has to be looked up
// under w.baiDepRules.
void buildBaiDep(engine::Layout& screen, MaubinhWidgets& w)
{
    engine::Layout rules = entry::style::addTitledPanel(screen, QStringLiteral("BaiDepRules"), 900, 560,
                                                        QStringLiteral("THỂ LỆ BÀI ĐẸP"));
    rules.component<ui::BtnHoldEvent>();
    engine::Text* rulesText = nullptr;
    rules.inside([&](engine::Layout& p) {
        rulesText = entry::style::addBodyText(p, -10, 800, 380, Qt::AlignLeft | Qt::AlignTop, 26);
        entry::style::addButton(p, QStringLiteral("RulesClose"), QStringLiteral("Đóng"), 0, -220,
                                entry::style::kCancelButton, 180);
    });
    rules.active(false);
    w.baiDepRules = rules.node();
    engine::Layout panel = screen.add("BaiDep");
    panel.pos(790, -315).size(110, 110).rect(QColor(150, 40, 40, 230), 55);
    panel.add("Caption").size(100, 40).plainText(QStringLiteral("Bài đẹp"), 22, kGold);
    entry::style::addButton(panel, QStringLiteral("Rule"), QStringLiteral("Thể lệ"), 0, 95, entry::style::kPanel, 120);
    entry::style::addButton(panel, QStringLiteral("Send"), QStringLiteral("Gửi"), 0, -95, entry::style::kOkButton, 120);
    // rulesText is set inside the lambda above and is still null before that has run, so this line
    // can't move ahead of it.
    panel.component<table::VuaBaiDepController>(w.baiDepRules, rulesText);
    w.baiDep = panel.node();
}
} // namespace

// The offset from the middle card, times the step. On the own board five cards sit at x = -80,
// -40, 0, 40, 80 and three at -40, 0, 40; at the other seats five sit at -44 to 44. y is 0 because
// the row node already carries the height. k isn't checked: one past the last card just gives the
// next place to the right.
QPointF bandSlot(int seat, int band, int k)
{
    const std::size_t kind = seat == 0 ? 0 : 1;
    const int cards = band < 2 ? 5 : 3;
    // Dividing by 2.0 keeps the middle exact should a band ever hold an even number of cards.
    return {kCardStep[kind] * (k - (cards - 1) / 2.0), 0};
}

MauBinhController* buildMaubinhScene(engine::Node& root)
{
    // The pictures are registered before any node that refers to them by name is built.
    registerCardPainters();
    registerTablePainters();
    entry::AvatarArt::registerPainters();
    MaubinhWidgets w;
    // Has to run before the table image is built below, which takes the first name of this list.
    for (std::size_t i = 0; i < kTableFelts.size(); ++i)
        w.backgrounds << QString::fromLatin1(kBackgroundPrefix) + QString::number(i);
    w.addPlayerIcon = QString::fromLatin1(kAddPlayerPicture);
    w.fonts = {table::TextLook{34, true, kGold}, table::TextLook{30, false, QColor(200, 210, 230)},
               table::TextLook{30, true, Qt::white}};
    w.dealPoint = QPointF(0, 60);
    // Filled by seat number inside the lambda below and read only after it, when the controller is
    // there to receive the taps.
    std::array<engine::Button*, MaubinhWidgets::kSeats> seatTaps{};
    table::TableBar bar;
    engine::Layout screen(&root, QStringLiteral("MauBinh"));
    screen.stretch().rect(kFelt);
    w.screen = screen.node();
    screen.inside([&](engine::Layout& s) {
        w.background = s.add("Table").pos(0, 20).size(1300, 640).image(w.backgrounds.front()).node()->getComponent<engine::Image>();
        w.title = table::addTableTitle(s, QStringLiteral("MẬU BINH"));
        for (int seat = 0; seat < MaubinhWidgets::kSeats; ++seat)
            seatTaps[std::size_t(seat)] = buildSeat(s, seat, w);
        buildOwnBoard(s, w);
        // Buttons 0 and 1 share one place, 2 and 3 another. They don't collide because 0 and 2
        // belong to the open arrangement, 1 and 3 to the closed one. The order is the button
        // number that arrangeButton receives, so moving an entry means changing the bindings below
        // as well.
        w.buttons = table::addActionButtons(s, std::array<table::ActionButton, MaubinhWidgets::kButtons>{{
            {QStringLiteral("Arrange0"), QStringLiteral("Xếp xong"), QPointF(560, -290), entry::style::kOkButton, 200},
            {QStringLiteral("Arrange1"), QStringLiteral("Xếp lại"), QPointF(560, -290), entry::style::kPanel, 200},
            {QStringLiteral("Arrange2"), QStringLiteral("Thu bài"), QPointF(560, -380), entry::style::kOkButton, 200},
            {QStringLiteral("Arrange3"), QStringLiteral("Gửi bài"), QPointF(560, -380), entry::style::kPanel, 200},
        }});
        w.summary = textOf(s.add("Summary").pos(0, 40).size(600, 70).plainText(QString(), 44, kGold).active(false).node());
        w.summary->setBold(true);
        w.countdown = table::addCountdownText(s, 40);
        engine::Layout banner = s.add("Banner");
        banner.pos(0, 120).size(540, 80).rect(QColor(120, 20, 20, 220), 20).active(false);
        w.bannerPanel = banner.node();
        w.banner = textOf(banner.add("Text").stretch().plainText(QString(), 46, kGold).node());
        bar = table::addTableBar(s, QString::fromLatin1(kLeavePicture));
        // Under the leave button it answers, clear of the top seat.
        bar.leaveNotice->setPosition(QPointF(-638, 236)); // under the title and the top seat's status
        bar.leaveNotice->setSize(QSizeF(400, 56));
        w.leaveNotice = bar.leaveNotice;
        w.leaveNoticeText = bar.leaveNoticeText;
        w.leaveButton = bar.leaveButton;
        w.leaveIcon = bar.leaveIcon;
        buildHelp(s, w);
        buildBaiDep(s, w);
    });
    // w has to be complete by now, since the controller is built from it.
    auto* controller = screen.component<MauBinhController>(w);
    // The click handlers get this weak handle, not the raw pointer, so that a click doesn't depend
    // on the controller still being there.
    engine::Weak<MauBinhController> weak(controller);
    const auto bind = [&](engine::Node* node, auto call) { table::bindClick(node, weak, call); };
    table::bindSeatTaps(seatTaps, weak);
    // The close button is found by the name given in buildHelp; renaming it there without changing
    // it here would leave this lookup without its node.
    table::bindTableBar(bar, w.help->findChild(u"HelpClose"), weak, &MauBinhController::openSettingPanel,
                        &MauBinhController::showHelp);
    bind(w.helpTabs[0], [](MauBinhController& c) { c.changeHelpTog(0); });
    bind(w.helpTabs[1], [](MauBinhController& c) { c.changeHelpTog(1); });
    bind(w.buttons[0], [](MauBinhController& c) { c.arrangeButton(0); });
    bind(w.buttons[1], [](MauBinhController& c) { c.arrangeButton(1); });
    bind(w.buttons[2], [](MauBinhController& c) { c.arrangeButton(2); });
    bind(w.buttons[3], [](MauBinhController& c) { c.arrangeButton(3); });
    // The panel's own component, attached in buildBaiDep, answers these three buttons, so they get
    // a weak handle to it instead of one to the table's controller.
    auto* panel = w.baiDep->getComponent<table::VuaBaiDepController>();
    engine::Weak<table::VuaBaiDepController> weakPanel(panel);
    const auto bindPanel = [&](engine::Node* node, auto call) { table::bindClick(node, weakPanel, call); };
    bindPanel(w.baiDep->findChild(u"Rule"), [](table::VuaBaiDepController& p) { p.showRule(); });
    bindPanel(w.baiDep->findChild(u"Send"),
              [](table::VuaBaiDepController& p) { p.showBaiDep(QString::fromLatin1(MauBinhController::kBaiDepCommand)); });
    bindPanel(w.baiDepRules->findChild(u"RulesClose"), [](table::VuaBaiDepController& p) { p.closeRule(); });
    return controller;
}

} // namespace games::cards::maubinh
