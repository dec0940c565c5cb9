#include "games/cards/xito_poker/xito_poker_scene.h"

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
#include "games/cards/xito_poker/xito_poker_controller.h"
#include "games/table/scene_clicks.h"
#include "games/table/scene_parts.h"
#include "games/table/seat_widgets.h"
#include "games/table/table_art.h"
#include "games/table/table_bar.h"

#include <QPainter>
#include <cmath>

namespace games::cards::xito_poker {

namespace {
const QColor kFelt{14, 58, 40};
const QColor kGold{240, 200, 80};
const QColor kPanel{0, 0, 0, 150};
constexpr double kPi = 3.14159265358979323846;
// The seats sit on an ellipse round the table, seat 0 at the bottom, the others anticlockwise.
constexpr double kSeatRadiusX = 700;
constexpr double kSeatRadiusY = 320;
// Another seat's cards: small, towards the middle of the table.
constexpr double kSeatCardScale = 0.5;
constexpr double kSeatCardStep = 36;
constexpr double kOwnCardStep = 96;

using table::textOf;

// Smaller seats than the four-seat tables': up to nine go round this one.
table::SeatLook seatLook()
{
    table::SeatLook look;
    look.seatSide = 140;
    look.ringSide = 132;
    look.avatarSide = 110;
    look.avatarPicture = QString::fromLatin1(kAddPlayerPicture);
    look.panelAt = QPointF(0, -90);
    look.panelSize = QSizeF(190, 58);
    look.lineOffset = 13;
    look.lineSize = QSizeF(180, 28);
    look.lineFont = 20;
    look.ownerAt = QPointF(48, 48);
    look.ownerSize = QSizeF(44, 28);
    look.ownerFont = 16;
    look.bubbleY = 104;
    look.bubbleSize = QSizeF(260, 60);
    look.bubbleFont = 20;
    look.emoticonSide = 100;
    return look;
}

QPointF seatPoint(int seat, int seats)
{
    const double angle = -kPi / 2 + 2 * kPi * seat / seats;
    return QPointF(kSeatRadiusX * std::cos(angle), kSeatRadiusY * std::sin(angle));
}

void paintChip(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double side = std::min(r.width(), r.height());
    const QRectF c(r.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    p.setBrush(QColor(200, 40, 40));
    p.setPen(QPen(Qt::white, side * 0.08, Qt::DashLine));
    p.drawEllipse(c.adjusted(side * 0.05, side * 0.05, -side * 0.05, -side * 0.05));
    p.setBrush(QColor(240, 230, 210));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c.adjusted(side * 0.3, side * 0.3, -side * 0.3, -side * 0.3));
    p.restore();
}

const std::array<const char*, 3> kMarkerLetters{"D", "SB", "BB"};
const std::array<QColor, 3> kMarkerColours{QColor(245, 245, 245), QColor(70, 140, 230), QColor(230, 170, 40)};

void paintMarker(QPainter& p, const QRectF& r, int marker)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double side = std::min(r.width(), r.height());
    const QRectF c(r.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    p.setBrush(kMarkerColours[std::size_t(marker)]);
    p.setPen(QPen(Qt::black, side * 0.05));
    p.drawEllipse(c.adjusted(side * 0.04, side * 0.04, -side * 0.04, -side * 0.04));
    QFont font;
    font.setBold(true);
    font.setPixelSize(int(side * (marker == 0 ? 0.55 : 0.4)));
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(c, Qt::AlignCenter, QString::fromLatin1(kMarkerLetters[std::size_t(marker)]));
    p.restore();
}

const std::array<QColor, 3> kTableFelts{QColor(26, 96, 66), QColor(24, 70, 120), QColor(120, 34, 40)};

void paintTable(QPainter& p, const QRectF& r, int index)
{
    const QColor colour = kTableFelts[std::size_t(index) % kTableFelts.size()];
    table::paintFelt(p, r, table::FeltLook{colour, QColor(96, 62, 32), 0.06, 115, false});
}

void registerPainters()
{
    table::registerPicture(QString::fromLatin1(kChipPicture), &paintChip);
    table::registerPicture(QString::fromLatin1(kAddPlayerPicture), &table::paintAddPlayer);
    table::registerPicture(QString::fromLatin1(kLeavePicture), &table::paintLeaveIcon);
    for (int m = 0; m < 3; ++m)
        table::registerPicture(markerPicture(m), [m](QPainter& p, const QRectF& r) { paintMarker(p, r, m); });
    const QStringList tables = xiToBackgrounds();
    for (int i = 0; i < tables.size(); ++i)
        table::registerPicture(tables[i], [i](QPainter& p, const QRectF& r) { paintTable(p, r, i); });
    table::registerPicture(QStringLiteral("poker_table"), [](QPainter& p, const QRectF& r) { paintTable(p, r, 1); });
}

QString captionOf(Button button)
{
    switch (button) {
    case Button::RaisePanel:
        return QStringLiteral("Tố");
    case Button::Call:
        return QStringLiteral("Theo");
    case Button::Fold:
        return QStringLiteral("Úp");
    case Button::Check:
        return QStringLiteral("Xem");
    case Button::AllIn:
    case Button::Open:
        return QStringLiteral("Tất tay");
    }
    return {};
}

const char kXiToHelp[] =
    "Mỗi người đặt cược, được chia 2 lá: lá đầu úp, lá sau ngửa. Sau mỗi vòng cược, mỗi người "
    "còn lại nhận thêm một lá ngửa, đến khi đủ 5 lá.\n"
    "Đến lượt: Xem (khi chưa ai tố), Theo, Tố thêm, hoặc Úp bỏ ván. Hết vòng cuối, bài ai mạnh "
    "nhất thắng cả hũ.\n"
    "Thứ tự: Thùng phá sảnh, Tứ quý, Cù lũ, Thùng, Sảnh, Sám cô, Thú, Đôi, Mậu thầu.";
const char kPokerHelp[] =
    "Hai người sau nhà cái đặt mù nhỏ và mù lớn. Mỗi người có 2 lá riêng; trên bàn lần lượt "
    "lật 3, 1 rồi 1 lá chung, mỗi lần một vòng cược.\n"
    "Đến lượt: Xem, Theo, Tố, Tất tay hoặc Úp. Bộ 5 lá mạnh nhất từ 2 lá riêng và 5 lá chung "
    "thắng; bằng nhau thì chia hũ.";

engine::Button* buildSeat(engine::Layout& screen, int seat, int seats, XiToPokerWidgets& w)
{
    const TwinFacts& facts = factsOf(w.twin);
    table::SeatView view;
    view.balanceLead = facts.balanceLead;
    PokerSeat extra;
    const QPointF at = seatPoint(seat, seats);
    const QPointF inward = QPointF(-at.x(), -at.y()) / std::hypot(at.x(), at.y());
    const table::SeatLook look = seatLook();
    engine::Layout s = table::addSeatNode(screen, seat, at, look);
    engine::Button* tap = table::addSeatFace(s, look, view);
    engine::Layout marker = s.add("Marker");
    marker.pos(-52, 44).size(40, 40).image(markerPicture(0)).active(false);
    extra.marker = marker.node()->getComponent<engine::Image>();
    // Cards: the own seat's large, above the avatar and centred; the others' small, beside the
    // avatar on the side towards the middle, growing outwards.
    const double side = at.x() > 1 ? -1 : 1;
    engine::Layout cards = s.add("Cards");
    if (seat == 0) {
        cards.pos(-kOwnCardStep * (facts.holeCards == 2 && facts.communityCards ? 0.5 : 2), 140).size(10, 10);
        extra.cardStep = kOwnCardStep;
    } else {
        cards.pos(side * 100, 0).size(10, 10);
        extra.cardStep = side * kSeatCardStep;
        extra.cardsGrowUnder = side < 0;
    }
    extra.cards = cards.node();
    engine::Layout hand = s.add("HandName");
    if (seat == 0)
        hand.pos(-330, 140);
    else
        hand.pos(side * 172, -62);
    hand.size(200, 36).rect(QColor(0, 0, 0, 170), 10).active(false);
    extra.handText = textOf(hand.add("Text").stretch().plainText(QString(), 20, kGold).node());
    extra.handPanel = hand.node();
    engine::Layout bet = s.add("Bet");
    // A bet sits towards the middle, clear of the seat's cards: above them beside the side seats.
    if (seat == 0)
        bet.pos(190, 20);
    else if (std::abs(inward.y()) < 0.5)
        bet.pos(inward.x() * 230, 80);
    else
        bet.pos(inward.x() * 230, inward.y() * 230);
    bet.size(150, 40).active(false);
    bet.add("Chip").pos(-55, 0).size(36, 36).image(QString::fromLatin1(kChipPicture));
    extra.betText = textOf(bet.add("Amount").pos(18, 0).size(110, 34).plainText(QStringLiteral("0"), 22, Qt::white).node());
    extra.bet = bet.node();
    table::addSeatChat(s, look, view);
    // The label over the avatar, the money under the name (the own seat's both on its left).
    table::SeatResultLook result;
    result.gradeName = QStringLiteral("Label");
    result.gradeAt = seat == 0 ? QPointF(-200, 30) : QPointF(0, 78);
    result.gradeSize = QSizeF(200, 40);
    result.gradeFont = 28;
    result.moneyAt = seat == 0 ? QPointF(-200, -12) : QPointF(0, -138);
    result.moneySize = QSizeF(200, 36);
    result.moneyFont = 24;
    table::addSeatResult(s, result, view);
    extra.point = table::coinPointOf(at);
    w.seats.push_back(view);
    w.extras.push_back(extra);
    return tap;
}

XiToPokerController* buildScene(engine::Node& root, Twin twin)
{
    registerCardPainters();
    registerPainters();
    entry::AvatarArt::registerPainters();
    const TwinFacts& facts = factsOf(twin);
    XiToPokerWidgets w;
    w.twin = twin;
    w.addPlayerIcon = QString::fromLatin1(kAddPlayerPicture);
    using table::TextLook;
    w.actionLooks = {TextLook{28, true, QColor(190, 190, 200)}, TextLook{30, true, QColor(255, 120, 80)},
                     TextLook{28, true, QColor(150, 220, 255)}, TextLook{28, true, QColor(140, 230, 140)}};
    w.resultLooks = {TextLook{28, false, QColor(200, 210, 230)}, TextLook{34, true, kGold},
                     TextLook{30, true, QColor(150, 220, 255)}};
    if (twin == Twin::XiTo)
        w.backgrounds = xiToBackgrounds();
    std::vector<engine::Button*> seatTaps;
    engine::Layout screen(&root, QString::fromLatin1(facts.scene));
    screen.stretch().rect(kFelt);
    w.screen = screen.node();
    engine::Button* raiseSend = nullptr;
    engine::Button* plus = nullptr;
    engine::Button* minus = nullptr;
    engine::Button* raiseClose = nullptr;
    table::TableBar bar;
    table::HelpPanel help;
    screen.inside([&](engine::Layout& s) {
        const QString table = twin == Twin::XiTo ? w.backgrounds.front() : QStringLiteral("poker_table");
        w.background = s.add("Table").pos(0, 0).size(1500, 700).image(table).node()->getComponent<engine::Image>();
        w.title = textOf(s.add("Title").pos(-380, 440).size(560, 50).plainText(QString::fromLatin1(facts.title), 28, kGold).node());
        w.deck = s.add("Deck").pos(0, 250).size(kCardSize.width() * kSeatCardScale, kCardSize.height() * kSeatCardScale)
                     .image(backPicture()).active(false).node();
        w.muck = s.add("Muck").pos(0, 300).size(10, 10).node();
        engine::Layout pot = s.add("Pot");
        pot.pos(0, 170).size(220, 48).rect(kPanel, 20).active(false);
        pot.add("Chip").pos(-80, 0).size(40, 40).image(QString::fromLatin1(kChipPicture));
        w.potText = textOf(pot.add("Amount").pos(20, 0).size(160, 40).plainText(QStringLiteral("0"), 26, kGold).node());
        w.pot = pot.node();
        w.chip = s.add("ChipTemplate").size(36, 36).image(QString::fromLatin1(kChipPicture)).active(false).node();
        if (facts.communityCards)
            w.community = s.add("Community").pos(0, 55).size(10, 10).node();
        engine::Layout best = s.add("BestHand");
        best.pos(0, -110).size(360, 44).rect(QColor(0, 0, 0, 170), 12).active(false);
        w.bestText = textOf(best.add("Text").stretch().plainText(QString(), 26, kGold).node());
        w.bestPanel = best.node();
        for (int seat = 0; seat < facts.seats; ++seat)
            seatTaps.push_back(buildSeat(s, seat, facts.seats, w));
        // Xì tố names the own hand on the seat's own panel; Poker has one of its own.
        if (twin == Twin::XiTo) {
            w.ownHandPanel = w.extras[0].handPanel;
            w.ownHandText = w.extras[0].handText;
        } else {
            engine::Layout own = s.add("OwnHand");
            own.pos(-260, -330).size(220, 40).rect(QColor(0, 0, 0, 170), 10).active(false);
            w.ownHandText = textOf(own.add("Text").stretch().plainText(QString(), 22, kGold).node());
            w.ownHandPanel = own.node();
        }
        for (int i = 0; i < kButtons; ++i) {
            const Button b = facts.buttons[std::size_t(i)];
            w.buttons[std::size_t(i)] = table::addActionButton(
                s, {QStringLiteral("Action%1").arg(i), captionOf(b), QPointF(220 + 140 * i, -420),
                    b == Button::Fold ? entry::style::kCancelButton : entry::style::kOkButton, 130});
        }
        engine::Layout raise = s.add("RaisePanel");
        raise.pos(0, -75).size(540, 120).rect(QColor(10, 20, 40, 230), 18).active(false);
        raise.component<ui::BtnHoldEvent>();
        raise.inside([&](engine::Layout& p) {
            w.raiseAmount = textOf(p.add("Amount").pos(-60, 32).size(300, 40).plainText(QStringLiteral("0"), 30, kGold).node());
            engine::Layout track = p.add("Slider");
            track.pos(-60, -22).size(280, 30);
            w.slider = track.component<engine::Slider>();
            w.slider->setWholeNumbers(true);
            minus = entry::style::addButton(p, QStringLiteral("Minus"), QStringLiteral("-"), -230, -22, entry::style::kPanel, 60);
            plus = entry::style::addButton(p, QStringLiteral("Plus"), QStringLiteral("+"), 110, -22, entry::style::kPanel, 60);
            raiseSend = entry::style::addButton(p, QStringLiteral("Send"), QStringLiteral("Tố"), 205, -22, entry::style::kOkButton, 100);
            raiseClose = entry::style::addButton(p, QStringLiteral("Close"), QStringLiteral("X"), 240, 35, entry::style::kCancelButton, 44);
        });
        w.raisePanel = raise.node();
        w.flights = s.add("Flights").node();
        w.raiseSend = raiseSend->node();
        w.countdown = table::addCountdownText(s, 200);
        bar = table::addTableBar(s, QString::fromLatin1(kLeavePicture));
        w.leaveNotice = bar.leaveNotice;
        w.leaveNoticeText = bar.leaveNoticeText;
        w.leaveButton = bar.leaveButton;
        w.leaveIcon = bar.leaveIcon;
        help = table::addHelpPanel(s, QString::fromUtf8(twin == Twin::XiTo ? kXiToHelp : kPokerHelp));
        w.help = help.panel;
    });
    XiToPokerController* controller = nullptr;
    if (twin == Twin::XiTo)
        controller = screen.component<XiToController>(w);
    else
        controller = screen.component<PokerController>(w);
    engine::Weak<XiToPokerController> weak(controller);
    const auto bind = [weak](engine::Node* node, auto call) { table::bindClick(node, weak, call); };
    table::bindSeatTaps(seatTaps, weak);
    table::bindTableBar(bar, help.close, weak, &XiToPokerController::openSetting, &XiToPokerController::showHelpPanel);
    for (int i = 0; i < kButtons; ++i) {
        const Button b = facts.buttons[std::size_t(i)];
        if (b == Button::RaisePanel)
            bind(w.buttons[std::size_t(i)], [](XiToPokerController& c) { c.showToPanel(true); });
        else
            bind(w.buttons[std::size_t(i)], [action = actionOf(b)](XiToPokerController& c) { c.stateBtnAct(action); });
    }
    bind(raiseSend->node(), [](XiToPokerController& c) { c.stateBtnAct(QStringLiteral("raise")); });
    bind(raiseClose->node(), [](XiToPokerController& c) { c.showToPanel(false); });
    bind(plus->node(), [](XiToPokerController& c) { c.sliderChaned2(QStringLiteral("cong")); });
    bind(minus->node(), [](XiToPokerController& c) { c.sliderChaned2(QStringLiteral("tru")); });
    return controller;
}
} // namespace

QString markerPicture(int marker)
{
    return QStringLiteral("poker_marker_%1").arg(marker);
}

QStringList xiToBackgrounds()
{
    return {QStringLiteral("xito_table_bg_0"), QStringLiteral("xito_table_bg_1"), QStringLiteral("xito_table_bg_2")};
}

XiToPokerController* buildXiToScene(engine::Node& root)
{
    return buildScene(root, Twin::XiTo);
}

XiToPokerController* buildPokerScene(engine::Node& root)
{
    return buildScene(root, Twin::Poker);
}

} // namespace games::cards::xito_poker
