/*
 * Builds the chess table's screen in code at fixed positions and collects the nodes and widgets in
 * a ChessTableLayout, through which the table, its seats and its result reach them.
 * buildChessTableLayout() creates the screen node first and hangs the seats, buttons, popups and
 * result on it. Texts that depend on the game start empty, and parts that belong to a certain
 * state start hidden, to be switched on by the table's code. The navigation's part must be
 * complete on return, because ChessTable hands it on in its constructor.
 */
#include "games/boards/common/chess_table_layout.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/shell_style.h"
#include "games/boards/common/board_style.h"
#include "games/boards/common/popup_pieces.h"
#include "games/boards/common/table_popups.h"
#include "games/table/seat_widgets.h"
#include "games/table/table_bar.h"

namespace games::boards {

namespace {

const QColor kAmber{255, 190, 19};
const QColor kCheck{200, 40, 30};
// The button columns stand at 490 and 720, 230 apart, so this width leaves 20 between them.
constexpr double kButtonWidth = 210;
constexpr double kResultWidth = 760;
constexpr double kResultHeight = 460;

engine::Text* textOf(engine::Node* node)
{
    return node ? node->getComponent<engine::Text>() : nullptr;
}

engine::Text* addLine(engine::Layout& parent, const char* name, QPointF at, QSizeF size, int font, const QColor& colour)
{
    // The line starts with no text; the caller keeps the returned widget to fill it later.
    engine::Layout line = parent.add(name);
    line.pos(at.x(), at.y()).size(size.width(), size.height()).plainText(QString(), font, colour);
    return textOf(line);
}

void buildSeat(engine::Layout& screen, int seat, QPointF at, ChessSeatWidgets& w)
{
    games::table::SeatLook look;
    engine::Layout s = games::table::addSeatNode(screen, seat, at, look);
    w.root = s;
    // This call fills w.view, so the avatar can be fetched only after it. The picture stays hidden
    // until ChessSeats::take() shows it.
    w.avatarTap = games::table::addSeatFace(s, look, w.view);
    if (engine::Image* avatar = w.view.avatar.get())
        avatar->node()->setActive(false);
    // Stands in for the avatar while nobody sits here; take() hides it and free() brings it back.
    engine::Layout empty = s.add("Empty");
    empty.size(look.avatarSide, look.avatarSide).rect(look::kSeatFree, look.avatarSide / 2);
    empty.add("Caption").stretch(10).text(QStringLiteral("Trống"), 24, look::kMuted);
    w.empty = empty;
    w.clock = addLine(s, "Clock", {190, 40}, {160, 56}, 40, Qt::white);
    w.level = addLine(s, "Level", {190, -16}, {160, 34}, 22, look::kMuted);
    w.points = addLine(s, "Points", {190, -56}, {160, 34}, 22, look::kBalance);
    engine::Layout banner = s.add("CheckBanner");
    // Positions are relative to the seat. The lower seat's banner lands at -230 + 112 = -118 and
    // the upper seat's "Value" line at 150 - 205 = -55, so moving a seat also changes the distance
    // between these two.
    banner.pos(0, 112).size(220, 46).rect(kCheck, 14).active(false);
    banner.add("Text").stretch().text(QStringLiteral("Chiếu tướng!"), 26, Qt::white);
    w.checkBanner = banner;
    w.value = addLine(s, "Value", {0, -205}, {260, 44}, 28, look::kBalance);
    w.value->setWrap(false);
    w.value->node()->setActive(false);
}

void buildButtons(engine::Layout& screen, ChessTableLayout& l)
{
    using entry::style::addButton;
    l.invite = addButton(screen, QStringLiteral("Invite"), QStringLiteral("Mời chơi"), 490, 190, look::kButton, kButtonWidth);
    l.chat = addButton(screen, QStringLiteral("TableChat"), QStringLiteral("Trò chuyện"), 720, 190, look::kButton,
                       kButtonWidth);
    l.draw = addButton(screen, QStringLiteral("Draw"), QStringLiteral("Xin hòa"), 490, 100, look::kButton, kButtonWidth);
    l.surrender = addButton(screen, QStringLiteral("Surrender"), QStringLiteral("Xin thua"), 720, 100,
                            entry::style::kCancelButton, kButtonWidth);
    // Sit and stand share one spot, so at most one of them may be visible; stand is hidden below.
    // The back and cancelLeave buttons share a spot by the same rule.
    l.sit = addButton(screen, QStringLiteral("Sit"), QStringLiteral("Ngồi vào bàn"), 490, 10, entry::style::kOkButton,
                      kButtonWidth);
    l.stand = addButton(screen, QStringLiteral("Stand"), QStringLiteral("Đứng dậy"), 490, 10, look::kButton, kButtonWidth);
    l.start = addButton(screen, QStringLiteral("Start"), QStringLiteral("Bắt đầu"), 720, 10, entry::style::kOkButton,
                        kButtonWidth);
    l.stand->node()->setActive(false);
    l.start->node()->setActive(false);
    // The navigation receives these buttons as pairs, sit before stand and back before
    // cancelLeave; keep that order.
    l.navigation.seatButtons = {l.sit->node(), l.stand->node()};
    l.back = addButton(screen, QStringLiteral("Back"), QStringLiteral("Rời bàn"), -760, 420, entry::style::kCancelButton,
                       150);
    l.cancelLeave = addButton(screen, QStringLiteral("CancelLeave"), QStringLiteral("Hủy rời"), -760, 420,
                              entry::style::kCancelButton, 150);
    l.cancelLeave->node()->setActive(false);
    l.navigation.chessWaitBackButton = {l.back->node(), l.cancelLeave->node()};
    games::table::addTableChat(screen);
}

void buildTaken(engine::Layout& screen, ChessTableLayout& l)
{
    // Clear of the shell's chat button in the upper right corner.
    const double width = 8 * 48;
    // The width is 8 * 48 = 384. The two strips stand above and below the rows of buttons at 190,
    // 100 and 10.
    l.topTaken = screen.add("TopTaken").pos(560, 300).size(width, 110).rect(look::kPanel, 14);
    l.bottomTaken = screen.add("BottomTaken").pos(560, -330).size(width, 110).rect(look::kPanel, 14);
}

void buildResultCard(engine::Layout& popup, int seat, ChessResultWidgets& r)
{
    // Seat 0's card is the upper one. The cards are 120 apart and 100 high, which leaves a gap of
    // 20.
    const double y = seat == 0 ? 60 : -60;
    engine::Layout card = popup.add(QStringLiteral("Card%1").arg(seat));
    card.pos(0, y).size(kResultWidth - 80, 100).rect(look::kTab, 16);
    card.inside([&](engine::Layout& c) {
        // Name and amount are 300 wide and their positions 300 apart, so they meet without
        // overlapping. Wrapping is off to keep a long name on its single line.
        r.names[std::size_t(seat)] = addLine(c, "Name", {-130, 0}, {300, 44}, 28, entry::style::kBody);
        r.names[std::size_t(seat)]->setWrap(false);
        r.amounts[std::size_t(seat)] = addLine(c, "Amount", {170, 0}, {300, 44}, 30, look::kBalance);
        r.amounts[std::size_t(seat)]->setWrap(false);
        engine::Layout win = c.add("Win");
        // The win and draw marks lie on the same spot and both start hidden; at most one may be
        // shown on a card.
        win.pos(-300, 0).size(60, 60).rect(look::kBalance, 30).active(false);
        win.add("Mark").stretch().text(QStringLiteral("1"), 28, Qt::black);
        r.winMarks[std::size_t(seat)] = win;
        engine::Layout draw = c.add("DrawMark");
        draw.pos(-300, 0).size(60, 60).rect(look::kMuted, 30).active(false);
        draw.add("Mark").stretch().text(QStringLiteral("="), 28, Qt::black);
        r.drawMarks[std::size_t(seat)] = draw;
    });
}

void buildResult(engine::Layout& screen, ChessTableLayout& l)
{
    ChessResultWidgets& r = l.result;
    // The dimming is a node of its own beside the panel, so it has to be shown and hidden along
    // with it.
    r.dim = screen.add("ResultDim").stretch().rect(entry::style::kDim).active(false);
    engine::Layout popup = popup::addPanel(screen, QStringLiteral("ResultPopup"), kResultWidth, kResultHeight,
                                           QStringLiteral("Kết quả ván đấu"));
    r.popup = popup;
    popup.inside([&](engine::Layout& p) {
        buildResultCard(p, 0, r);
        buildResultCard(p, 1, r);
        r.close = entry::style::addButton(p, QStringLiteral("Close"), QStringLiteral("Đóng"), 0, -170,
                                          entry::style::kOkButton, 220);
    });
    // Hung on the screen and not on the popup, so it can be shown without the panel.
    r.ownEffect = addLine(screen, "OwnEffect", {0, 430}, {420, 64}, 48, kAmber);
    r.ownEffect->node()->setActive(false);
}

} // namespace

ChessTableLayout buildChessTableLayout(engine::Node& root, const QString& sceneName)
{
    ChessTableLayout l;
    engine::Layout screen(&root, sceneName);
    screen.stretch().rect(look::kBackground);
    l.screen = screen;
    // Room for 9 by 10 squares and 40 more each way: a square of 80 would give 760 by 840.
    l.boardArea = screen.add("Board").pos(0, -10).size(9 * ChessTableLayout::kSquare + 40, 10 * ChessTableLayout::kSquare + 40);
    l.betText = addLine(screen, "BetText", {-560, 425}, {320, 76}, 26, look::kBalance);
    l.ruleText = addLine(screen, "RuleText", {-560, 342}, {320, 76}, 24, look::kMuted);
    // Both places are kept in the layout because ChessSeats::setTurned() exchanges them later.
    // Seat 0 is built at the bottom, which matches the unturned state that ChessSeats starts in.
    l.topSeatAt = QPointF(-640, 150);
    l.bottomSeatAt = QPointF(-640, -230);
    buildSeat(screen, 0, l.bottomSeatAt, l.seats[0]);
    buildSeat(screen, 1, l.topSeatAt, l.seats[1]);
    buildTaken(screen, l);
    buildButtons(screen, l);
    // The notice and the leave popup add their parts to the same navigation record that
    // buildButtons() has given its button pairs.
    buildNotice(screen, l.navigation, QPointF(0, 0));
    const LeavePopupParts leave = buildLeavePopup(screen, l.navigation);
    l.registerLeave = leave.registerLeave;
    l.stay = leave.stay;
    const InvitePopupParts invites = buildInvitePopup(screen);
    l.invitePopup = invites.popup;
    l.inviteElement = invites.element;
    l.closeInvites = invites.close;
    buildResult(screen, l);
    l.playerPopup = buildPlayerPopup(screen);
    return l;
}

} // namespace games::boards
