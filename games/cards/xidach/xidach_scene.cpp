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

// Seat centres on the reference screen: the bottom, up the right, the top, down the left.
const std::array<QPointF, XiDachWidgets::kSeats> kSeatAt{QPointF(-600, -330), QPointF(730, -150), QPointF(600, 230),
                                                         QPointF(0, 350),     QPointF(-600, 230), QPointF(-730, -150)};
// From the seat: its card row (seats 0, 1, 2 grow leftwards from it), its bet stack and points.
const std::array<QPointF, XiDachWidgets::kSeats> kRowAt{QPointF(450, 130), QPointF(-300, 10), QPointF(-300, -20),
                                                        QPointF(140, -40), QPointF(140, -20), QPointF(140, 10)};
const std::array<QPointF, XiDachWidgets::kSeats> kStackAt{QPointF(620, 190), QPointF(-240, 120), QPointF(-200, -150),
                                                          QPointF(-180, -150), QPointF(200, -150), QPointF(240, 120)};
const std::array<QPointF, XiDachWidgets::kSeats> kPointAt{QPointF(330, 190), QPointF(-230, -70), QPointF(-230, -100),
                                                          QPointF(230, -100), QPointF(230, -100), QPointF(230, -70)};

using table::textOf;

// The seats are a little smaller than the four-seat tables': six go round this one.
const table::SeatLook kSeatLook = [] {
    table::SeatLook look;
    look.seatSide = 150;
    look.ringSide = 140;
    look.avatarSide = 116;
    look.panelAt = QPointF(0, -98);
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
    const QPointF at = kSeatAt[std::size_t(seat)];
    engine::Layout s = table::addSeatNode(screen, seat, at, kSeatLook);
    engine::Button* tap = table::addSeatFace(s, kSeatLook, view);
    table::addSeatChat(s, kSeatLook, view);
    // The result and the money on the avatar, clear of the cards.
    table::SeatResultLook result;
    result.gradeAt = QPointF(0, 20);
    result.gradeSize = QSizeF(220, 46);
    result.gradeFont = 32;
    result.moneyAt = QPointF(0, -26);
    result.moneySize = QSizeF(220, 40);
    result.moneyFont = 28;
    table::addSeatResult(s, result, view);

    const QPointF rowAt = kRowAt[std::size_t(seat)];
    w.rows[std::size_t(seat)] = s.add("Row").pos(rowAt.x(), rowAt.y()).size(10, 10).node();
    const QPointF stackAt = kStackAt[std::size_t(seat)];
    engine::Layout stack = s.add("Stack");
    stack.pos(stackAt.x(), stackAt.y()).size(150, 44).rect(kPanel, 22).active(false);
    stack.add("Chip").pos(-52, 0).size(36, 36).image(QString::fromLatin1(kChipPicture));
    w.stackTexts[std::size_t(seat)] = textOf(stack.add("Amount").pos(18, 0).size(100, 36).plainText(QStringLiteral("0"), 22, kGold).node());
    w.stacks[std::size_t(seat)] = stack.node();
    const QPointF pointAt = kPointAt[std::size_t(seat)];
    engine::Layout box = s.add("Points");
    box.pos(pointAt.x(), pointAt.y()).size(250, 42).rect(QColor(0, 0, 0, 170), 12).active(false);
    w.pointTexts[std::size_t(seat)] = textOf(box.add("Text").stretch(4).plainText(QString(), 24).node());
    w.pointBoxes[std::size_t(seat)] = box.node();
    w.coinPoints[std::size_t(seat)] = table::coinPointOf(at);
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
    w.fonts = {table::TextLook{26, true, QColor(220, 90, 90)}, table::TextLook{28, true, kGold},
               table::TextLook{28, true, QColor(120, 220, 255)}, table::TextLook{26, false, QColor(210, 215, 230)},
               table::TextLook{32, true, QColor(255, 150, 40)}};
    std::array<engine::Button*, XiDachWidgets::kSeats> seatTaps{};
    table::TableBar bar;
    table::HelpPanel help;
    engine::Layout screen(&root, QStringLiteral("XiDach"));
    screen.stretch().rect(kFelt);
    w.screen = screen.node();
    screen.inside([&](engine::Layout& s) {
        w.background = s.add("Table").pos(0, 20).size(1320, 660).image(w.backgrounds.front()).node()->getComponent<engine::Image>();
        w.title = table::addTableTitle(s, QStringLiteral("XÌ DÁCH"));
        w.deck = s.add("Deck").pos(0, 120).size(70, 96).image(backPicture()).node();
        for (int seat = 0; seat < XiDachWidgets::kSeats; ++seat)
            seatTaps[std::size_t(seat)] = buildSeat(s, seat, w);
        w.myRow = s.add("MyHand").pos(-400, -345).size(10, 10).node();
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
