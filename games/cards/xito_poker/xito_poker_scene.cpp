/*
 * Builds the whole screen of either poker table in code and wires its controls to the controller.
 * The pictures are registered by name first, then the nodes are laid out from per-twin tables of
 * positions, and each node the controller needs is noted in one XiToPokerWidgets value. The
 * controller is created from that value once it is complete, and only then are the clicks bound,
 * through a weak pointer to it. Seats are numbered from the own seat at the bottom,
 * counter-clockwise, and the same number indexes the spots, the seat views and the extras.
 */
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
// Another seat's cards: small, towards the middle of the table.
constexpr double kSeatCardScale = 0.5;
// Steps between card middles, in the seat's own coordinates. Other seats' cards are drawn at half
// size and overlap more tightly than the own row.
constexpr double kSeatCardStep = 36;
constexpr double kOwnCardStep = 96;

using table::textOf;

// Smaller seats than the four-seat tables': up to nine go round this one.
table::SeatLook seatLook()
{
    table::SeatLook look;
    look.seatSide = 140;
    // The ring reaches 66 below the seat's middle. The name panel, 58 high at -98, has its top
    // edge at -69 and so clears it by 3; a larger ring needs a lower panel.
    look.ringSide = 132;
    look.avatarSide = 110;
    look.avatarPicture = QString::fromLatin1(kAddPlayerPicture);
    // Below the turn clock's ring.
    look.panelAt = QPointF(0, -98);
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

// Draws the chip as the largest circle that fits the middle of the rectangle. Every measure is a
// share of the side, so one painter serves the 36 and the 40 unit chips alike.
void paintChip(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double side = std::min(r.width(), r.height());
    const QRectF c(r.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    p.setBrush(QColor(200, 40, 40));
    p.setPen(QPen(Qt::white, side * 0.08, Qt::DashLine));
    // The 0.05 inset leaves room for the dashed rim: its pen is 0.08 wide and reaches 0.04 outside
    // the ellipse, so the rim stays within the square.
    p.drawEllipse(c.adjusted(side * 0.05, side * 0.05, -side * 0.05, -side * 0.05));
    p.setBrush(QColor(240, 230, 210));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c.adjusted(side * 0.3, side * 0.3, -side * 0.3, -side * 0.3));
    p.restore();
}

// Letters and colours share one index, the marker's number, which is also the number in its
// picture's name.
const std::array<const char*, 3> kMarkerLetters{"D", "SB", "BB"};
const std::array<QColor, 3> kMarkerColours{QColor(245, 245, 245), QColor(70, 140, 230), QColor(230, 170, 40)};

// The marker must be 0, 1 or 2, as it indexes both arrays unchecked.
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
    // A single letter has room for a larger font than two: at a side of 40 the "D" is 22 pixels
    // high, "SB" and "BB" are 16.
    font.setPixelSize(int(side * (marker == 0 ? 0.55 : 0.4)));
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(c, Qt::AlignCenter, QString::fromLatin1(kMarkerLetters[std::size_t(marker)]));
    p.restore();
}

const std::array<QColor, 3> kTableFelts{QColor(26, 96, 66), QColor(24, 70, 120), QColor(120, 34, 40)};

void paintTable(QPainter& p, const QRectF& r, int index)
{
    // The index wraps round the colours, so more backgrounds than felts would repeat them: index 3
    // would be green again, like index 0.
    const QColor colour = kTableFelts[std::size_t(index) % kTableFelts.size()];
    table::paintFelt(p, r, table::FeltLook{colour, QColor(96, 62, 32), 0.06, 115, false});
}

// Ties each picture name to its painter. The names come from the same constants and functions that
// the layout uses, so both sides stay in step when one is changed there.
void registerPainters()
{
    table::registerPicture(QString::fromLatin1(kChipPicture), &paintChip);
    table::registerPicture(QString::fromLatin1(kAddPlayerPicture), &table::paintAddPlayer);
    table::registerPicture(QString::fromLatin1(kLeavePicture), &table::paintLeaveIcon);
    // The marker is captured by value, because the painter runs long after the loop variable is
    // gone.
    for (int m = 0; m < 3; ++m)
        table::registerPicture(markerPicture(m), [m](QPainter& p, const QRectF& r) { paintMarker(p, r, m); });
    const QStringList tables = xiToBackgrounds();
    // A background's place in the list picks its felt colour, so reordering the names recolours
    // the tables.
    for (int i = 0; i < tables.size(); ++i)
        table::registerPicture(tables[i], [i](QPainter& p, const QRectF& r) { paintTable(p, r, i); });
    // Poker has a single background and borrows the second felt, the blue one.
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
    // All-in and open bear the same caption, though each keeps its own action name when clicked.
    case Button::AllIn:
    case Button::Open:
        return QStringLiteral("Tất tay");
    }
    return {};
}

// Both help texts are UTF-8 narrow strings and have to be converted with fromUtf8 to keep their
// accents.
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

// Where one seat's pieces sit, from the seat's avatar (y up).
struct SeatSpot {
    // Only this point is measured from the middle of the screen; the others are offsets from the
    // seat. Poker's low seat at (560, -215) with its bet at (-160, 115) shows the bet at (400,
    // -100).
    QPointF at;       // the avatar on the screen, from its middle
    QPointF cards;    // the first card of the row
    double cardStep;  // to the next card; leftwards, each goes under the last
    QPointF hand;     // the hand's name under the cards
    QPointF bet;      // the bet, towards the middle of the table
    QPointF label{0, 92}; // the result label, over the avatar unless the title is there
};

// The same seat on the other side of the table.
SeatSpot mirrored(const SeatSpot& s)
{
    // Only x changes sign. The card step is negated as well, so a row that grew leftwards from the
    // right side grows rightwards from the left one, still towards the middle.
    const auto flip = [](QPointF p) { return QPointF(-p.x(), p.y()); };
    return {flip(s.at), flip(s.cards), -s.cardStep, flip(s.hand), flip(s.bet), flip(s.label)};
}

// Xì tố's five seats: the own seat at the bottom with its row of five above it, two seats at the
// sides and two at the top, each row of five towards the middle with its hand's name under it.
std::vector<SeatSpot> xiToSpots()
{
    // The own row is centred over the avatar: it starts at -192 and steps by 96, which puts the
    // five cards at -192, -96, 0, 96 and 192.
    const SeatSpot own{{0, -340}, {-2 * kOwnCardStep, 140}, kOwnCardStep, {340, 140}, {190, 20}};
    // The hand's name sits under the third of five cards: from -125 in steps of -36 the third is
    // at -197. Changing the step or the first card means moving the name too.
    const SeatSpot side{{700, -60}, {-125, 0}, -kSeatCardStep, {-197, -62}, {-240, 100}};
    const SeatSpot top{{430, 250}, {-125, 0}, -kSeatCardStep, {-197, -62}, {-210, -140}};
    // Counter-clockwise from the own seat: right, top right, top left, left. The position in this
    // list is the seat number.
    return {own, side, top, mirrored(top), mirrored(side)};
}

// Poker's nine seats round the board: the own seat's two cards above it, the others' two beside
// them towards the middle, the bets in the ring between the seats and the board.
std::vector<SeatSpot> pokerSpots()
{
    // Two cards this time, at -48 and 48, so again centred. The empty hand point leaves the seat's
    // name panel at the seat's middle; the own hand is named on a separate panel instead.
    const SeatSpot own{{0, -330}, {-kOwnCardStep / 2, 130}, kOwnCardStep, {}, {190, 10}};
    const SeatSpot low{{560, -215}, {-100, 0}, -kSeatCardStep, {}, {-160, 115}};
    const SeatSpot side{{735, -10}, {-100, 0}, -kSeatCardStep, {}, {-255, -30}};
    // Beside the avatar, outwards: over it, the left one's label would meet the title.
    const SeatSpot high{{560, 245}, {-100, 0}, -kSeatCardStep, {}, {-160, -127}, {140, 40}};
    const SeatSpot top{{300, 275}, {-100, 0}, -kSeatCardStep, {}, {-180, -80}};
    // Same counter-clockwise order as in Xì tố; the mirrored seats run backwards, from top to low,
    // to keep the circle going.
    return {own, low, side, high, top, mirrored(top), mirrored(high), mirrored(side), mirrored(low)};
}

// The middle of each table, y from the screen's middle.
struct MiddleLook {
    double pot;
    double raisePanel;
    double countdown; // clear of what the result leaves on the table
    double muck;
};
constexpr MiddleLook kXiToMiddle{80, -60, -60, 190};
// Poker's count-down takes the pot's place, which the result has emptied.
constexpr MiddleLook kPokerMiddle{130, -80, 130, 300};
constexpr double kCommunityY = 35;
constexpr double kBestHandY = -80;
// Measured from the middle of the screen, not from the own seat, because this panel is a child of
// the screen.
const QPointF kPokerOwnHand(-220, -205);

// Lays out one seat and appends its widgets to w, returning the button that takes taps on the
// seat. Calls must run from seat 0 upwards, since the seat number is not stored: it is the place
// in w.seats and w.extras. The twin in w must be set beforehand, as the facts are looked up from
// it.
engine::Button* buildSeat(engine::Layout& screen, int seat, const SeatSpot& spot, XiToPokerWidgets& w)
{
    const TwinFacts& facts = factsOf(w.twin);
    table::SeatView view;
    view.balanceLead = facts.balanceLead;
    PokerSeat extra;
    const table::SeatLook look = seatLook();
    engine::Layout s = table::addSeatNode(screen, seat, spot.at, look);
    engine::Button* tap = table::addSeatFace(s, look, view);
    // The dealer's and the blinds' marks sit on the avatar's lower corner, clear of the panel.
    engine::Layout marker = s.add("Marker");
    // Starts hidden with the dealer's picture as a placeholder; the image component is kept so
    // that the picture can be changed.
    marker.pos(-50, -40).size(40, 40).image(markerPicture(0)).active(false);
    extra.marker = marker.node()->getComponent<engine::Image>();
    engine::Layout cards = s.add("Cards");
    cards.pos(spot.cards.x(), spot.cards.y()).size(10, 10);
    extra.cardStep = spot.cardStep;
    // Only rows growing leftwards put each new card beneath the last; the own seat is excluded
    // whatever its step.
    extra.cardsGrowUnder = seat != 0 && spot.cardStep < 0;
    extra.cards = cards.node();
    engine::Layout hand = s.add("HandName");
    hand.pos(spot.hand.x(), spot.hand.y()).size(200, 36).rect(QColor(0, 0, 0, 170), 10).active(false);
    extra.handText = textOf(hand.add("Text").stretch().plainText(QString(), 20, kGold).node());
    extra.handPanel = hand.node();
    engine::Layout bet = s.add("Bet");
    bet.pos(spot.bet.x(), spot.bet.y()).size(190, 40).active(false);
    bet.add("Chip").pos(-60, 0).size(36, 36).image(QString::fromLatin1(kChipPicture));
    extra.betText = textOf(bet.add("Amount").pos(20, 0).size(140, 34).plainText(QStringLiteral("0"), 20, Qt::white).node());
    extra.bet = bet.node();
    table::addSeatChat(s, look, view);
    // The label over the avatar, the money under the name (the own seat's both on its left).
    table::SeatResultLook result;
    result.gradeName = QStringLiteral("Label");
    // The own label and money stack without touching: 40 high at 30 and 36 high at -12 leave 4
    // between them. At the other seats the money's top edge is at -130, just under the name panel,
    // which ends at -127.
    result.gradeAt = seat == 0 ? QPointF(-200, 30) : spot.label;
    result.gradeSize = QSizeF(200, 40);
    result.gradeFont = 28;
    result.moneyAt = seat == 0 ? QPointF(-200, -12) : QPointF(0, -148);
    result.moneySize = QSizeF(220, 36);
    result.moneyFont = 24;
    table::addSeatResult(s, result, view);
    extra.point = table::coinPointOf(spot.at);
    // Both lists grow together, which keeps one seat number valid for the two.
    w.seats.push_back(view);
    w.extras.push_back(extra);
    return tap;
}

// Builds everything for one twin under root and returns the controller, which is a component of
// the new screen node.
XiToPokerController* buildScene(engine::Node& root, Twin twin)
{
    // Registration comes before the layout, which refers to these pictures by name.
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
    // The money in the result's colours, small enough for ten-digit amounts under a seat.
    w.moneyLooks = {TextLook{24, false, QColor(200, 210, 230)}, TextLook{26, true, kGold},
                    TextLook{24, true, QColor(150, 220, 255)}};
    const MiddleLook& middle = twin == Twin::XiTo ? kXiToMiddle : kPokerMiddle;
    // Must be filled before the table image is made, which takes the first entry; Poker leaves the
    // list empty and names its picture directly.
    if (twin == Twin::XiTo)
        w.backgrounds = xiToBackgrounds();
    std::vector<engine::Button*> seatTaps;
    engine::Layout screen(&root, QString::fromLatin1(facts.scene));
    screen.stretch().rect(kFelt);
    w.screen = screen.node();
    // Declared out here because the layout lambdas below fill them by reference, while the clicks
    // are bound after those lambdas have returned.
    engine::Button* raiseSend = nullptr;
    engine::Button* plus = nullptr;
    engine::Button* minus = nullptr;
    engine::Button* raiseClose = nullptr;
    table::TableBar bar;
    table::HelpPanel help;
    screen.inside([&](engine::Layout& s) {
        const QString table = twin == Twin::XiTo ? w.backgrounds.front() : QStringLiteral("poker_table");
        w.background = s.add("Table").pos(0, 0).size(1500, 700).image(table).node()->getComponent<engine::Image>();
        w.title = table::addTableTitle(s, QString::fromLatin1(facts.title));
        w.deck = s.add("Deck").pos(0, 250).size(kCardSize.width() * kSeatCardScale, kCardSize.height() * kSeatCardScale)
                     .image(backPicture()).active(false).node();
        w.muck = s.add("Muck").pos(0, middle.muck).size(10, 10).node();
        engine::Layout pot = s.add("Pot");
        pot.pos(0, middle.pot).size(260, 48).rect(kPanel, 20).active(false);
        pot.add("Chip").pos(-100, 0).size(40, 40).image(QString::fromLatin1(kChipPicture));
        w.potText = textOf(pot.add("Amount").pos(25, 0).size(200, 40).plainText(QStringLiteral("0"), 26, kGold).node());
        w.pot = pot.node();
        // A hidden chip that is never placed: it is there as a pattern for chips, not for show.
        w.chip = s.add("ChipTemplate").size(36, 36).image(QString::fromLatin1(kChipPicture)).active(false).node();
        if (facts.communityCards)
            w.community = s.add("Community").pos(0, kCommunityY).size(10, 10).node();
        engine::Layout best = s.add("BestHand");
        best.pos(0, kBestHandY).size(360, 44).rect(QColor(0, 0, 0, 170), 12).active(false);
        w.bestText = textOf(best.add("Text").stretch().plainText(QString(), 26, kGold).node());
        w.bestPanel = best.node();
        const std::vector<SeatSpot> spots = twin == Twin::XiTo ? xiToSpots() : pokerSpots();
        // The spots are indexed unchecked, so each list must hold at least facts.seats entries; a
        // change to the seat count needs a change to the spots.
        for (int seat = 0; seat < facts.seats; ++seat)
            seatTaps.push_back(buildSeat(s, seat, spots[std::size_t(seat)], w));
        // Xì tố names the own hand on the seat's own panel; Poker has one of its own.
        if (twin == Twin::XiTo) {
            // These alias seat 0's own widgets, so the seats must be built first, and hiding the
            // own-hand panel also hides that seat's hand name.
            w.ownHandPanel = w.extras[0].handPanel;
            w.ownHandText = w.extras[0].handText;
        } else {
            engine::Layout own = s.add("OwnHand");
            own.pos(kPokerOwnHand.x(), kPokerOwnHand.y()).size(220, 40).rect(QColor(0, 0, 0, 170), 10).active(false);
            w.ownHandText = textOf(own.add("Text").stretch().plainText(QString(), 22, kGold).node());
            w.ownHandPanel = own.node();
        }
        // Slot i of facts.buttons becomes slot i of w.buttons, 140 further right than the one
        // before. The click binding below relies on the same index.
        for (int i = 0; i < kButtons; ++i) {
            const Button b = facts.buttons[std::size_t(i)];
            w.buttons[std::size_t(i)] = table::addActionButton(
                s, {QStringLiteral("Action%1").arg(i), captionOf(b), QPointF(220 + 140 * i, -420),
                    b == Button::Fold ? entry::style::kCancelButton : entry::style::kOkButton, 130});
        }
        // The amount above one row: minus, the slider, plus, send and close.
        engine::Layout raise = s.add("RaisePanel");
        raise.pos(0, middle.raisePanel).size(620, 120).rect(QColor(10, 20, 40, 230), 18).active(false);
        raise.component<ui::BtnHoldEvent>();
        raise.inside([&](engine::Layout& p) {
            w.raiseAmount = textOf(p.add("Amount").pos(-40, 32).size(300, 40).plainText(QStringLiteral("0"), 28, kGold).node());
            engine::Layout track = p.add("Slider");
            // The track runs from -215 to 45, between the minus button at -250 and the plus button
            // at 85; widening it means moving them.
            track.pos(-85, -22).size(260, 30);
            w.slider = track.component<engine::Slider>();
            // Bets are integers, so the slider must not stop between two amounts.
            w.slider->setWholeNumbers(true);
            minus = entry::style::addButton(p, QStringLiteral("Minus"), QStringLiteral("-"), -250, -22, entry::style::kPanel, 60);
            plus = entry::style::addButton(p, QStringLiteral("Plus"), QStringLiteral("+"), 85, -22, entry::style::kPanel, 60);
            raiseSend = entry::style::addButton(p, QStringLiteral("Send"), QStringLiteral("Tố"), 185, -22, entry::style::kOkButton, 100);
            raiseClose = entry::style::addButton(p, QStringLiteral("Close"), QStringLiteral("X"), 270, -22, entry::style::kCancelButton, 50);
        });
        w.raisePanel = raise.node();
        w.flights = s.add("Flights").node();
        // Has to follow the panel's lambda, which sets raiseSend; before it the pointer is still
        // null.
        w.raiseSend = raiseSend->node();
        w.countdown = table::addCountdownText(s, middle.countdown);
        bar = table::addTableBar(s, QString::fromLatin1(kLeavePicture));
        // The leave notice in the top row, between the title and the buttons: every seat stays
        // in sight while it shows.
        bar.leaveNotice->setPosition(70, 440);
        bar.leaveNotice->setSize(440, 60);
        w.leaveNotice = bar.leaveNotice;
        w.leaveNoticeText = bar.leaveNoticeText;
        w.leaveButton = bar.leaveButton;
        w.leaveIcon = bar.leaveIcon;
        help = table::addHelpPanel(s, QString::fromUtf8(twin == Twin::XiTo ? kXiToHelp : kPokerHelp));
        w.help = help.panel;
    });
    // The concrete class matters: each subclass's instance() finds the live table by dynamic_cast,
    // which yields null for the other twin. The widgets are handed over here, so w must be
    // complete by now.
    XiToPokerController* controller = nullptr;
    if (twin == Twin::XiTo)
        controller = screen.component<XiToController>(w);
    else
        controller = screen.component<PokerController>(w);
    // The click handlers hold the controller weakly, so they neither own it nor keep a plain
    // pointer to it.
    engine::Weak<XiToPokerController> weak(controller);
    const auto bind = [weak](engine::Node* node, auto call) { table::bindClick(node, weak, call); };
    table::bindSeatTaps(seatTaps, weak);
    table::bindTableBar(bar, help.close, weak, &XiToPokerController::openSetting, &XiToPokerController::showHelpPanel);
    for (int i = 0; i < kButtons; ++i) {
        const Button b = facts.buttons[std::size_t(i)];
        // This button sends nothing; it only opens the panel, whose own send button carries out
        // the raise. Each of the others sends its action at once, with the name captured here.
        if (b == Button::RaisePanel)
            bind(w.buttons[std::size_t(i)], [](XiToPokerController& c) { c.showToPanel(true); });
        else
            bind(w.buttons[std::size_t(i)], [action = actionOf(b)](XiToPokerController& c) { c.stateBtnAct(action); });
    }
    bind(raiseSend->node(), [](XiToPokerController& c) { c.stateBtnAct(QStringLiteral("raise")); });
    bind(raiseClose->node(), [](XiToPokerController& c) { c.showToPanel(false); });
    bind(plus->node(), [](XiToPokerController& c) { c.sliderChaned2(QStringLiteral("cong")); });
    // Any word but "cong" steps down, so "tru" needs no handling of its own.
    bind(minus->node(), [](XiToPokerController& c) { c.sliderChaned2(QStringLiteral("tru")); });
    return controller;
}
} // namespace

// The single source of the marker names, used both to register the pictures and to show them.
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
