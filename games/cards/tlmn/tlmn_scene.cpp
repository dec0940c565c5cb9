#include "games/cards/tlmn/tlmn_scene.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/avatar_art.h"
#include "entry/shell_style.h"
#include "games/cards/common/card.h"
#include "games/cards/common/card_art.h"
#include "games/cards/common/card_node.h"
#include "core/ui/press_swallower.h"
#include "engine/sprites.h"
#include "games/cards/tlmn/tlmn_controler.h"

#include <QPainter>
#include <QPainterPath>

namespace games::cards::tlmn {

namespace {
const QColor kFelt{16, 62, 44};
const QColor kGold{240, 200, 80};
const QColor kPanel{0, 0, 0, 150};
constexpr double kReferenceWidth = 1706;
constexpr double kReferenceHeight = 960;

// Seat centres on the reference screen, and where each seat's face-down hand and laid-open
// cards sit from it.
const std::array<QPointF, TlmnWidgets::kSeats> kSeatAt{QPointF(-720, -310), QPointF(740, 60), QPointF(0, 370),
                                                       QPointF(-740, 60)};
const std::array<QPointF, TlmnWidgets::kSeats> kBackAt{QPointF(160, 40), QPointF(-160, 0), QPointF(160, 0),
                                                       QPointF(160, 0)};
const std::array<QPointF, TlmnWidgets::kSeats> kOpenAt{QPointF(720, 180), QPointF(-330, 0), QPointF(0, -190),
                                                       QPointF(330, 0)};
// Where a seat's grade sits (its money under it), clear of the avatar and the panel: above the
// bottom seat, below the top one, towards the middle beside the side seats.
const std::array<QPointF, TlmnWidgets::kSeats> kResultAt{QPointF(0, 156), QPointF(-190, 24), QPointF(0, -190),
                                                         QPointF(190, 24)};
constexpr double kResultLine = 46;

engine::Text* textOf(engine::Node* node)
{
    return node->getComponent<engine::Text>();
}

const char kBackgroundPrefix[] = "tlmn_table_bg_";
// Felt, rim and pattern of each table picture.
struct TableColours {
    QColor felt;
    QColor rim;
};
const std::array<TableColours, 4> kTableColours{{{QColor(26, 96, 66), QColor(110, 70, 36)},
                                                 {QColor(24, 70, 120), QColor(90, 64, 40)},
                                                 {QColor(120, 34, 40), QColor(70, 50, 30)},
                                                 {QColor(70, 46, 110), QColor(60, 44, 30)}}};

void paintTable(QPainter& painter, const QRectF& rect, int index)
{
    const TableColours& c = kTableColours[std::size_t(index) % kTableColours.size()];
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double rimWidth = rect.height() * 0.06;
    QPainterPath rim;
    rim.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    painter.fillPath(rim, c.rim);
    const QRectF inner = rect.adjusted(rimWidth, rimWidth, -rimWidth, -rimWidth);
    QPainterPath felt;
    felt.addRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    QRadialGradient light(inner.center(), inner.width() / 2);
    light.setColorAt(0, c.felt.lighter(125));
    light.setColorAt(1, c.felt.darker(115));
    painter.fillPath(felt, light);
    // A thin line round the felt, inside the rim.
    const double line = rimWidth * 0.6;
    const QRectF ring = inner.adjusted(line, line, -line, -line);
    painter.setPen(QPen(c.felt.lighter(150), std::max(1.0, rimWidth * 0.08)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(ring, ring.height() / 2, ring.height() / 2);
    painter.restore();
}

void paintAddPlayer(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double side = std::min(rect.width(), rect.height());
    const QRectF circle(rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.setPen(QPen(QColor(240, 200, 80), side * 0.04, Qt::DashLine));
    painter.drawEllipse(circle.adjusted(side * 0.03, side * 0.03, -side * 0.03, -side * 0.03));
    painter.setPen(QPen(QColor(240, 200, 80), side * 0.09, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = circle.center();
    const double arm = side * 0.2;
    painter.drawLine(c - QPointF(arm, 0), c + QPointF(arm, 0));
    painter.drawLine(c - QPointF(0, arm), c + QPointF(0, arm));
    painter.restore();
}

// A door on the right, an arrow leaving it to the left.
void paintLeave(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double u = std::min(rect.width(), rect.height()) / 10;
    const QPointF o = rect.center() - QPointF(5 * u, 5 * u);
    painter.setPen(QPen(Qt::white, u * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF{o + QPointF(5, 1) * u, o + QPointF(9, 1) * u, o + QPointF(9, 9) * u, o + QPointF(5, 9) * u});
    painter.drawLine(o + QPointF(1, 5) * u, o + QPointF(7, 5) * u);
    painter.drawPolyline(QPolygonF{o + QPointF(3.5, 2.5) * u, o + QPointF(1, 5) * u, o + QPointF(3.5, 7.5) * u});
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
    exact(QString::fromLatin1(kAddPlayerPicture), &paintAddPlayer);
    exact(QString::fromLatin1(kLeavePicture), &paintLeave);
    const QStringList pictures = tableBackgroundPictures();
    for (int i = 0; i < pictures.size(); ++i)
        engine::Sprites::registerPainter(pictures[i], [i, name = pictures[i]](QPainter& p, const QRectF& r, const QString& asked) {
            if (asked == name)
                paintTable(p, r, i);
            else
                engine::Sprites::drawPlaceholder(p, r, asked);
        });
}

// What the help panel says until the real guide ships.
const char kHelpText[] =
    "Mỗi người được chia 13 lá. Ván đầu, người cầm 3 bích đánh trước.\n"
    "Đến lượt, đánh bài cùng kiểu và cao hơn bài vừa đánh (lá lẻ, đôi, sám, sảnh, đôi thông), "
    "hoặc bỏ lượt. Khi mọi người khác đã bỏ lượt, người đánh sau cùng được đánh bài mới.\n"
    "Bài từ nhỏ đến lớn: 3, 4, ..., K, A, 2. Cùng số: bích, tép, rô, cơ.\n"
    "Tứ quý và ba đôi thông chặt được heo. Ai hết bài trước là NHẤT.";

void buildHelp(engine::Layout& screen, TlmnWidgets& w)
{
    engine::Layout help = entry::style::addTitledPanel(screen, QStringLiteral("HelpPanel"), 1100, 640,
                                                       QStringLiteral("HƯỚNG DẪN"));
    // The panel takes the touches over the table while it is open.
    help.component<ui::BtnHoldEvent>();
    help.inside([](engine::Layout& p) {
        engine::Text* body = entry::style::addBodyText(p, -20, 980, 440, Qt::AlignLeft | Qt::AlignVCenter, 28);
        body->setText(QString::fromUtf8(kHelpText));
        entry::style::addButton(p, QStringLiteral("HelpClose"), QStringLiteral("Đóng"), 0, -260,
                                entry::style::kCancelButton, 180);
    });
    w.help = help.node();
}

engine::Button* buildSeat(engine::Layout& screen, int seat, TlmnWidgets& w)
{
    table::SeatView view;
    view.balanceLead = QStringLiteral(" ");
    const QPointF at = kSeatAt[std::size_t(seat)];
    engine::Layout s = screen.add(QStringLiteral("Seat%1").arg(seat));
    s.pos(at.x(), at.y()).size(160, 160);
    engine::Layout ring = s.add("Ring");
    ring.size(150, 150).rect(kGold, 75).active(false);
    auto* ringImage = ring.node()->getComponent<engine::Image>();
    ringImage->setFill(engine::Image::Fill::Radial, 1);
    view.ring = ringImage;
    engine::Layout avatar = s.add("Avatar");
    avatar.size(124, 124).image(entry::AvatarArt::fallbackSprite());
    avatar.node()->getComponent<engine::Image>()->setCornerRadius(62);
    view.avatar = avatar.node()->getComponent<engine::Image>();
    auto* tap = avatar.component<engine::Button>();
    tap->setClickSound(QString());
    engine::Layout panel = s.add("Panel");
    panel.pos(0, -104).size(210, 64).rect(kPanel, 12).active(false);
    view.panel = panel.node();
    panel.inside([&](engine::Layout& p) {
        view.name = textOf(p.add("Name").pos(0, 14).size(200, 30).plainText(QString(), 22).node());
        view.balance = textOf(p.add("Balance").pos(0, -14).size(200, 30).plainText(QString(), 22, kGold).node());
    });
    engine::Layout owner = s.add("Owner");
    owner.pos(54, 54).size(48, 30).rect(kGold, 8).active(false);
    owner.add("Mark").stretch().plainText(QStringLiteral("Chủ"), 18, Qt::black);
    view.ownerMark = owner.node();
    engine::Layout bubble = s.add("Bubble");
    bubble.pos(0, 116).size(280, 64).rect(Qt::white, 16).active(false);
    view.bubble = bubble.node();
    view.bubbleText = textOf(bubble.add("Text").stretch(8).plainText(QString(), 22, Qt::black).node());
    engine::Layout emoticon = s.add("Emoticon");
    emoticon.size(110, 110).image(QString()).active(false);
    view.emoticon = emoticon.node()->getComponent<engine::Image>();
    const QPointF resultAt = kResultAt[std::size_t(seat)];
    const double resultWidth = seat % 2 == 0 ? 260 : 200;
    view.grade = textOf(s.add("Grade").pos(resultAt.x(), resultAt.y()).size(resultWidth, 48)
                            .plainText(QString(), 34, kGold).active(false).node());
    view.money = textOf(s.add("Money").pos(resultAt.x(), resultAt.y() - kResultLine).size(resultWidth, 48)
                            .plainText(QString(), 30, Qt::white).active(false).node());
    view.grade->setBold(true);

    const QPointF backAt = kBackAt[std::size_t(seat)];
    engine::Layout back = s.add("Back");
    back.pos(backAt.x(), backAt.y()).size(80, 110).image(backPicture()).active(false);
    engine::Layout badge = back.add("Badge");
    badge.pos(0, 0).size(56, 40).rect(QColor(180, 30, 30), 12);
    w.counts[std::size_t(seat)] = textOf(badge.add("Count").stretch().plainText(QStringLiteral("13"), 26).node());
    w.backs[std::size_t(seat)] = back.node();
    const QPointF openAt = kOpenAt[std::size_t(seat)];
    w.opens[std::size_t(seat)] = s.add("Open").pos(openAt.x(), openAt.y()).size(10, 10).node();
    // The coin effects count from the screen's lower left corner.
    w.coinPoints[std::size_t(seat)] = at + QPointF(kReferenceWidth / 2, kReferenceHeight / 2);
    w.seats.push_back(view);
    return tap;
}
} // namespace

QStringList tableBackgroundPictures()
{
    QStringList names;
    for (std::size_t i = 0; i < kTableColours.size(); ++i)
        names << QString::fromLatin1(kBackgroundPrefix) + QString::number(i);
    return names;
}

void TextLook::applyTo(engine::Text* text) const
{
    if (!text)
        return;
    text->setFontSize(fontSize);
    text->setBold(bold);
    text->node()->setColor(colour);
}

TlmnLayout layoutTlmnTable(engine::Node& root)
{
    registerCardPainters();
    registerTablePainters();
    entry::AvatarArt::registerPainters();
    TlmnLayout out;
    TlmnWidgets& w = out.widgets;
    std::array<engine::Button*, TlmnWidgets::kSeats>& seatTaps = out.seatTaps;
    w.backgrounds = tableBackgroundPictures();
    w.addPlayerIcon = QString::fromLatin1(kAddPlayerPicture);
    w.fonts = {TextLook{28, false, QColor(200, 210, 230)}, TextLook{36, true, kGold}};
    engine::Layout screen(&root, QStringLiteral("TLMN"));
    screen.stretch().rect(kFelt);
    w.screen = screen.node();
    screen.inside([&](engine::Layout& s) {
        w.background = s.add("Table").pos(0, 20).size(1300, 640).image(w.backgrounds.front()).node()->getComponent<engine::Image>();
        w.title = textOf(s.add("Title").pos(-380, 440).size(560, 50).plainText(QStringLiteral("TLMN"), 28, kGold).node());
        engine::Layout middle = s.add("Middle");
        middle.pos(0, 40).size(10, 10);
        w.middle = middle.node();
        // The flash lights the felt under the cards.
        w.flash = middle.add("Flash").size(240, 200).rect(QColor(255, 255, 220, 160), 20).active(false).node();
        // The deck the other seats' cards fly from; only its copies are seen.
        w.deck = middle.add("Deck").size(80, 110).image(backPicture()).active(false).node();
        w.olderPlays = middle.add("Older").node();
        w.lastPlay = middle.add("Last").node();
        for (int seat = 0; seat < TlmnWidgets::kSeats; ++seat)
            seatTaps[std::size_t(seat)] = buildSeat(s, seat, w);
        engine::Layout hand = s.add("Hand");
        hand.pos(-540, -350).size(10, 10);
        w.hand = hand.node();
        w.deckInHand = QPointF(540, 390);
        // Over the whole row, raised cards included; nothing drawn.
        engine::Layout cover = s.add("HandCover");
        cover.pos(0, -340).size(1300, 260).rect(QColor(0, 0, 0, 0)).active(false);
        cover.component<ui::BtnHoldEvent>();
        w.handCover = cover.node();
        const std::array<const char*, 3> names{"Fire", "Pass", "Unselect"};
        const std::array<QString, 3> captions{QStringLiteral("Đánh"), QStringLiteral("Bỏ lượt"), QStringLiteral("Bỏ chọn")};
        const std::array<double, 3> xs{240, 0, -240};
        for (std::size_t i = 0; i < 3; ++i) {
            engine::Button* b = entry::style::addButton(s, QString::fromLatin1(names[i]), captions[i], xs[i], -150,
                                                        i == 0 ? entry::style::kOkButton : entry::style::kPanel);
            b->node()->setActive(false);
            w.playButtons[i] = b->node();
        }
        w.countdown = textOf(s.add("Countdown").pos(0, 170).size(700, 110).plainText(QString(), 64, kGold).active(false).node());
        w.countdown->setBold(true);
        w.banner = textOf(s.add("Banner").pos(0, 240).size(900, 80).plainText(QString(), 46, kGold).active(false).node());
        engine::Layout notice = s.add("LeaveNotice");
        notice.pos(0, 300).size(720, 70).rect(kPanel, 16).active(false);
        w.leaveNotice = notice.node();
        w.leaveNoticeText = textOf(notice.add("Text").stretch().plainText(QString(), 28).node());
        w.leaveButton = entry::style::addButton(s, QStringLiteral("LeaveButton"), QStringLiteral("Rời bàn"), -740, 430,
                                                entry::style::kCancelButton, 210)->node();
        // Only the icon turns round: the caption stays readable.
        w.leaveIcon = engine::Layout(w.leaveButton, QStringLiteral("Icon"))
                          .pos(-78, 0).size(38, 38).image(QString::fromLatin1(kLeavePicture)).node();
        w.leaveIcon->getComponent<engine::Image>()->setRaycastTarget(false);
        entry::style::addButton(s, QStringLiteral("ChatButton"), QStringLiteral("Chat"), 760, 430, entry::style::kPanel, 150);
        entry::style::addButton(s, QStringLiteral("SettingsButton"), QStringLiteral("Cài đặt"), 590, 430,
                                entry::style::kPanel, 150);
        entry::style::addButton(s, QStringLiteral("HelpButton"), QStringLiteral("Hướng dẫn"), 410, 430, entry::style::kPanel,
                                170);
        buildHelp(s, w);
    });
    return out;
}

TLMNControler* buildTlmnScene(engine::Node& root)
{
    TlmnLayout layout = layoutTlmnTable(root);
    TlmnWidgets& w = layout.widgets;
    engine::Layout screen(w.screen);
    auto* controller = screen.component<TLMNControler>(w);
    const std::array<engine::Button*, TlmnWidgets::kSeats>& seatTaps = layout.seatTaps;
    engine::Weak<TLMNControler> weak(controller);
    for (int seat = 0; seat < TlmnWidgets::kSeats; ++seat)
        seatTaps[std::size_t(seat)]->addOnClick([weak, seat] {
            if (TLMNControler* c = weak.get())
                c->showPlayerInfo(seat);
        });
    w.leaveButton->getComponent<engine::Button>()->addOnClick([weak] {
        if (TLMNControler* c = weak.get())
            c->showNoti();
    });
    screen.node()->findChild(u"ChatButton")->getComponent<engine::Button>()->addOnClick([weak] {
        if (TLMNControler* c = weak.get())
            c->showChatBox();
    });
    screen.node()->findChild(u"SettingsButton")->getComponent<engine::Button>()->addOnClick([weak] {
        if (TLMNControler* c = weak.get())
            c->showSettingPanel();
    });
    screen.node()->findChild(u"HelpButton")->getComponent<engine::Button>()->addOnClick([weak] {
        if (TLMNControler* c = weak.get())
            c->showHelpPanel(true);
    });
    w.help->findChild(u"HelpClose")->getComponent<engine::Button>()->addOnClick([weak] {
        if (TLMNControler* c = weak.get())
            c->showHelpPanel(false);
    });
    for (std::size_t i = 0; i < 3; ++i) {
        static const std::array<QString, 3> actions{QStringLiteral("fire"), QStringLiteral("pass"), QStringLiteral("unselect")};
        w.playButtons[i]->getComponent<engine::Button>()->addOnClick([weak, i] {
            if (TLMNControler* c = weak.get())
                c->stateBtnsAction(actions[i]);
        });
    }
    return controller;
}

} // namespace games::cards::tlmn
