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
#include "games/cards/common/own_hand_area.h"
#include "games/cards/common/card_node.h"
#include "games/cards/tlmn/tlmn_controler.h"
#include "games/table/scene_clicks.h"
#include "games/table/scene_parts.h"
#include "games/table/seat_widgets.h"
#include "games/table/table_art.h"
#include "games/table/table_bar.h"

namespace games::cards::tlmn {

namespace {
const QColor kFelt{16, 62, 44};
const QColor kGold{240, 200, 80};

// Seat centres on the reference screen, and where each seat's face-down hand and laid-open
// cards sit from it.
const std::array<QPointF, TlmnWidgets::kSeats> kSeatAt{QPointF(-720, -310), QPointF(740, 60), QPointF(0, 370),
                                                       QPointF(-740, 60)};
const std::array<QPointF, TlmnWidgets::kSeats> kBackAt{QPointF(160, 40), QPointF(-160, 0), QPointF(160, 0),
                                                       QPointF(160, 0)};
// The own cards are laid open where the hand was; the top seat's under its panel, clear of the
// middle's plays; the side seats' in a column between the bar's buttons and the hand.
const std::array<QPointF, TlmnWidgets::kSeats> kOpenAt{QPointF(720, -40), QPointF(-330, 10), QPointF(0, -200),
                                                       QPointF(330, 10)};
// A hand of 13 laid open runs 13 steps: drawn smaller than the middle's cards across the top
// and up the sides, so that it fits there.
const std::array<double, TlmnWidgets::kSeats> kOpenScale{1, 0.75, 0.9, 0.75};
// Where a seat's grade sits (its money under it), clear of the avatar, the panel and the
// laid-open cards: above the bottom seat, beside the top one, towards the middle beside the
// side seats.
const std::array<QPointF, TlmnWidgets::kSeats> kResultAt{QPointF(0, 156), QPointF(-190, 24), QPointF(250, 24),
                                                         QPointF(190, 24)};
constexpr double kResultLine = 46;
// The ring reaches 13 beyond the avatar: the panel keeps clear of it.
constexpr double kPanelY = -110;

using table::textOf;

// What the help panel says until the real guide ships.
const char kHelpText[] =
    "Mỗi người được chia 13 lá. Ván đầu, người cầm 3 bích đánh trước.\n"
    "Đến lượt, đánh bài cùng kiểu và cao hơn bài vừa đánh (lá lẻ, đôi, sám, sảnh, đôi thông), "
    "hoặc bỏ lượt. Khi mọi người khác đã bỏ lượt, người đánh sau cùng được đánh bài mới.\n"
    "Bài từ nhỏ đến lớn: 3, 4, ..., K, A, 2. Cùng số: bích, tép, rô, cơ.\n"
    "Tứ quý và ba đôi thông chặt được heo. Ai hết bài trước là NHẤT.";

engine::Button* buildSeat(engine::Layout& screen, int seat, TlmnWidgets& w)
{
    table::SeatView view;
    view.balanceLead = QStringLiteral(" ");
    const QPointF at = kSeatAt[std::size_t(seat)];
    table::SeatLook look;
    look.panelAt.setY(kPanelY);
    engine::Layout s = table::addSeatNode(screen, seat, at, look);
    engine::Button* tap = table::addSeatFace(s, look, view);
    table::addSeatChat(s, look, view);
    const QPointF resultAt = kResultAt[std::size_t(seat)];
    const double resultWidth = seat % 2 == 0 ? 260 : 200;
    table::addSeatResult(s, table::SeatResultLook::stacked(resultAt, resultWidth, kResultLine), view);

    const QPointF backAt = kBackAt[std::size_t(seat)];
    engine::Layout back = s.add("Back");
    back.pos(backAt.x(), backAt.y()).size(80, 110).image(backPicture()).active(false);
    engine::Layout badge = back.add("Badge");
    badge.pos(0, 0).size(56, 40).rect(QColor(180, 30, 30), 12);
    w.counts[std::size_t(seat)] = textOf(badge.add("Count").stretch().plainText(QStringLiteral("13"), 26).node());
    w.backs[std::size_t(seat)] = back.node();
    const QPointF openAt = kOpenAt[std::size_t(seat)];
    engine::Node* open = s.add("Open").pos(openAt.x(), openAt.y()).size(10, 10).node();
    open->setScale(kOpenScale[std::size_t(seat)]);
    w.opens[std::size_t(seat)] = open;
    w.coinPoints[std::size_t(seat)] = table::coinPointOf(at);
    w.seats.push_back(view);
    return tap;
}
} // namespace

TlmnLayout layoutTlmnTable(engine::Node& root)
{
    registerCardPainters();
    const table::TableArt art = table::TableArt::registerFor(QStringLiteral("tlmn"));
    entry::AvatarArt::registerPainters();
    TlmnLayout out;
    TlmnWidgets& w = out.widgets;
    std::array<engine::Button*, TlmnWidgets::kSeats>& seatTaps = out.seatTaps;
    w.backgrounds = art.backgrounds;
    w.addPlayerIcon = art.addPlayer;
    w.fonts = {TextLook{28, false, QColor(200, 210, 230)}, TextLook{36, true, kGold}};
    engine::Layout screen(&root, QStringLiteral("TLMN"));
    screen.stretch().rect(kFelt);
    w.screen = screen.node();
    screen.inside([&](engine::Layout& s) {
        w.background = s.add("Table").pos(0, 20).size(1300, 640).image(w.backgrounds.front()).node()->getComponent<engine::Image>();
        w.title = table::addTableTitle(s, QStringLiteral("TLMN"));
        // Low enough that the plays pushed up stay under the top seat's laid-open cards, high
        // enough that the last play stays over the play buttons.
        engine::Layout middle = s.add("Middle");
        middle.pos(0, -42).size(10, 10);
        w.middle = middle.node();
        // The flash lights the felt under the cards.
        w.flash = middle.add("Flash").size(240, 126).rect(QColor(255, 255, 220, 160), 20).active(false).node();
        // The deck the other seats' cards fly from; only its copies are seen.
        w.deck = middle.add("Deck").size(80, 110).image(backPicture()).active(false).node();
        w.olderPlays = middle.add("Older").node();
        w.lastPlay = middle.add("Last").node();
        for (int seat = 0; seat < TlmnWidgets::kSeats; ++seat)
            seatTaps[std::size_t(seat)] = buildSeat(s, seat, w);
        const OwnHandArea hand = addOwnHandArea(s);
        w.hand = hand.row;
        w.handCover = hand.cover;
        // The match's coins fly just over the hand and its cover, under the buttons and panels.
        w.coins = s.add("Coins").stretch().active(false).node();
        w.deckInHand = QPointF(540, 390);
        w.playButtons = table::addActionButtons(s, std::array<table::ActionButton, 3>{{
            {QStringLiteral("Fire"), QStringLiteral("Đánh"), QPointF(240, -150), entry::style::kOkButton},
            {QStringLiteral("Pass"), QStringLiteral("Bỏ lượt"), QPointF(0, -150), entry::style::kPanel},
            {QStringLiteral("Unselect"), QStringLiteral("Bỏ chọn"), QPointF(-240, -150), entry::style::kPanel},
        }});
        // Where the play buttons stand during a match: no match runs while it counts down.
        w.countdown = table::addCountdownText(s, -150);
        w.banner = textOf(s.add("Banner").pos(0, 170).size(900, 80).plainText(QString(), 46, kGold).active(false).node());
        const table::TableBar bar = table::addTableBar(s, art.leaveIcon);
        // Under the leave button, clear of the top seat and the left seat's laid-open cards.
        bar.leaveNotice->setPosition(-650, 290); // under the title
        bar.leaveNotice->setSize(380, 70);
        w.leaveNotice = bar.leaveNotice;
        w.leaveNoticeText = bar.leaveNoticeText;
        w.leaveButton = bar.leaveButton;
        w.leaveIcon = bar.leaveIcon;
        out.bar = bar;
        out.help = table::addHelpPanel(s, QString::fromUtf8(kHelpText));
        w.help = out.help.panel;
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
    table::bindSeatTaps(seatTaps, weak);
    table::bindTableBar(layout.bar, layout.help.close, weak, &TLMNControler::showSettingPanel, &TLMNControler::showHelpPanel);
    static const std::array<QString, 3> actions{QStringLiteral("fire"), QStringLiteral("pass"), QStringLiteral("unselect")};
    for (std::size_t i = 0; i < 3; ++i)
        table::bindClick(w.playButtons[i], weak, [i](TLMNControler& c) { c.stateBtnsAction(actions[i]); });
    return controller;
}

} // namespace games::cards::tlmn
