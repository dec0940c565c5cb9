#include "games/cards/phom/phom_scene.h"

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
#include "games/cards/phom/phom_controller.h"

namespace games::cards::phom {

namespace {
const QColor kFelt{16, 62, 44};
const QColor kGold{240, 200, 80};
const QColor kPanel{0, 0, 0, 150};
constexpr double kReferenceWidth = 1706;
constexpr double kReferenceHeight = 960;

// Seat centres on the reference screen.
const std::array<QPointF, PhomWidgets::kSeats> kSeatAt{QPointF(-720, -310), QPointF(740, 60), QPointF(0, 370),
                                                       QPointF(-740, 60)};
// From the seat: its face-down hand, its melds, its discards and the hand it lays open.
const std::array<QPointF, PhomWidgets::kSeats> kOriginAt{QPointF(0, 0), QPointF(-150, 0), QPointF(150, 0),
                                                         QPointF(150, 0)};
const std::array<QPointF, PhomWidgets::kSeats> kMeldsAt{QPointF(340, 180), QPointF(-250, 0), QPointF(-420, -180),
                                                        QPointF(250, 0)};
const std::array<QPointF, PhomWidgets::kSeats> kDiscardsAt{QPointF(1140, 180), QPointF(-40, 180), QPointF(220, -180),
                                                           QPointF(40, 180)};
const std::array<QPointF, PhomWidgets::kSeats> kShownAt{QPointF(0, 0), QPointF(-150, 0), QPointF(-160, 0),
                                                        QPointF(150, 0)};
// Where a seat's placing sits (its money under it).
const std::array<QPointF, PhomWidgets::kSeats> kResultAt{QPointF(0, 156), QPointF(-380, 24), QPointF(0, -190),
                                                         QPointF(380, 24)};
constexpr double kResultLine = 46;

engine::Text* textOf(engine::Node* node)
{
    return node->getComponent<engine::Text>();
}

PhomWidgets::SeatLines linesOf(int seat)
{
    PhomWidgets::SeatLines l;
    const bool side = seat % 2 == 1;
    // The own melds larger; the side seats' melds stand in a column about their middle.
    l.meldLook = {side ? QPointF(0, -65) : QPointF(65, 0), side, false,
                  seat == 0 ? PhomController::kOwnMeldScale : PhomController::kTableScale};
    // Discards of seats 0 and 1 run leftwards, each new one under the last; of 2 and 3 rightwards.
    l.discardLook = {seat <= 1 ? QPointF(-65, 0) : QPointF(65, 0), false, seat <= 1, PhomController::kTableScale};
    // A side seat lays its hand open in a column where its face-down hand was.
    l.shownLook = {side ? QPointF(0, -25) : QPointF(seat == 2 ? -45 : 45, 0), side, false, 0.6};
    return l;
}

const char kHelpText[] = "Mỗi người 9 lá, người đi đầu 10 lá và đánh trước.\n"
                         "Đến lượt: ăn quân người trước vừa đánh nếu nó thành phỏm với bài trên tay, hoặc bốc một lá; "
                         "rồi đánh một lá. Phỏm là ba, bốn lá cùng số hoặc ba lá trở lên liền nhau cùng chất.\n"
                         "Lượt thứ tư: hạ phỏm (nút Hạ, hoặc chọn các lá rồi Hạ chọn), gửi lá vào phỏm người khác "
                         "(chọn lá rồi Gửi, bấm Hạ khi xong), rồi đánh lá cuối.\n"
                         "Ít điểm nhất là NHẤT; không có phỏm là MÓM; cả bài thành phỏm là Ù.";

void buildHelp(engine::Layout& screen, PhomWidgets& w)
{
    engine::Layout help =
        entry::style::addTitledPanel(screen, QStringLiteral("HelpPanel"), 1100, 640, QStringLiteral("HƯỚNG DẪN"));
    help.component<ui::BtnHoldEvent>();
    help.inside([](engine::Layout& p) {
        engine::Text* body = entry::style::addBodyText(p, -20, 980, 440, Qt::AlignLeft | Qt::AlignVCenter, 28);
        body->setText(QString::fromUtf8(kHelpText));
        entry::style::addButton(p, QStringLiteral("HelpClose"), QStringLiteral("Đóng"), 0, -260,
                                entry::style::kCancelButton, 180);
    });
    w.help = help.node();
}

// Every seat's lines come before every seat: avatars and result texts are drawn over cards.
void buildLines(engine::Layout& screen, int seat, PhomWidgets& w)
{
    const QPointF at = kSeatAt[std::size_t(seat)];
    const std::size_t s = std::size_t(seat);
    w.lines[s] = linesOf(seat);
    const auto line = [&](const char* name, QPointF offset) {
        return screen.add(QStringLiteral("Seat%1%2").arg(seat).arg(QLatin1String(name)))
            .pos(at.x() + offset.x(), at.y() + offset.y())
            .size(10, 10)
            .node();
    };
    w.lines[s].melds = line("Melds", kMeldsAt[s]);
    w.lines[s].discards = line("Discards", kDiscardsAt[s]);
    w.lines[s].shown = line("Shown", kShownAt[s]);
}

engine::Button* buildSeat(engine::Layout& screen, int seat, PhomWidgets& w)
{
    table::SeatView view;
    view.balanceLead = QStringLiteral(" ");
    const QPointF at = kSeatAt[std::size_t(seat)];
    const std::size_t s = std::size_t(seat);
    engine::Layout slot = screen.add(QStringLiteral("Seat%1").arg(seat));
    slot.pos(at.x(), at.y()).size(160, 160);
    engine::Layout ring = slot.add("Ring");
    ring.size(150, 150).rect(kGold, 75).active(false);
    auto* ringImage = ring.node()->getComponent<engine::Image>();
    ringImage->setFill(engine::Image::Fill::Radial, 1);
    view.ring = ringImage;
    engine::Layout avatar = slot.add("Avatar");
    avatar.size(124, 124).image(entry::AvatarArt::fallbackSprite());
    avatar.node()->getComponent<engine::Image>()->setCornerRadius(62);
    view.avatar = avatar.node()->getComponent<engine::Image>();
    auto* tap = avatar.component<engine::Button>();
    tap->setClickSound(QString());
    engine::Layout panel = slot.add("Panel");
    panel.pos(0, -104).size(210, 64).rect(kPanel, 12).active(false);
    view.panel = panel.node();
    panel.inside([&](engine::Layout& p) {
        view.name = textOf(p.add("Name").pos(0, 14).size(200, 30).plainText(QString(), 22).node());
        view.balance = textOf(p.add("Balance").pos(0, -14).size(200, 30).plainText(QString(), 22, kGold).node());
    });
    engine::Layout owner = slot.add("Owner");
    owner.pos(54, 54).size(48, 30).rect(kGold, 8).active(false);
    owner.add("Mark").stretch().plainText(QStringLiteral("Chủ"), 18, Qt::black);
    view.ownerMark = owner.node();
    if (seat != 0) {
        const QPointF o = kOriginAt[s];
        w.origins[s] = slot.add("Origin").pos(o.x(), o.y()).size(80, 110).image(backPicture()).active(false).node();
    }
    engine::Layout bubble = slot.add("Bubble");
    bubble.pos(0, 116).size(280, 64).rect(Qt::white, 16).active(false);
    view.bubble = bubble.node();
    view.bubbleText = textOf(bubble.add("Text").stretch(8).plainText(QString(), 22, Qt::black).node());
    engine::Layout emoticon = slot.add("Emoticon");
    emoticon.size(110, 110).image(QString()).active(false);
    view.emoticon = emoticon.node()->getComponent<engine::Image>();
    const QPointF resultAt = kResultAt[s];
    const double resultWidth = seat % 2 == 0 ? 260 : 200;
    view.grade = textOf(slot.add("Grade")
                            .pos(resultAt.x(), resultAt.y())
                            .size(resultWidth, 48)
                            .plainText(QString(), 34, kGold)
                            .active(false)
                            .node());
    view.money = textOf(slot.add("Money")
                            .pos(resultAt.x(), resultAt.y() - kResultLine)
                            .size(resultWidth, 48)
                            .plainText(QString(), 30, Qt::white)
                            .active(false)
                            .node());
    view.grade->setBold(true);
    w.coinPoints[s] = at + QPointF(kReferenceWidth / 2, kReferenceHeight / 2);
    w.seats.push_back(view);
    return tap;
}

void onClick(engine::Node* node, std::function<void()> call)
{
    if (node)
        if (auto* button = node->getComponent<engine::Button>())
            button->addOnClick(std::move(call));
}
} // namespace

PhomController* buildPhomScene(engine::Node& root)
{
    registerCardPainters();
    entry::AvatarArt::registerPainters();
    const table::TableArt art = table::TableArt::registerFor(QStringLiteral("phom"));
    PhomWidgets w;
    w.backgrounds = art.backgrounds;
    w.addPlayerIcon = art.addPlayer;
    w.fonts = {table::TextLook{28, false, QColor(200, 210, 230)}, table::TextLook{36, true, kGold}};
    std::array<engine::Button*, PhomWidgets::kSeats> seatTaps{};
    engine::Layout screen(&root, QStringLiteral("Phom"));
    screen.stretch().rect(kFelt);
    w.screen = screen.node();
    screen.inside([&](engine::Layout& s) {
        w.background = s.add("Table")
                           .pos(0, 20)
                           .size(1300, 640)
                           .image(w.backgrounds.front())
                           .node()
                           ->getComponent<engine::Image>();
        w.title =
            textOf(s.add("Title").pos(-380, 440).size(560, 50).plainText(QStringLiteral("PHỎM"), 28, kGold).node());
        w.stock = s.add("Stock").pos(0, 30).size(80, 110).image(backPicture()).active(false).node();
        for (int seat = 0; seat < PhomWidgets::kSeats; ++seat)
            buildLines(s, seat, w);
        for (int seat = 0; seat < PhomWidgets::kSeats; ++seat)
            seatTaps[std::size_t(seat)] = buildSeat(s, seat, w);
        engine::Layout hand = s.add("Hand");
        hand.pos(-540, -350).size(10, 10);
        w.hand = hand.node();
        w.stockInHand = QPointF(540, 380);
        engine::Layout cover = s.add("HandCover");
        cover.pos(0, -340).size(1300, 260).rect(QColor(0, 0, 0, 0)).active(false);
        cover.component<ui::BtnHoldEvent>();
        w.handCover = cover.node();
        struct ButtonSpec {
            const char* name;
            QString caption;
            double x;
            double y;
            QColor colour;
        };
        const std::array<ButtonSpec, PhomWidgets::kButtons> specs{{
            {"Eat", QStringLiteral("Ăn"), 490, -290, entry::style::kOkButton},
            {"Take", QStringLiteral("Bốc"), 690, -290, entry::style::kPanel},
            {"Remove", QStringLiteral("Đánh"), 690, -290, entry::style::kOkButton},
            {"Drop", QStringLiteral("Hạ"), 490, -290, entry::style::kOkButton},
            {"Drop2", QStringLiteral("Hạ chọn"), 690, -290, entry::style::kPanel},
            {"Send", QStringLiteral("Gửi"), 590, -380, entry::style::kPanel},
        }};
        for (std::size_t i = 0; i < specs.size(); ++i) {
            engine::Button* b = entry::style::addButton(s, QString::fromLatin1(specs[i].name), specs[i].caption,
                                                        specs[i].x, specs[i].y, specs[i].colour, 180);
            b->node()->setActive(false);
            w.buttons[i] = b->node();
        }
        w.countdown =
            textOf(s.add("Countdown").pos(0, 170).size(700, 110).plainText(QString(), 64, kGold).active(false).node());
        w.countdown->setBold(true);
        w.middleText =
            textOf(s.add("MiddleText").pos(0, 60).size(400, 160).plainText(QString(), 60, kGold).active(false).node());
        w.middleText->setBold(true);
        engine::Layout notice = s.add("LeaveNotice");
        notice.pos(0, 300).size(720, 70).rect(kPanel, 16).active(false);
        w.leaveNotice = notice.node();
        w.leaveNoticeText = textOf(notice.add("Text").stretch().plainText(QString(), 28).node());
        w.leaveButton = entry::style::addButton(s, QStringLiteral("LeaveButton"), QStringLiteral("Rời bàn"), -740, 430,
                                                entry::style::kCancelButton, 210)
                            ->node();
        w.leaveIcon =
            engine::Layout(w.leaveButton, QStringLiteral("Icon")).pos(-78, 0).size(38, 38).image(art.leaveIcon).node();
        w.leaveIcon->getComponent<engine::Image>()->setRaycastTarget(false);
        entry::style::addButton(s, QStringLiteral("ChatButton"), QStringLiteral("Chat"), 760, 430, entry::style::kPanel,
                                150);
        entry::style::addButton(s, QStringLiteral("SettingsButton"), QStringLiteral("Cài đặt"), 590, 430,
                                entry::style::kPanel, 150);
        entry::style::addButton(s, QStringLiteral("HelpButton"), QStringLiteral("Hướng dẫn"), 410, 430,
                                entry::style::kPanel, 170);
        buildHelp(s, w);
    });
    auto* controller = screen.component<PhomController>(w);
    engine::Weak<PhomController> weak(controller);
    const auto call = [weak](auto member) {
        return [weak, member] {
            if (PhomController* c = weak.get())
                member(*c);
        };
    };
    for (int seat = 0; seat < PhomWidgets::kSeats; ++seat)
        seatTaps[std::size_t(seat)]->addOnClick(call([seat](PhomController& c) { c.showPlayerInfo(seat); }));
    onClick(w.leaveButton, call([](PhomController& c) { c.showNoti(); }));
    onClick(screen.node()->findChild(u"ChatButton"), call([](PhomController& c) { c.showChatBox(); }));
    onClick(screen.node()->findChild(u"SettingsButton"), call([](PhomController& c) { c.openSetting(); }));
    onClick(screen.node()->findChild(u"HelpButton"), call([](PhomController& c) { c.openHelp(true); }));
    onClick(w.help->findChild(u"HelpClose"), call([](PhomController& c) { c.openHelp(false); }));
    static const std::array<QString, PhomWidgets::kButtons> actions{QStringLiteral("eat"),    QStringLiteral("take"),
                                                                    QStringLiteral("remove"), QStringLiteral("drop"),
                                                                    QStringLiteral("drop2"),  QStringLiteral("send")};
    for (std::size_t i = 0; i < actions.size(); ++i)
        onClick(w.buttons[i], call([i](PhomController& c) { c.stateBtnActions(actions[i]); }));
    return controller;
}

} // namespace games::cards::phom
