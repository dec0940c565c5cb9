/*
 * Draws the table's own pictures, builds its node tree and ties the buttons to the controller.
 * buildXocDiaScene registers the painters first, which also fills the picture names in
 * XocDiaWidgets; the build helpers read those names and store the nodes and texts they make in the
 * same struct. The controller is then created from the filled struct, so a widget must be stored
 * before that point to reach it. The click bindings come last, as they need both the buttons and
 * the controller. Positions are taken from the middle of the parent, with y growing upwards.
 */
#include "games/xocdia/xocdia_scene.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/paint_bands.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "entry/avatar_art.h"
#include "entry/shell_style.h"
#include "games/table/scene_clicks.h"
#include "games/table/scene_parts.h"
#include "games/table/seat_widgets.h"
#include "games/table/table_art.h"
#include "games/table/table_bar.h"
#include "games/xocdia/xocdia_controller.h"

#include <QPainter>
#include <QPainterPath>

namespace games::xocdia {

namespace {
const QColor kFelt{40, 22, 18};
const QColor kGold{240, 200, 80};
const QColor kPanel{0, 0, 0, 150};
const QColor kRed{200, 40, 40};
const QColor kWhite{236, 232, 220};

using table::textOf;

// The seats round the table, by seat: the own one bottom left, up the left, along the top, down the right.
const std::array<QPointF, XocDiaWidgets::kSeats> kSeatAt{
    QPointF(-745, -250), QPointF(-745, 60), QPointF(-420, 330), QPointF(0, 350),
    QPointF(420, 330),   QPointF(745, 60),  QPointF(745, -250)};

// The two large gates side by side, the four small ones under them, the even side's on the left.
struct GatePlan {
    QPointF at;
    QSizeF size;
    // UTF-8 text: buildGate reads it with fromUtf8, since fromLatin1 would garble the Vietnamese
    // letters.
    const char* name;
    int fontSize;
};
// Indexed by gate number, so the order must follow the numbering in the rules. Unqualified, kGates
// is this table; rules::kGates is the count, 6.
const std::array<GatePlan, rules::kGates> kGates{
    GatePlan{QPointF(-240, -150), QSizeF(420, 140), "CHẴN", 34}, GatePlan{QPointF(240, -150), QSizeF(420, 140), "LẺ", 34},
    GatePlan{QPointF(-330, -300), QSizeF(200, 110), "4 TRẮNG", 22}, GatePlan{QPointF(-110, -300), QSizeF(200, 110), "4 ĐỎ", 22},
    GatePlan{QPointF(110, -300), QSizeF(200, 110), "1 ĐỎ", 22},     GatePlan{QPointF(330, -300), QSizeF(200, 110), "3 ĐỎ", 22}};

// With a side of 170 the bowl covers y 20 to 190. The large gates end at -80, and the status line
// lies in the gap between.
constexpr QPointF kBowlAt{0, 105};
constexpr double kBowlSide = 170;

// Filled by a lambda called on the spot, so the look can be const although its fields are set one
// by one. Every seat is built with this same look.
const table::SeatLook kSeatLook = [] {
    table::SeatLook look;
    look.seatSide = 130;
    look.ringSide = 120;
    look.avatarSide = 100;
    look.panelAt = QPointF(0, -86);
    look.panelSize = QSizeF(180, 54);
    look.lineOffset = 12;
    look.lineSize = QSizeF(170, 26);
    look.lineFont = 20;
    look.ownerAt = QPointF(46, 46);
    look.ownerSize = QSizeF(66, 28);
    look.ownerMark = QStringLiteral("Cái");
    look.bubbleY = 100;
    look.bubbleSize = QSizeF(250, 60);
    look.emoticonSide = 96;
    return look;
}();

// Keys under which registerPainters files the pictures and by which the widgets name them later.
// The prefixes get a number appended, as in "xocdia_chip_0" to "xocdia_chip_3", so both sides must
// build the name the same way.
const char kBowlPicture[] = "xocdia_bowl";
const char kLidPicture[] = "xocdia_lid";
const char kCoinPrefix[] = "xocdia_coin_";
const char kChipPrefix[] = "xocdia_chip_";
const char kHistoryPrefix[] = "xocdia_result_";

// By chip kind, in the order of rules::kChipMultiples: blue is 1 times the bet, green 5, red 10
// and purple 20.
const std::array<QColor, 4> kChipColours{QColor(60, 140, 220), QColor(60, 170, 90), QColor(200, 60, 60),
                                         QColor(150, 80, 190)};

// The largest square centred in the rectangle, which keeps discs round in a box of any shape: 200
// by 110 gives a square of 110 with 45 left over on either side.
QRectF squareIn(const QRectF& rect)
{
    const double side = std::min(rect.width(), rect.height());
    return QRectF(rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
}

// The bowl seen from above: a white plate, and the dark dome of its lid.
void paintPlateOnce(QPainter& painter, const QRectF& rect)
{
    // The painter's state is put back at the end, so this can run repeatedly on one painter, band
    // after band, without one pass changing the next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kWhite);
    painter.drawEllipse(squareIn(rect));
    painter.restore();
}

void paintLidOnce(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF plate = squareIn(rect);
    // The rim is a tenth of the plate on each side: on a plate of 170 it is 17 wide and the dome
    // is 136 across, so the white plate stays visible round the lid.
    const double rim = plate.width() * 0.1;
    // The light centre sits one rim off the middle towards the top left, which makes the flat disc
    // look domed. Past the gradient's radius Qt goes on with the last colour, so the far edge is
    // plain dark.
    QRadialGradient dome(plate.center() - QPointF(rim, rim), plate.width() * 0.45);
    dome.setColorAt(0, QColor(150, 60, 50));
    dome.setColorAt(1, QColor(70, 20, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(dome);
    painter.drawEllipse(plate.adjusted(rim, rim, -rim, -rim));
    painter.restore();
}

// The plate and the lid in bands of a few rows: their large discs at once are blended on Qt's
// worker threads, and they are made again at each size they hold while the bowl shakes.
template <class Paint>
void inBands(QPainter& painter, const QRectF& rect, Paint paint)
{
    // The bands are cut in device pixels, so the rectangle goes through the painter's transform
    // and is rounded outwards. The extra pixel on each side keeps the smoothed edge of the disc
    // from being cut off.
    const QRect device = painter.worldTransform().mapRect(rect).toAlignedRect().adjusted(-1, -1, 1, 1);
    engine::drawInBands(painter, device, engine::kShapeRows, [&] { paint(painter, rect); });
}

void paintPlate(QPainter& painter, const QRectF& rect)
{
    inBands(painter, rect, &paintPlateOnce);
}

void paintLid(QPainter& painter, const QRectF& rect)
{
    inBands(painter, rect, &paintLidOnce);
}

void paintCoin(QPainter& painter, const QRectF& rect, const QColor& face)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF disc = squareIn(rect);
    // The outline is 6% of the disc and is drawn half inside, half outside the ellipse. The inset
    // of 1 below makes room for the outer half on discs up to about 33 across.
    painter.setPen(QPen(QColor(30, 30, 30), disc.width() * 0.06));
    painter.setBrush(face);
    painter.drawEllipse(disc.adjusted(1, 1, -1, -1));
    painter.restore();
}

void paintChip(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF disc = squareIn(rect);
    const double side = disc.width();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(disc);
    painter.setPen(QPen(Qt::white, side * 0.1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(disc.adjusted(side * 0.12, side * 0.12, -side * 0.12, -side * 0.12));
    painter.restore();
}

// A result: four coins, `red` of them red; the marker of the round to come is a ring.
void paintResult(QPainter& painter, const QRectF& rect, int red)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF box = squareIn(rect);
    // Values above 4 take this way out, which is how rules::kMarker (5) becomes the ring. The
    // restore before the return pairs with the save above.
    if (red > rules::kMaxResult) {
        painter.setPen(QPen(kGold, box.width() * 0.12));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(box.adjusted(box.width() * 0.15, box.width() * 0.15, -box.width() * 0.15, -box.width() * 0.15));
        painter.restore();
        return;
    }
    const double half = box.width() / 2;
    painter.setPen(QPen(QColor(30, 30, 30), box.width() * 0.04));
    // The coins fill row by row: i % 2 is the column and i / 2, in whole numbers, the row. With
    // red = 3 the two coins of the first row and the left one of the second are red.
    for (int i = 0; i < 4; ++i) {
        const QRectF coin(box.topLeft() + QPointF((i % 2) * half, (i / 2) * half), QSizeF(half, half));
        painter.setBrush(i < red ? kRed : kWhite);
        painter.drawEllipse(coin.adjusted(1, 1, -1, -1));
    }
    painter.restore();
}

// Must run before the widgets are built: besides registering the painters it writes the chip, coin
// and history names into w, and buildBottom gives the chip toggles their images from there.
void registerPainters(XocDiaWidgets& w)
{
    table::registerPicture(QString::fromLatin1(kBowlPicture), &paintPlate);
    table::registerPicture(QString::fromLatin1(kLidPicture), &paintLid);
    // Face 0 is red and face 1 white, the order coinPictures promises to its readers.
    const std::array<QColor, 2> faces{kRed, kWhite};
    for (int f = 0; f < 2; ++f) {
        w.coinPictures[std::size_t(f)] = QString::fromLatin1(kCoinPrefix) + QString::number(f);
        // The painter is called long after this loop has ended, so the lambda takes its colour by
        // value; a reference to the local would dangle.
        const QColor face = faces[std::size_t(f)];
        table::registerPicture(w.coinPictures[std::size_t(f)], [face](QPainter& p, const QRectF& r) { paintCoin(p, r, face); });
    }
    for (int k = 0; k < 4; ++k) {
        w.chipPictures[std::size_t(k)] = QString::fromLatin1(kChipPrefix) + QString::number(k);
        const QColor colour = kChipColours[std::size_t(k)];
        table::registerPicture(w.chipPictures[std::size_t(k)],
                               [colour](QPainter& p, const QRectF& r) { paintChip(p, r, colour); });
    }
    // Runs through kMarker itself, so six pictures are registered: results 0 to 4 and, for 5, the
    // ring.
    for (int v = 0; v <= rules::kMarker; ++v) {
        w.historyPictures[std::size_t(v)] = QString::fromLatin1(kHistoryPrefix) + QString::number(v);
        table::registerPicture(w.historyPictures[std::size_t(v)], [v](QPainter& p, const QRectF& r) { paintResult(p, r, v); });
    }
}

const char kHelpText[] =
    "Nhà cái xóc bốn đồng xu trong bát. Người chơi đặt cửa CHẴN (số đồng đỏ chẵn) hoặc LẺ, "
    "hay các cửa nhỏ theo số đồng đỏ.\n"
    "Sau khi đặt, nhà cái cân cửa và có thể bán một cửa; rồi mở bát và trả thưởng.\n"
    "Dải dưới bàn là kết quả các ván trước.";

// Builds one seat and returns its tap button, which can't be bound yet because the controller
// doesn't exist at this point. Call it for seats 0 to 6 in order: w.seats grows by push_back, so a
// seat's index there is the order of the calls.
engine::Button* buildSeat(engine::Layout& screen, int seat, XocDiaWidgets& w)
{
    table::SeatView view;
    const QPointF at = kSeatAt[std::size_t(seat)];
    engine::Layout s = table::addSeatNode(screen, seat, at, kSeatLook);
    engine::Button* tap = table::addSeatFace(s, kSeatLook, view);
    // A dark pill over the avatar, so the figure reads over any picture.
    engine::Layout figure = s.add("Figure");
    figure.pos(0, 0).size(176, 46).rect(QColor(0, 0, 0, 190), 23).active(false);
    // Only the text is kept in w. The pill, hidden at first, is the text's parent node, and
    // showing the text means activating that parent.
    w.figures[std::size_t(seat)] = textOf(figure.add("Text").stretch(4).plainText(QString(), 28).node());
    w.figures[std::size_t(seat)]->setBold(true);
    engine::Layout bought = s.add("Bought");
    bought.pos(0, -38).size(130, 30).rect(QColor(120, 20, 20, 220), 15).active(false);
    w.boughtTexts[std::size_t(seat)] = textOf(bought.add("Text").stretch(2).plainText(QString(), 20, kGold).node());
    // A side bet's label lies by the seat where nothing else does: above the side seats, under
    // the name of the top ones.
    const bool top = seat == 2 || seat == 4;
    engine::Layout label = s.add("SideBet");
    // At -140 the label's upper edge is at -117, just below the name panel, which ends at -113. At
    // 90 its lower edge is at 67, clear of the avatar, which ends at 50.
    label.pos(0, top ? -140 : 90).size(170, 46).rect(QColor(20, 40, 90, 220), 12).active(false);
    w.sideBetLabels[std::size_t(seat)] = textOf(label.add("Text").stretch(3).plainText(QString(), 16).node());
    table::addSeatChat(s, kSeatLook, view);
    w.chipOrigins[std::size_t(seat)] = at;
    // Stored only after addSeatFace and addSeatChat have both been given the view, because
    // push_back takes a copy and later changes to the local wouldn't reach it.
    w.seats.push_back(view);
    return tap;
}

void buildGate(engine::Layout& screen, int gate, XocDiaWidgets& w)
{
    const GatePlan& plan = kGates[std::size_t(gate)];
    const double h = plan.size.height();
    engine::Layout g = screen.add(QStringLiteral("Gate%1").arg(gate));
    // Reads w.gateColour, so the colour must be set before the gates are built.
    g.pos(plan.at.x(), plan.at.y()).size(plan.size.width(), h).rect(w.gateColour, 18).opacity(0.8);
    g.inside([&](engine::Layout& in) {
        // Added before the texts so that the chips lie under them; added later they would cover
        // the gate's name and sums.
        w.gateChips[std::size_t(gate)] = in.add("Chips").stretch().node();
        // The name hangs from the upper edge and the own bet stands on the lower one, so one
        // layout fits both heights: for h = 140 they are at 46 and -52, for h = 110 at 31 and -37.
        in.add("Name").pos(0, h / 2 - 24).size(plan.size.width() - 20, 36)
            .plainText(QString::fromUtf8(plan.name), plan.fontSize, kGold);
        w.gateTotals[std::size_t(gate)] = textOf(in.add("Total").pos(0, -4).size(plan.size.width() - 20, 28)
                                                     .plainText(QString(), 22).node());
        w.gateOwn[std::size_t(gate)] = textOf(in.add("Own").pos(0, -h / 2 + 18).size(plan.size.width() - 20, 26)
                                                  .plainText(QString(), 20, QColor(120, 220, 255)).node());
    });
    g.component<engine::Button>();
    w.gates[std::size_t(gate)] = g.node();
    w.gateLooks[std::size_t(gate)] = g.node()->getComponent<engine::Image>();
    // With y growing upwards, the QRectF's "top" is the gate's lower edge. Gate 0, at (-240, -150)
    // and 420 by 140, gives x -450 to -30 and y -220 to -80.
    w.gateAreas[std::size_t(gate)] = QRectF(plan.at - QPointF(plan.size.width() / 2, h / 2), plan.size);
}

engine::Node* smallButton(engine::Layout& parent, const QString& name, const QString& caption, double x, double y,
                          double width, const QColor& colour)
{
    engine::Node* node = entry::style::addButton(parent, name, caption, x, y, colour, width)->node();
    // Set after addButton, which is told only the width, so that the height is 44.
    node->setSize(width, 44);
    // This caption is the button's text widget and hides the QString parameter of the same name;
    // it may be null, hence the test.
    if (auto* caption = node->getComponent<engine::Button>()->caption())
        caption->setFontSize(20);
    return node;
}

// The side-bet panel over the table: the amount on its slider, then a row a seat.
void buildSideBets(engine::Layout& s, XocDiaWidgets& w)
{
    engine::Layout panel = s.add("SideBetPanel");
    panel.pos(0, 40).size(720, 440).rect(QColor(10, 20, 40, 235), 18).active(false);
    panel.inside([&](engine::Layout& p) {
        p.add("Title").pos(0, 185).size(400, 40).plainText(QStringLiteral("Cược biên"), 28, kGold);
        w.sideBetClose = smallButton(p, QStringLiteral("Close"), QStringLiteral("X"), 320, 185, 50, entry::style::kPanel);
        w.sideBetAmount = textOf(p.add("Amount").pos(0, 140).size(300, 36).plainText(QString(), 26, kGold).node());
        engine::Layout slider = p.add("Slider");
        slider.pos(0, 95).size(300, 30);
        w.sideBetSlider = slider.component<engine::Slider>();
        w.sideBetDown = smallButton(p, QStringLiteral("Down"), QStringLiteral("-"), -210, 95, 70, entry::style::kPanel);
        w.sideBetUp = smallButton(p, QStringLiteral("Up"), QStringLiteral("+"), 210, 95, 70, entry::style::kPanel);
        // Five rows 56 apart, with their middles at 35, -21, -77, -133 and -189. The last one, 48
        // high, ends at -213, just inside the panel's lower edge at -220, so a sixth wouldn't fit.
        double y = 35;
        for (int seat : {1, 2, 4, 5, 6}) {
            // Rows are stored by seat, not by position in the list; entries 0 and 3 aren't visited
            // and keep their null pointers.
            XocDiaWidgets::SideBetRow& row = w.sideBetRows[std::size_t(seat)];
            engine::Layout r = p.add(QStringLiteral("Row%1").arg(seat));
            r.pos(0, y).size(660, 48).active(false);
            row.name = textOf(r.add("Name").pos(-170, 0).size(300, 40).plainText(QString(), 22).node());
            // Index 0 is the even side and 1 the odd one; the click bindings build the side-bet
            // choice from this index.
            row.sides[0] = smallButton(r, QStringLiteral("Even"), QStringLiteral("CHẴN"), 120, 0, 130, kRed.darker(150));
            row.sides[1] = smallButton(r, QStringLiteral("Odd"), QStringLiteral("LẺ"), 260, 0, 130, kRed.darker(150));
            row.row = r.node();
            y -= 56;
        }
    });
    w.sideBetPanel = panel.node();
    engine::Layout offer = s.add("SideBetOffer");
    offer.pos(0, 60).size(620, 220).rect(QColor(10, 20, 40, 235), 18).active(false);
    offer.inside([&](engine::Layout& p) {
        w.offerText = textOf(p.add("Text").pos(0, 40).size(580, 90).plainText(QString(), 24).node());
        w.offerText->setWrap(true);
        w.offerAccept = smallButton(p, QStringLiteral("Accept"), QStringLiteral("Đồng ý"), -120, -60, 180, entry::style::kOkButton);
        w.offerDecline = smallButton(p, QStringLiteral("Decline"), QStringLiteral("Từ chối"), 120, -60, 180, entry::style::kPanel);
    });
    w.offerPopup = offer.node();
}

// Needs the chip pictures' names in w, so registerPainters has to come first.
void buildBottom(engine::Layout& s, XocDiaWidgets& w)
{
    // The strip is as wide as rules::kStripPlaces squares of its height: 20 × 34 = 680. The counts
    // on either side begin 5 beyond its ends.
    w.history = s.add("History").pos(0, -410).size(680, 34).node();
    w.evenCount = textOf(s.add("EvenCount").pos(-400, -410).size(110, 34).plainText(QStringLiteral("Chẵn 0"), 22, kWhite).node());
    w.oddCount = textOf(s.add("OddCount").pos(400, -410).size(110, 34).plainText(QStringLiteral("Lẻ 0"), 22, kRed.lighter(140)).node());
    w.myBalance = textOf(s.add("MyBalance").pos(-690, -445).size(300, 36).plainText(QString(), 26, kGold).node());
    for (int k = 0; k < 4; ++k) {
        engine::Layout toggle = s.add(QStringLiteral("ChipValue%1").arg(k));
        // The toggles stand 80 apart at x 520, 600, 680 and 760, 16 clear of each other, and start
        // hidden.
        toggle.pos(520 + 80 * k, -405).size(64, 64).image(w.chipPictures[std::size_t(k)]).active(false);
        toggle.component<engine::Button>();
        w.chipLabels[std::size_t(k)] = textOf(toggle.add("Value").pos(0, 0).size(64, 26).plainText(QString(), 16).node());
        w.chipToggles[std::size_t(k)] = toggle.node();
    }
}
} // namespace

// The steps depend on each other: pictures, colours, widgets, controller, bindings. The returned
// controller is a component of the screen node, so the caller gets a pointer to something the node
// tree holds.
XocDiaControler* buildXocDiaScene(engine::Node& root)
{
    entry::AvatarArt::registerPainters();
    const table::TableArt art = table::TableArt::registerFor(QStringLiteral("xocdia"));
    XocDiaWidgets w;
    registerPainters(w);
    w.gateColour = QColor(255, 255, 255, 40);
    w.gateLitColour = QColor(240, 200, 80, 150);
    w.emptySeat = art.addPlayer;
    // Kept outside w because the buttons are needed only until bindSeatTaps below.
    std::array<engine::Button*, XocDiaWidgets::kSeats> seatTaps{};
    table::TableBar bar;
    table::HelpPanel help;
    engine::Layout screen(&root, QStringLiteral("XocDia"));
    screen.stretch().rect(kFelt);
    w.screen = screen.node();
    screen.inside([&](engine::Layout& s) {
        // front() needs a non-empty list, so the art must come with at least one background.
        s.add("Table").pos(0, -20).size(1280, 780).image(art.backgrounds.front());
        w.title = table::addTableTitle(s, QStringLiteral("XÓC ĐĨA"));
        for (int gate = 0; gate < rules::kGates; ++gate)
            buildGate(s, gate, w);
        engine::Layout bowl = s.add("Bowl");
        bowl.pos(kBowlAt.x(), kBowlAt.y()).size(kBowlSide, kBowlSide).image(QString::fromLatin1(kBowlPicture));
        // The coins are added before the lid so that the lid covers them. Both are children of the
        // bowl and move with it when it is shaken.
        w.coins = bowl.add("Coins").stretch().node();
        w.lid = bowl.add("Lid").stretch().image(QString::fromLatin1(kLidPicture)).node();
        w.bowl = bowl.node();
        // The order here is the order of betActions below, which pairs action and button by index.
        w.betButtons = table::addActionButtons(s, std::array<table::ActionButton, 3>{{
            {QStringLiteral("Rebet"), QStringLiteral("Đặt lại"), QPointF(565, -70), entry::style::kPanel, 160},
            {QStringLiteral("Double"), QStringLiteral("Gấp đôi"), QPointF(565, -150), entry::style::kPanel, 160},
            {QStringLiteral("Unbet"), QStringLiteral("Hủy cược"), QPointF(565, -230), entry::style::kPanel, 160},
        }});
        // These lie on the same spots as "Rebet" and "Double", and the buy button shares the first
        // one too, so the three groups can't be shown together without covering each other.
        w.sellButtons = table::addActionButtons(s, std::array<table::ActionButton, 2>{{
            {QStringLiteral("SellEven"), QStringLiteral("Bán chẵn"), QPointF(565, -70), entry::style::kOkButton, 160},
            {QStringLiteral("SellOdd"), QStringLiteral("Bán lẻ"), QPointF(565, -150), entry::style::kOkButton, 160},
        }});
        w.buyButton = table::addActionButton(s, {QStringLiteral("Buy"), QStringLiteral("Mua cửa"), QPointF(565, -70),
                                                 entry::style::kOkButton, 160});
        w.sideBetButton = table::addActionButton(s, {QStringLiteral("SideBets"), QStringLiteral("Cược biên"), QPointF(565, 10),
                                                     entry::style::kPanel, 160});
        engine::Layout status = s.add("Status");
        // Covers y -72 to -32, between the upper edge of the large gates and the bowl. Only the
        // text and its panel are kept; the panel starts hidden.
        status.pos(0, -52).size(520, 40).rect(kPanel, 16).active(false);
        w.status = textOf(status.add("Text").stretch(4).plainText(QString(), 24, kGold).node());
        w.statusPanel = status.node();
        w.countdown = textOf(s.add("Countdown").pos(240, 105).size(140, 100).plainText(QString(), 64, kGold).active(false).node());
        w.countdown->setBold(true);
        buildBottom(s, w);
        for (int seat = 0; seat < XocDiaWidgets::kSeats; ++seat)
            seatTaps[std::size_t(seat)] = buildSeat(s, seat, w);
        // Built after the gates, bowl and seats so that its panels lie over them; the bar and the
        // help panel follow for the same reason.
        buildSideBets(s, w);
        bar = table::addTableBar(s, art.leaveIcon);
        w.leaveNotice = bar.leaveNotice;
        w.leaveNoticeText = bar.leaveNoticeText;
        w.leaveIcon = bar.leaveIcon;
        help = table::addHelpPanel(s, QString::fromUtf8(kHelpText));
        w.help = help.panel;
    });
    // From here on the controller has its widgets, so anything put into w after this line may not
    // reach it.
    auto* controller = screen.component<XocDiaControler>(w);
    // The click handlers outlive this function, so they get a weak reference to the controller
    // instead of a bare pointer.
    engine::Weak<XocDiaControler> weak(controller);
    table::bindSeatTaps(seatTaps, weak);
    // The gate number is captured by value, since the loop variable is gone when a click arrives.
    for (int gate = 0; gate < rules::kGates; ++gate)
        table::bindClick(w.gates[std::size_t(gate)], weak, [gate](XocDiaControler& c) { c.doBet(gate); });
    for (int k = 0; k < 4; ++k)
        table::bindClick(w.chipToggles[std::size_t(k)], weak, [k](XocDiaControler& c) { c.changeBet(k); });
    // Matched by index to w.betButtons. Capturing the bare pointer is enough, as string literals
    // live as long as the program.
    const std::array<const char*, 3> betActions{"rebet", "betx2", "unbet"};
    for (std::size_t i = 0; i < betActions.size(); ++i)
        table::bindClick(w.betButtons[i], weak, [a = betActions[i]](XocDiaControler& c) { c.doAction(QString::fromLatin1(a)); });
    // Sell button 0 is "CHẴN" and 1 is "LẺ", the same numbers as those two gates.
    for (int gate = 0; gate < 2; ++gate)
        table::bindClick(w.sellButtons[std::size_t(gate)], weak, [gate](XocDiaControler& c) { c.doSellGate(gate); });
    table::bindClick(w.buyButton, weak, [](XocDiaControler& c) { c.doAction(QStringLiteral("buyGate")); });
    table::bindClick(w.sideBetButton, weak, [](XocDiaControler& c) { c.showSideBets(true); });
    table::bindClick(w.sideBetClose, weak, [](XocDiaControler& c) { c.showSideBets(false); });
    table::bindClick(w.sideBetUp, weak, [](XocDiaControler& c) { c.stepSideBet(true); });
    table::bindClick(w.sideBetDown, weak, [](XocDiaControler& c) { c.stepSideBet(false); });
    // One number carries both parts of a choice: the side in the tens and the seat in the units.
    // Even against seat 4 is 4, odd against seat 4 is 14. This works because seats stay below 10.
    for (int seat = 1; seat < XocDiaWidgets::kSeats; ++seat)
        for (int side = 0; side < 2; ++side)
            table::bindClick(w.sideBetRows[std::size_t(seat)].sides[std::size_t(side)], weak,
                             [choice = side * 10 + seat](XocDiaControler& c) { c.sendSideBet(choice); });
    table::bindClick(w.offerAccept, weak, [](XocDiaControler& c) { c.acceptSideBet(true); });
    table::bindClick(w.offerDecline, weak, [](XocDiaControler& c) { c.acceptSideBet(false); });
    table::bindTableBar(bar, help.close, weak, &XocDiaControler::openSetting, &XocDiaControler::showHelpPanel);
    return controller;
}

} // namespace games::xocdia
