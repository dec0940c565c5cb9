#include "games/cards/phom/phom_scene.h"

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
#include "games/cards/phom/phom_controller.h"
#include "games/table/scene_clicks.h"
#include "games/table/scene_parts.h"
#include "games/table/seat_widgets.h"
#include "games/table/table_bar.h"

namespace games::cards::phom {

namespace {
const QColor kFelt{16, 62, 44};
const QColor kGold{240, 200, 80};

// Seat centres on the reference screen.
const std::array<QPointF, PhomWidgets::kSeats> kSeatAt{QPointF(-720, -310), QPointF(740, 60), QPointF(0, 370),
                                                       QPointF(-740, 60)};
// From the seat: its face-down hand, its melds, its discards and the hand it lays open. Each
// seat's lines lie in front of it: the own melds and discards in a row above the own hand, the
// top seat's in a row under its name, a side seat's melds in a column between its face-down
// hand and the middle and its discards in a row towards the middle. No line meets another.
const std::array<QPointF, PhomWidgets::kSeats> kOriginAt{QPointF(0, 0), QPointF(-120, 0), QPointF(-150, 0),
                                                         QPointF(120, 0)};
const std::array<QPointF, PhomWidgets::kSeats> kMeldsAt{QPointF(590, 190), QPointF(-200, -20), QPointF(-460, -205),
                                                        QPointF(200, -20)};
const std::array<QPointF, PhomWidgets::kSeats> kDiscardsAt{QPointF(458, 190), QPointF(-280, -40), QPointF(110, -205),
                                                           QPointF(280, -40)};
const std::array<QPointF, PhomWidgets::kSeats> kShownAt{QPointF(180, -40), QPointF(-120, 80), QPointF(-150, 0),
                                                        QPointF(120, 80)};
// Where a seat's placing sits (its money under it): above the avatar, and right of the top
// seat's; the hand points rise from there into free space.
const std::array<QPointF, PhomWidgets::kSeats> kResultAt{QPointF(0, 156), QPointF(10, 146), QPointF(280, -50),
                                                         QPointF(-10, 146)};
constexpr double kResultLine = 46;
constexpr double kCountdownY = 20;

using table::textOf;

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
    const table::SeatLook look;
    engine::Layout slot = table::addSeatNode(screen, seat, at, look);
    engine::Button* tap = table::addSeatFace(slot, look, view);
    if (seat != 0) {
        const QPointF o = kOriginAt[s];
        w.origins[s] = slot.add("Origin").pos(o.x(), o.y()).size(80, 110).image(backPicture()).active(false).node();
    }
    table::addSeatChat(slot, look, view);
    const QPointF resultAt = kResultAt[s];
    const double resultWidth = seat == 0 ? 260 : 200;
    table::addSeatResult(slot, table::SeatResultLook::stacked(resultAt, resultWidth, kResultLine), view);
    w.coinPoints[s] = table::coinPointOf(at);
    w.seats.push_back(view);
    return tap;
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
    table::TableBar bar;
    table::HelpPanel help;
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
        w.title = table::addTableTitle(s, QStringLiteral("PHỎM"));
        w.stock = s.add("Stock").pos(0, 30).size(80, 110).image(backPicture()).active(false).node();
        for (int seat = 0; seat < PhomWidgets::kSeats; ++seat)
            buildLines(s, seat, w);
        for (int seat = 0; seat < PhomWidgets::kSeats; ++seat)
            seatTaps[std::size_t(seat)] = buildSeat(s, seat, w);
        const OwnHandArea hand = addOwnHandArea(s);
        w.hand = hand.row;
        w.handCover = hand.cover;
        w.stockInHand = QPointF(540, 380);
        w.buttons = table::addActionButtons(s, std::array<table::ActionButton, PhomWidgets::kButtons>{{
            {QStringLiteral("Eat"), QStringLiteral("Ăn"), QPointF(490, -290), entry::style::kOkButton, 180},
            {QStringLiteral("Take"), QStringLiteral("Bốc"), QPointF(690, -290), entry::style::kPanel, 180},
            {QStringLiteral("Remove"), QStringLiteral("Đánh"), QPointF(690, -290), entry::style::kOkButton, 180},
            {QStringLiteral("Drop"), QStringLiteral("Hạ"), QPointF(490, -290), entry::style::kOkButton, 180},
            {QStringLiteral("Drop2"), QStringLiteral("Hạ chọn"), QPointF(690, -290), entry::style::kPanel, 180},
            {QStringLiteral("Send"), QStringLiteral("Gửi"), QPointF(590, -380), entry::style::kPanel, 180},
        }});
        // In the middle, between the side seats' discards.
        w.countdown = table::addCountdownText(s, kCountdownY);
        w.middleText =
            textOf(s.add("MiddleText").pos(0, 60).size(400, 160).plainText(QString(), 60, kGold).active(false).node());
        w.middleText->setBold(true);
        bar = table::addTableBar(s, art.leaveIcon);
        // Over the middle of the felt for its moment, not over the top seat's face.
        bar.leaveNotice->setPosition(0, kCountdownY);
        w.leaveNotice = bar.leaveNotice;
        w.leaveNoticeText = bar.leaveNoticeText;
        w.leaveButton = bar.leaveButton;
        w.leaveIcon = bar.leaveIcon;
        help = table::addHelpPanel(s, QString::fromUtf8(kHelpText));
        w.help = help.panel;
    });
    auto* controller = screen.component<PhomController>(w);
    engine::Weak<PhomController> weak(controller);
    table::bindSeatTaps(seatTaps, weak);
    table::bindTableBar(bar, help.close, weak, &PhomController::openSetting, &PhomController::openHelp);
    static const std::array<QString, PhomWidgets::kButtons> actions{QStringLiteral("eat"),    QStringLiteral("take"),
                                                                    QStringLiteral("remove"), QStringLiteral("drop"),
                                                                    QStringLiteral("drop2"),  QStringLiteral("send")};
    for (std::size_t i = 0; i < actions.size(); ++i)
        table::bindClick(w.buttons[i], weak, [i](PhomController& c) { c.stateBtnActions(actions[i]); });
    return controller;
}

} // namespace games::cards::phom
