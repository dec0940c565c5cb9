/*
 * Builds the whole table screen as a node tree and puts its controller on it. Pictures are
 * registered first; then the layout is built, with the nodes needed later stored in one widgets
 * struct; last, the controller is created from that struct and the taps are bound to it. Seat
 * positions come from a fixed plan, measured from the middle of the screen with y growing upwards,
 * so seat 0 with its negative y is at the bottom.
 */
#include "games/cards/chan/chan_scene.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/avatar_art.h"
#include "games/cards/chan/chan_controller.h"
#include "games/cards/chan/chan_deck.h"
#include "games/table/scene_clicks.h"
#include "games/table/scene_parts.h"
#include "games/table/seat_widgets.h"
#include "games/table/table_art.h"
#include "games/table/table_bar.h"

#include <QPainter>

namespace games::cards::chan {

namespace {
const QColor kFelt{22, 48, 36};

// Where a seat's pieces go, from the middle of the screen: its avatar, the first card of its
// pairs (the lower row one card's height under it) and of its discards, and its result.
struct SeatPlan {
    QPointF at;
    QPointF pairs;
    QPointF discards;
    QPointF money; // from the avatar
};

// The lower row of a line's pairs, in the rows' own units: one card's height and a gap under.
constexpr double kLowerRow = -170;

const std::array<SeatPlan, ChanWidgets::kSeats> kSeatPlans{
    SeatPlan{QPointF(-720, -300), QPointF(-130, -285), QPointF(-20, -345), QPointF(190, 0)},
    SeatPlan{QPointF(730, 60), QPointF(600, 100), QPointF(600, -150), QPointF(0, 125)},
    SeatPlan{QPointF(430, 330), QPointF(-230, 350), QPointF(250, 130), QPointF(0, -160)},
    SeatPlan{QPointF(-730, 60), QPointF(-600, 100), QPointF(-600, -150), QPointF(0, 125)},
};

void paintTable(QPainter& painter, const QRectF& rect)
{
    table::paintFelt(painter, rect, table::FeltLook{QColor(34, 102, 62), QColor(96, 62, 34), 0.06, 120, false});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // At a height of 660 the pen is 3.3 wide and the font size 46; the pen never gets thinner than
    // 1.
    painter.setPen(QPen(QColor(34, 102, 62).lighter(150), std::max(1.0, rect.height() * 0.005)));
    painter.setFont(QFont(QStringLiteral("Sans"), int(rect.height() * 0.07), QFont::Bold));
    // Only the top edge moves, so the text starts 55% of the way down.
    painter.drawText(rect.adjusted(0, rect.height() * 0.55, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("CHẮN"));
    painter.restore();
}

void registerTablePainters()
{
    registerChanCardPainters();
    table::registerPicture(QString::fromLatin1(kEmptySeatPicture), &table::paintAddPlayer);
    table::registerPicture(QString::fromLatin1(kTablePicture), &paintTable);
}

// Holds Vietnamese text in UTF-8, so it is read with fromUtf8 and not with fromLatin1 as the
// picture names are.
const char kHelpText[] = "Bài Chắn có 100 lá, mỗi người chơi nhận 19 lá.\n"
                         "Lần lượt bốc hoặc đánh bài ra trước mặt; ăn một lá để thành chắn (đôi) hoặc cạ.\n"
                         "Ù khi mọi lá trên tay thành chắn và cạ. Máy chủ xử lý mọi nước đi và kết quả.";

engine::Node* addRow(engine::Layout& screen, const char* name, QPointF at)
{
    // The row is a 1 by 1 anchor; its scale shrinks the cards and the spacing between them alike,
    // so a step of 60 shows as 36.
    engine::Layout row = screen.add(name);
    row.pos(at.x(), at.y()).size(1, 1);
    row.node()->setScale(kLinesScale);
    return row.node();
}

// Hands back the seat's tap button, as the controller it is to call does not exist yet.
engine::Button* buildSeat(engine::Layout& screen, int seat, ChanWidgets& w)
{
    const SeatPlan& plan = kSeatPlans[std::size_t(seat)];
    // The lines lie under the seat's face and chat.
    const QString n = QString::number(seat);
    w.pairRows[std::size_t(seat)] = addRow(screen, qPrintable(QStringLiteral("Pairs") + n), plan.pairs);
    // The offset is in the rows' units but the position is in the screen's, hence the scale: -170
    // * 0.6 = -102, which puts seat 0's lower row at (-130, -387).
    w.lowerRows[std::size_t(seat)] =
        addRow(screen, qPrintable(QStringLiteral("Lower") + n), plan.pairs + QPointF(0, kLowerRow * kLinesScale));
    w.discardRows[std::size_t(seat)] = addRow(screen, qPrintable(QStringLiteral("Discards") + n), plan.discards);

    table::SeatView view;
    view.balanceLead = QStringLiteral(" ");
    const table::SeatLook look;
    engine::Layout s = table::addSeatNode(screen, seat, plan.at, look);
    engine::Button* tap = table::addSeatFace(s, look, view);
    table::addSeatChat(s, look, view);
    table::SeatResultLook result;
    result.moneyAt = plan.money;
    result.moneySize = QSizeF(220, 44);
    result.moneyFont = 26;
    result.gradeAt = plan.money;
    result.gradeSize = QSizeF(10, 10);
    table::addSeatResult(s, result, view);
    // Appended, not indexed, so the seats must be built in the order 0 to 3 for this list to match
    // the row arrays.
    w.seats.push_back(view);
    return tap;
}
} // namespace

ChanController* buildChanScene(engine::Node& root)
{
    registerTablePainters();
    entry::AvatarArt::registerPainters();
    ChanWidgets w;
    w.emptySeat = QString::fromLatin1(kEmptySeatPicture);
    std::array<engine::Button*, ChanWidgets::kSeats> seatTaps{};
    table::TableBar bar;
    table::HelpPanel help;
    engine::Layout screen(&root, QStringLiteral("Chan"));
    screen.stretch().rect(kFelt);
    w.screen = screen.node();
    // Fills the widgets, the bar, the help panel and the seat taps by reference; the code after it
    // needs them all set.
    screen.inside([&](engine::Layout& s) {
        s.add("Table").pos(0, 20).size(1320, 660).image(QString::fromLatin1(kTablePicture));
        w.title = table::addTableTitle(s, QStringLiteral("CHẮN"));
        // The middle's own card is the template every dealt card starts as.
        engine::Layout middle = s.add("Middle");
        middle.pos(0, 30).size(1, 1);
        middle.node()->setScale(kLinesScale);
        w.middle = middle.node();
        engine::Layout deck = middle.add("Template");
        deck.size(kChanCardSize.width(), kChanCardSize.height()).image(QString::fromLatin1(kTemplatePicture));
        // The same factor as ChanLines::kScale, so the template looks as large as a dealt card: 56
        // * 0.9 * 0.6 = 30.24 wide. A change to one needs the other.
        deck.node()->setScale(0.9);
        for (int seat = 0; seat < ChanWidgets::kSeats; ++seat)
            seatTaps[std::size_t(seat)] = buildSeat(s, seat, w);
        w.marker = s.add("Marker").stretch().active(false).node();
        w.countdown = table::addCountdownText(s, -170);
        bar = table::addTableBar(s, QString());
        w.leaveNotice = bar.leaveNotice;
        w.leaveNotice->setPosition(QPointF(0, -200));
        w.leaveNoticeText = bar.leaveNoticeText;
        w.leaveButton = bar.leaveButton;
        w.leaveIcon = engine::Layout(w.leaveButton, QStringLiteral("Icon"))
                          .pos(-80, 2)
                          .size(38, 38)
                          .plainText(QStringLiteral("←"), 32)
                          .node();
        // Lets a tap on the arrow go through to the button under it.
        table::textOf(w.leaveIcon)->setRaycastTarget(false);
        help = table::addHelpPanel(s, QString::fromUtf8(kHelpText));
        w.help = help.panel;
    });
    auto* controller = screen.component<ChanController>(w);
    // The bindings get a weak handle, so they do not rely on the controller still being there.
    engine::Weak<ChanController> weak(controller);
    table::bindSeatTaps(seatTaps, weak);
    table::bindTableBar(bar, help.close, weak, &ChanController::openSetting, &ChanController::showHelpPanel);
    return controller;
}

} // namespace games::cards::chan
