#include "games/cards/xidach/xidach_scene.h"

#include "core/ui/press_swallower.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/sprites.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "entry/avatar_art.h"
#include "entry/shell_style.h"
#include "games/cards/common/card.h"
#include "games/cards/common/card_art.h"
#include "games/cards/xidach/xidach_controller.h"

#include <QPainter>
#include <QPainterPath>

namespace games::cards::xidach {

namespace {
const QColor kFelt{18, 40, 58};
const QColor kGold{240, 200, 80};
const QColor kPanel{0, 0, 0, 150};
constexpr double kReferenceWidth = 1706;
constexpr double kReferenceHeight = 960;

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

engine::Text* textOf(engine::Node* node)
{
    return node->getComponent<engine::Text>();
}

const char kBackgroundPrefix[] = "xidach_table_bg_";
const std::array<QColor, 3> kTableFelts{QColor(28, 96, 70), QColor(30, 70, 128), QColor(118, 36, 44)};

void paintTable(QPainter& painter, const QRectF& rect, int index)
{
    const QColor felt = kTableFelts[std::size_t(index) % kTableFelts.size()];
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double rim = rect.height() * 0.06;
    QPainterPath outer;
    outer.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    painter.fillPath(outer, QColor(96, 62, 34));
    const QRectF inner = rect.adjusted(rim, rim, -rim, -rim);
    QPainterPath cloth;
    cloth.addRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    QRadialGradient light(inner.center(), inner.width() / 2);
    light.setColorAt(0, felt.lighter(125));
    light.setColorAt(1, felt.darker(120));
    painter.fillPath(cloth, light);
    painter.setPen(QPen(felt.lighter(160), std::max(1.0, rim * 0.08)));
    painter.setFont(QFont(QStringLiteral("Sans"), int(rect.height() * 0.07), QFont::Bold));
    painter.drawText(inner.adjusted(0, inner.height() * 0.3, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("XÌ DÁCH"));
    painter.restore();
}

void paintEmptySeat(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double side = std::min(rect.width(), rect.height());
    const QRectF circle(rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.setPen(QPen(kGold, side * 0.04, Qt::DashLine));
    painter.drawEllipse(circle.adjusted(side * 0.03, side * 0.03, -side * 0.03, -side * 0.03));
    painter.setPen(QPen(kGold, side * 0.09, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = circle.center();
    const double arm = side * 0.2;
    painter.drawLine(c - QPointF(arm, 0), c + QPointF(arm, 0));
    painter.drawLine(c - QPointF(0, arm), c + QPointF(0, arm));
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
    const auto exact = [](const QString& name, void (*paint)(QPainter&, const QRectF&)) {
        engine::Sprites::registerPainter(name, [name, paint](QPainter& p, const QRectF& r, const QString& asked) {
            if (asked == name)
                paint(p, r);
            else
                engine::Sprites::drawPlaceholder(p, r, asked);
        });
    };
    exact(QString::fromLatin1(kEmptySeatPicture), &paintEmptySeat);
    exact(QString::fromLatin1(kChipPicture), &paintChip);
    const QStringList pictures = tableBackgroundPictures();
    for (int i = 0; i < pictures.size(); ++i)
        engine::Sprites::registerPainter(pictures[i], [i, name = pictures[i]](QPainter& p, const QRectF& r, const QString& asked) {
            if (asked == name)
                paintTable(p, r, i);
            else
                engine::Sprites::drawPlaceholder(p, r, asked);
        });
}

const char kHelpText[] =
    "Chủ bàn làm nhà cái; mỗi người chơi khác đặt cược rồi được chia hai lá.\n"
    "Rút thêm bài (tối đa năm lá) hoặc dừng. Dưới 16 điểm là non, trên 21 là quắc.\n"
    "A tính 11, 10 hoặc 1 điểm; J, Q, K tính 10.\n"
    "Xì bàng (hai lá A) lớn nhất, rồi xì lát (A với 10, J, Q, K), ngũ linh (năm lá không quắc), "
    "rồi đến điểm cao hơn. Xì bàng và ngũ linh thắng gấp đôi.";

void buildHelp(engine::Layout& screen, XiDachWidgets& w)
{
    engine::Layout help = entry::style::addTitledPanel(screen, QStringLiteral("HelpPanel"), 1100, 640,
                                                       QStringLiteral("HƯỚNG DẪN"));
    help.component<ui::BtnHoldEvent>();
    help.inside([](engine::Layout& p) {
        engine::Text* body = entry::style::addBodyText(p, -20, 980, 440, Qt::AlignLeft | Qt::AlignVCenter, 28);
        body->setText(QString::fromUtf8(kHelpText));
        entry::style::addButton(p, QStringLiteral("HelpClose"), QStringLiteral("Đóng"), 0, -260,
                                entry::style::kCancelButton, 180);
    });
    w.help = help.node();
}

engine::Button* buildSeat(engine::Layout& screen, int seat, XiDachWidgets& w)
{
    table::SeatView view;
    view.balanceLead = QStringLiteral(" ");
    const QPointF at = kSeatAt[std::size_t(seat)];
    engine::Layout s = screen.add(QStringLiteral("Seat%1").arg(seat));
    s.pos(at.x(), at.y()).size(150, 150);
    engine::Layout ring = s.add("Ring");
    ring.size(140, 140).rect(kGold, 70).active(false);
    auto* ringImage = ring.node()->getComponent<engine::Image>();
    ringImage->setFill(engine::Image::Fill::Radial, 1);
    view.ring = ringImage;
    engine::Layout avatar = s.add("Avatar");
    avatar.size(116, 116).image(entry::AvatarArt::fallbackSprite());
    avatar.node()->getComponent<engine::Image>()->setCornerRadius(58);
    view.avatar = avatar.node()->getComponent<engine::Image>();
    auto* tap = avatar.component<engine::Button>();
    tap->setClickSound(QString());
    engine::Layout panel = s.add("Panel");
    panel.pos(0, -98).size(200, 60).rect(kPanel, 12).active(false);
    view.panel = panel.node();
    panel.inside([&](engine::Layout& p) {
        view.name = textOf(p.add("Name").pos(0, 13).size(190, 28).plainText(QString(), 21).node());
        view.balance = textOf(p.add("Balance").pos(0, -13).size(190, 28).plainText(QString(), 21, kGold).node());
    });
    engine::Layout owner = s.add("Owner");
    owner.pos(52, 52).size(66, 30).rect(kGold, 8).active(false);
    owner.add("Mark").stretch().plainText(QStringLiteral("Cái"), 18, Qt::black);
    view.ownerMark = owner.node();
    engine::Layout bubble = s.add("Bubble");
    bubble.pos(0, 110).size(280, 64).rect(Qt::white, 16).active(false);
    view.bubble = bubble.node();
    view.bubbleText = textOf(bubble.add("Text").stretch(8).plainText(QString(), 22, Qt::black).node());
    engine::Layout emoticon = s.add("Emoticon");
    emoticon.size(110, 110).image(QString()).active(false);
    view.emoticon = emoticon.node()->getComponent<engine::Image>();
    // The result and the money on the avatar, clear of the cards.
    view.grade = textOf(s.add("Grade").pos(0, 20).size(220, 46).plainText(QString(), 32, kGold).active(false).node());
    view.grade->setBold(true);
    view.money = textOf(s.add("Money").pos(0, -26).size(220, 40).plainText(QString(), 28).active(false).node());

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
    w.coinPoints[std::size_t(seat)] = at + QPointF(kReferenceWidth / 2, kReferenceHeight / 2);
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
    engine::Layout screen(&root, QStringLiteral("XiDach"));
    screen.stretch().rect(kFelt);
    w.screen = screen.node();
    screen.inside([&](engine::Layout& s) {
        w.background = s.add("Table").pos(0, 20).size(1320, 660).image(w.backgrounds.front()).node()->getComponent<engine::Image>();
        w.title = textOf(s.add("Title").pos(-300, 440).size(620, 50).plainText(QStringLiteral("XÌ DÁCH"), 28, kGold).node());
        w.deck = s.add("Deck").pos(0, 120).size(70, 96).image(backPicture()).node();
        for (int seat = 0; seat < XiDachWidgets::kSeats; ++seat)
            seatTaps[std::size_t(seat)] = buildSeat(s, seat, w);
        w.myRow = s.add("MyHand").pos(-400, -345).size(10, 10).node();
        w.effects = s.add("Effects").stretch().active(false).node();
        w.chip = s.add("Chip").size(40, 40).image(QString::fromLatin1(kChipPicture)).active(false).node();
        const std::array<const char*, 3> names{"Hit", "Stay", "Bet"};
        const std::array<QString, 3> captions{QStringLiteral("Rút bài"), QStringLiteral("Dừng"), QStringLiteral("Đặt cược")};
        const std::array<QPointF, 3> at{QPointF(620, -410), QPointF(400, -410), QPointF(620, -410)};
        for (std::size_t i = 0; i < 3; ++i) {
            engine::Button* b = entry::style::addButton(s, QString::fromLatin1(names[i]), captions[i], at[i].x(), at[i].y(),
                                                        i == 1 ? entry::style::kPanel : entry::style::kOkButton, 200);
            b->node()->setActive(false);
            w.stateButtons[i] = b->node();
        }
        buildBetPanel(s, w);
        w.countdown = textOf(s.add("Countdown").pos(0, 40).size(700, 110).plainText(QString(), 64, kGold).active(false).node());
        w.countdown->setBold(true);
        w.banner = textOf(s.add("Banner").pos(0, -40).size(700, 90).plainText(QString(), 52, kGold).active(false).node());
        engine::Layout notice = s.add("LeaveNotice");
        notice.pos(0, 300).size(720, 70).rect(kPanel, 16).active(false);
        w.leaveNotice = notice.node();
        w.leaveNoticeText = textOf(notice.add("Text").stretch().plainText(QString(), 28).node());
        w.leaveButton = entry::style::addButton(s, QStringLiteral("LeaveButton"), QStringLiteral("Rời bàn"), -740, 430,
                                                entry::style::kCancelButton, 210)->node();
        // Only the arrow turns round while a leave is registered: the caption stays readable.
        w.leaveIcon = engine::Layout(w.leaveButton, QStringLiteral("Icon")).pos(-80, 2).size(38, 38)
                          .plainText(QStringLiteral("←"), 32).node();
        textOf(w.leaveIcon)->setRaycastTarget(false);
        entry::style::addButton(s, QStringLiteral("ChatButton"), QStringLiteral("Chat"), 760, 430, entry::style::kPanel, 150);
        entry::style::addButton(s, QStringLiteral("SettingsButton"), QStringLiteral("Cài đặt"), 590, 430,
                                entry::style::kPanel, 150);
        entry::style::addButton(s, QStringLiteral("HelpButton"), QStringLiteral("Hướng dẫn"), 410, 430, entry::style::kPanel,
                                170);
        buildHelp(s, w);
    });
    auto* controller = screen.component<XiDachController>(w);
    engine::Weak<XiDachController> weak(controller);
    for (int seat = 0; seat < XiDachWidgets::kSeats; ++seat)
        seatTaps[std::size_t(seat)]->addOnClick([weak, seat] {
            if (XiDachController* c = weak.get())
                c->showPlayerInfo(seat);
        });
    const auto onClick = [](engine::Node* node, std::function<void()> call) {
        if (node)
            if (auto* button = node->getComponent<engine::Button>())
                button->addOnClick(std::move(call));
    };
    onClick(w.leaveButton, [weak] {
        if (XiDachController* c = weak.get())
            c->showNoti();
    });
    onClick(screen.node()->findChild(u"ChatButton"), [weak] {
        if (XiDachController* c = weak.get())
            c->showChatBox();
    });
    onClick(screen.node()->findChild(u"SettingsButton"), [weak] {
        if (XiDachController* c = weak.get())
            c->openSetting();
    });
    onClick(screen.node()->findChild(u"HelpButton"), [weak] {
        if (XiDachController* c = weak.get())
            c->showHelpPanel(true);
    });
    onClick(w.help->findChild(u"HelpClose"), [weak] {
        if (XiDachController* c = weak.get())
            c->showHelpPanel(false);
    });
    static const std::array<QString, 3> actions{QStringLiteral("hit"), QStringLiteral("stay"), QStringLiteral("bet")};
    for (std::size_t i = 0; i < 3; ++i)
        onClick(w.stateButtons[i], [weak, i] {
            if (XiDachController* c = weak.get())
                c->stateBtnAct(actions[i]);
        });
    onClick(w.betUp, [weak] {
        if (XiDachController* c = weak.get())
            c->sliderChaned2(QStringLiteral("cong"));
    });
    onClick(w.betDown, [weak] {
        if (XiDachController* c = weak.get())
            c->sliderChaned2(QStringLiteral("tru"));
    });
    return controller;
}

} // namespace games::cards::xidach
