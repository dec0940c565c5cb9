#include "games/cards/tlmn/tlmn_scene.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/avatar_art.h"
#include "entry/openers/settings_entry.h"
#include "entry/shell_style.h"
#include "games/cards/common/card.h"
#include "games/cards/common/card_art.h"
#include "games/cards/common/card_node.h"
#include "games/cards/tlmn/tlmn_controler.h"

namespace games::cards::tlmn {

namespace {
const QColor kFelt{16, 62, 44};
const QColor kTableTop{26, 96, 66};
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

engine::Text* textOf(engine::Node* node)
{
    return node->getComponent<engine::Text>();
}

engine::Button* buildSeat(engine::Layout& screen, int seat, TlmnWidgets& w)
{
    table::SeatView view;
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
    // The top seat shows its result under its panel, the others above their avatar.
    const double resultY = seat == 2 ? -190 : 96;
    view.grade = textOf(s.add("Grade").pos(0, resultY).size(260, 44).plainText(QString(), 34, kGold).active(false).node());
    view.money = textOf(s.add("Money").pos(0, resultY - 40).size(260, 40).plainText(QString(), 30, Qt::white).active(false).node());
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

TLMNControler* buildTlmnScene(engine::Node& root)
{
    registerCardPainters();
    entry::AvatarArt::registerPainters();
    TlmnWidgets w;
    std::array<engine::Button*, TlmnWidgets::kSeats> seatTaps{};
    engine::Layout screen(&root, QStringLiteral("TLMN"));
    screen.stretch().rect(kFelt);
    w.screen = screen.node();
    screen.inside([&](engine::Layout& s) {
        s.add("Table").pos(0, 20).size(1300, 640).rect(kTableTop, 320);
        w.title = textOf(s.add("Title").pos(-380, 440).size(560, 50).plainText(QStringLiteral("TLMN"), 28, kGold).node());
        engine::Layout middle = s.add("Middle");
        middle.pos(0, 40).size(10, 10);
        w.middle = middle.node();
        // The flash lights the felt under the cards.
        w.flash = middle.add("Flash").size(240, 200).rect(QColor(255, 255, 220, 160), 20).active(false).node();
        w.olderPlays = middle.add("Older").node();
        w.lastPlay = middle.add("Last").node();
        for (int seat = 0; seat < TlmnWidgets::kSeats; ++seat)
            seatTaps[std::size_t(seat)] = buildSeat(s, seat, w);
        engine::Layout hand = s.add("Hand");
        hand.pos(-540, -350).size(10, 10);
        w.hand = hand.node();
        w.deckInHand = QPointF(540, 390);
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
                                                entry::style::kCancelButton, 180)->node();
        entry::style::addButton(s, QStringLiteral("ChatButton"), QStringLiteral("Chat"), 760, 430, entry::style::kPanel, 150);
        engine::Button* settings = entry::style::addButton(s, QStringLiteral("SettingsButton"), QStringLiteral("Cài đặt"),
                                                           590, 430, entry::style::kPanel, 150);
        settings->addOnClick([] {
            if (entry::SettingsEntry* entry = entry::SettingsEntry::instance())
                entry->openSettingPanel();
        });
    });
    auto* controller = screen.component<TLMNControler>(w);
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
