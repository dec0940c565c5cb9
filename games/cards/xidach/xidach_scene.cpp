#include "games/cards/xidach/xidach_scene.h"

#include "core/ui/press_swallower.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "entry/avatar_art.h"
#include "entry/shell_style.h"
#include "games/cards/common/card.h"
#include "games/cards/common/card_art.h"
#include "games/cards/xidach/xidach_controller.h"
#include "games/table/scene_clicks.h"
#include "games/table/scene_parts.h"
#include "games/table/seat_widgets.h"
#include "games/table/table_art.h"
#include "games/table/table_bar.h"

#include <QPainter>

namespace games::cards::xidach {

namespace {
const QColor kFelt{18, 40, 58};
const QColor kGold{240, 200, 80};
const QColor kPanel{0, 0, 0, 150};

// Where a seat's pieces go, from its avatar's centre. Every seat but the own one keeps its
// avatar, name and balance in one column and beside it, on the table's side, a column of its
// result line (the grade, then the money), its cards and its points; its bet stack lies further
// in. The own seat has its result above the avatar and its points and stack above its hand.
struct SeatPlan {
    QPointF at;
    QPointF row; // the first card's place; seats 0, 1 and 2 grow leftwards from kSeatStart past it
    QPointF stack;
    QPointF points;
    QPointF grade;
    QPointF money;
};

constexpr QSizeF kGradeSize{120, 40};
constexpr QSizeF kMoneySize{195, 40};
constexpr QSizeF kPointSize{290, 42};
constexpr QSizeF kStackSize{200, 44};

// A side seat: its column towards the table on the right (`inward` 1) or on the left (-1),
// 110 to 430 off the avatar's centre; five cards fill its first 221, the result line all of it.
SeatPlan sidePlan(QPointF at, int inward, QPointF stack)
{
    const bool right = inward > 0;
    return {at,
            QPointF(right ? 140 : -301, -13),
            stack,
            QPointF(255 * inward, -82),
            QPointF(right ? 170 : -370, 52),
            QPointF(right ? 332.5 : -207.5, 52)};
}

// The bottom, up the right, the top, down the left.
const std::array<SeatPlan, XiDachWidgets::kSeats> kSeatPlans{
    SeatPlan{QPointF(-580, -290), QPointF(140, -61), QPointF(510, 54), QPointF(255, 54), QPointF(-100, 95),
             QPointF(62.5, 95)},
    sidePlan(QPointF(720, -20), -1, QPointF(-540, -10)),
    sidePlan(QPointF(720, 270), -1, QPointF(-320, -162)),
    sidePlan(QPointF(-170, 340), 1, QPointF(0, -162)),
    sidePlan(QPointF(-720, 270), 1, QPointF(320, -162)),
    sidePlan(QPointF(-720, -20), 1, QPointF(540, -10)),
};
// The own hand's first card, its points box just above it.
constexpr QPointF kMyRowAt{-418, -351};

using table::textOf;

// The seats are a little smaller than the four-seat tables': six go round this one.
const table::SeatLook kSeatLook = [] {
    table::SeatLook look;
    look.seatSide = 150;
    look.ringSide = 140;
    look.avatarSide = 116;
    look.panelAt = QPointF(0, -100);
    look.panelSize = QSizeF(200, 60);
    look.lineOffset = 13;
    look.lineSize = QSizeF(190, 28);
    look.lineFont = 21;
    look.ownerAt = QPointF(52, 52);
    look.ownerSize = QSizeF(66, 30);
    look.ownerMark = QStringLiteral("Cái");
    look.bubbleY = 110;
    return look;
}();

const char kBackgroundPrefix[] = "xidach_table_bg_";
const std::array<QColor, 3> kTableFelts{QColor(28, 96, 70), QColor(30, 70, 128), QColor(118, 36, 44)};

void paintTable(QPainter& painter, const QRectF& rect, int index)
{
    const QColor felt = kTableFelts[std::size_t(index) % kTableFelts.size()];
    table::paintFelt(painter, rect, table::FeltLook{felt, QColor(96, 62, 34), 0.06, 120, false});
    // The game's name on the felt, in a lighter shade of it.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double rim = rect.height() * 0.06;
    const QRectF inner = rect.adjusted(rim, rim, -rim, -rim);
    painter.setPen(QPen(felt.lighter(160), std::max(1.0, rim * 0.08)));
    painter.setFont(QFont(QStringLiteral("Sans"), int(rect.height() * 0.07), QFont::Bold));
    painter.drawText(inner.adjusted(0, inner.height() * 0.3, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("XÌ DÁCH"));
    painter.restore();
}

// A chip seen from above: a gold disc with a dashed rim.
void paintChip(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double side = std::min(rect.width(), rect.height());
    const QRectF disc(rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    painter.setBrush(QColor(200, 40, 40));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(disc);
    painter.setPen(QPen(Qt::white, side * 0.1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(disc.adjusted(side * 0.12, side * 0.12, -side * 0.12, -side * 0.12));
    painter.setBrush(kGold);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(disc.adjusted(side * 0.3, side * 0.3, -side * 0.3, -side * 0.3));
    painter.restore();
}

void registerTablePainters()
{
    table::registerPicture(QString::fromLatin1(kEmptySeatPicture), &table::paintAddPlayer);
    table::registerPicture(QString::fromLatin1(kChipPicture), &paintChip);
    const QStringList pictures = tableBackgroundPictures();
    for (int i = 0; i < pictures.size(); ++i)
        table::registerPicture(pictures[i], [i](QPainter& p, const QRectF& r) { paintTable(p, r, i); });
}

const char kHelpText[] =
    "Chủ bàn làm nhà cái; mỗi người chơi khác đặt cược rồi được chia hai lá.\n"
    "Rút thêm bài (tối đa năm lá) hoặc dừng. Dưới 16 điểm là non, trên 21 là quắc.\n"
    "A tính 11, 10 hoặc 1 điểm; J, Q, K tính 10.\n"
    "Xì bàng (hai lá A) lớn nhất, rồi xì lát (A với 10, J, Q, K), ngũ linh (năm lá không quắc), "
    "rồi đến điểm cao hơn. Xì bàng và ngũ linh thắng gấp đôi.";

engine::Button* buildSeat(engine::Layout& screen, int seat, XiDachWidgets& w)
{
    table::SeatView view;
    view.balanceLead = QStringLiteral(" ");
    const SeatPlan& plan = kSeatPlans[std::size_t(seat)];
    engine::Layout s = table::addSeatNode(screen, seat, plan.at, kSeatLook);
    engine::Button* tap = table::addSeatFace(s, kSeatLook, view);
    table::addSeatChat(s, kSeatLook, view);
    table::SeatResultLook result;
    result.gradeAt = plan.grade;
    result.gradeSize = kGradeSize;
    result.gradeFont = 28;
    result.moneyAt = plan.money;
    result.moneySize = kMoneySize;
    result.moneyFont = 24;
    table::addSeatResult(s, result, view);
    // The money reads on from its grade; the grade stays centred, as it pulses about its middle.
    view.money.get()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    w.rows[std::size_t(seat)] = s.add("Row").pos(plan.row.x(), plan.row.y()).size(10, 10).node();
    engine::Layout stack = s.add("Stack");
    stack.pos(plan.stack.x(), plan.stack.y()).size(kStackSize.width(), kStackSize.height()).rect(kPanel, 22).active(false);
    stack.add("Chip").pos(-77, 0).size(36, 36).image(QString::fromLatin1(kChipPicture));
    w.stackTexts[std::size_t(seat)] = textOf(stack.add("Amount").pos(20, 0).size(150, 36).plainText(QStringLiteral("0"), 22, kGold).node());
    w.stacks[std::size_t(seat)] = stack.node();
    engine::Layout box = s.add("Points");
    box.pos(plan.points.x(), plan.points.y()).size(kPointSize.width(), kPointSize.height()).rect(QColor(0, 0, 0, 170), 12).active(false);
    w.pointTexts[std::size_t(seat)] = textOf(box.add("Text").stretch(4).plainText(QString(), 24).node());
    w.pointBoxes[std::size_t(seat)] = box.node();
    w.coinPoints[std::size_t(seat)] = table::coinPointOf(plan.at);
    w.seats.push_back(view);
    return tap;
}

void buildBetPanel(engine::Layout& screen, XiDachWidgets& w)
{
    engine::Layout panel = screen.add("BetPanel");
    panel.pos(240, -330).size(480, 140).rect(kPanel, 18).active(false);
    panel.component<ui::BtnHoldEvent>();
    w.betPanel = panel.node();
    panel.inside([&](engine::Layout& p) {
        w.betAmount = textOf(p.add("Amount").pos(0, 36).size(400, 44).plainText(QStringLiteral("0"), 30, kGold).node());
        engine::Layout slider = p.add("Slider");
        slider.pos(0, -22).size(280, 36);
        w.slider = slider.component<engine::Slider>();
        w.betDown = entry::style::addButton(p, QStringLiteral("Down"), QStringLiteral("-"), -195, -22,
                                            entry::style::kPanel, 70)->node();
        w.betUp = entry::style::addButton(p, QStringLiteral("Up"), QStringLiteral("+"), 195, -22,
                                          entry::style::kPanel, 70)->node();
    });
}
} // namespace

QStringList tableBackgroundPictures()
{
    QStringList names;
    for (std::size_t i = 0; i < kTableFelts.size(); ++i)
        names << QString::fromLatin1(kBackgroundPrefix) + QString::number(i);
    return names;
}

XiDachController* buildXiDachScene(engine::Node& root)
{
    registerCardPainters();
    registerTablePainters();
    entry::AvatarArt::registerPainters();
    XiDachWidgets w;
    w.backgrounds = tableBackgroundPictures();
    w.emptySeat = QString::fromLatin1(kEmptySeatPicture);
    // Sized for the points boxes; the result texts keep their own sizes.
    w.fonts = {table::TextLook{24, true, QColor(220, 90, 90)}, table::TextLook{24, true, kGold},
               table::TextLook{24, true, QColor(120, 220, 255)}, table::TextLook{24, false, QColor(210, 215, 230)},
               table::TextLook{28, true, QColor(255, 150, 40)}};
    std::array<engine::Button*, XiDachWidgets::kSeats> seatTaps{};
    table::TableBar bar;
    table::HelpPanel help;
    engine::Layout screen(&root, QStringLiteral("XiDach"));
    screen.stretch().rect(kFelt);
    w.screen = screen.node();
    screen.inside([&](engine::Layout& s) {
        w.background = s.add("Table").pos(0, 20).size(1320, 660).image(w.backgrounds.front()).node()->getComponent<engine::Image>();
        w.title = table::addTableTitle(s, QStringLiteral("XÌ DÁCH"));
        w.deck = s.add("Deck").pos(0, 132).size(70, 96).image(backPicture()).node();
        for (int seat = 0; seat < XiDachWidgets::kSeats; ++seat)
            seatTaps[std::size_t(seat)] = buildSeat(s, seat, w);
        w.myRow = s.add("MyHand").pos(kMyRowAt.x(), kMyRowAt.y()).size(10, 10).node();
        w.effects = s.add("Effects").stretch().active(false).node();
        w.chip = s.add("Chip").size(40, 40).image(QString::fromLatin1(kChipPicture)).active(false).node();
        w.stateButtons = table::addActionButtons(s, std::array<table::ActionButton, 3>{{
            {QStringLiteral("Hit"), QStringLiteral("Rút bài"), QPointF(620, -410), entry::style::kOkButton, 200},
            {QStringLiteral("Stay"), QStringLiteral("Dừng"), QPointF(400, -410), entry::style::kPanel, 200},
            {QStringLiteral("Bet"), QStringLiteral("Đặt cược"), QPointF(620, -410), entry::style::kOkButton, 200},
        }});
        buildBetPanel(s, w);
        w.countdown = table::addCountdownText(s, 40);
        w.banner = textOf(s.add("Banner").pos(0, -40).size(700, 90).plainText(QString(), 52, kGold).active(false).node());
        bar = table::addTableBar(s, QString());
        w.leaveNotice = bar.leaveNotice;
        // In the middle of the table, clear of the top seat.
        w.leaveNotice->setPosition(QPointF(0, 40));
        w.leaveNoticeText = bar.leaveNoticeText;
        w.leaveButton = bar.leaveButton;
        // Only the arrow turns round while a leave is registered: the caption stays readable.
        w.leaveIcon = engine::Layout(w.leaveButton, QStringLiteral("Icon")).pos(-80, 2).size(38, 38)
                          .plainText(QStringLiteral("←"), 32).node();
        textOf(w.leaveIcon)->setRaycastTarget(false);
        help = table::addHelpPanel(s, QString::fromUtf8(kHelpText));
        w.help = help.panel;
    });
    auto* controller = screen.component<XiDachController>(w);
    engine::Weak<XiDachController> weak(controller);
    table::bindSeatTaps(seatTaps, weak);
    table::bindTableBar(bar, help.close, weak, &XiDachController::openSetting, &XiDachController::showHelpPanel);
    static const std::array<QString, 3> actions{QStringLiteral("hit"), QStringLiteral("stay"), QStringLiteral("bet")};
    for (std::size_t i = 0; i < 3; ++i)
        table::bindClick(w.stateButtons[i], weak, [i](XiDachController& c) { c.stateBtnAct(actions[i]); });
    table::bindClick(w.betUp, weak, [](XiDachController& c) { c.sliderChaned2(QStringLiteral("cong")); });
    table::bindClick(w.betDown, weak, [](XiDachController& c) { c.sliderChaned2(QStringLiteral("tru")); });
    return controller;
}

} // namespace games::cards::xidach
