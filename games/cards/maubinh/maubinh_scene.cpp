#include "games/cards/maubinh/maubinh_scene.h"

#include "core/ui/press_swallower.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/sprites.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/avatar_art.h"
#include "entry/shell_style.h"
#include "games/cards/common/card.h"
#include "games/cards/common/card_art.h"
#include "games/cards/maubinh/maubinh_controller.h"
#include "games/table/vua_bai_dep.h"

#include <QPainter>
#include <QPainterPath>

namespace games::cards::maubinh {

namespace {
const QColor kFelt{20, 52, 70};
const QColor kGold{240, 200, 80};
const QColor kPanel{0, 0, 0, 150};
const QColor kCover{0, 0, 0, 130};
constexpr double kReferenceWidth = 1706;
constexpr double kReferenceHeight = 960;

// Seat centres on the reference screen, and where each seat's three bands sit from it.
const std::array<QPointF, MaubinhWidgets::kSeats> kSeatAt{QPointF(-700, -330), QPointF(720, 60), QPointF(-260, 370),
                                                          QPointF(-720, 60)};
const std::array<QPointF, MaubinhWidgets::kSeats> kBandsAt{QPointF(0, 0), QPointF(-220, 0), QPointF(260, -60),
                                                           QPointF(220, 0)};
// Within a seat's bands (the own board's units for seat 0): band 0 lowest, band 2 on top.
constexpr std::array<double, 2> kRowGap{85, 58};
constexpr std::array<double, 2> kCardStep{40, 22};
// The hand label, the points and the result of a seat, from its centre.
const std::array<QPointF, MaubinhWidgets::kSeats> kLabelAt{QPointF(1020, 140), QPointF(-220, -130), QPointF(520, 0),
                                                           QPointF(220, -130)};
const std::array<QPointF, MaubinhWidgets::kSeats> kPointsAt{QPointF(1020, 80), QPointF(-220, 130), QPointF(520, -60),
                                                            QPointF(220, 130)};
const std::array<QPointF, MaubinhWidgets::kSeats> kResultAt{QPointF(0, 150), QPointF(0, -150), QPointF(0, -150),
                                                            QPointF(0, -150)};
const QPointF kBoardAt(0, -170);

const char kBackgroundPrefix[] = "maubinh_table_bg_";
const char kAddPlayerPicture[] = "maubinh_add_player";
const char kLeavePicture[] = "maubinh_leave_icon";
const std::array<QColor, 3> kTableFelts{QColor(30, 90, 110), QColor(40, 100, 60), QColor(110, 50, 50)};

engine::Text* textOf(engine::Node* node)
{
    return node->getComponent<engine::Text>();
}

void paintTable(QPainter& painter, const QRectF& rect, int index)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath rim;
    rim.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    painter.fillPath(rim, QColor(80, 56, 34));
    const double w = rect.height() * 0.05;
    const QRectF inner = rect.adjusted(w, w, -w, -w);
    QPainterPath felt;
    felt.addRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    QRadialGradient light(inner.center(), inner.width() / 2);
    const QColor c = kTableFelts[std::size_t(index) % kTableFelts.size()];
    light.setColorAt(0, c.lighter(125));
    light.setColorAt(1, c.darker(120));
    painter.fillPath(felt, light);
    painter.restore();
}

void paintAddPlayer(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double side = std::min(rect.width(), rect.height());
    const QPointF c = rect.center();
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.setPen(QPen(kGold, side * 0.04, Qt::DashLine));
    painter.drawEllipse(c, side * 0.46, side * 0.46);
    painter.setPen(QPen(kGold, side * 0.09, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(c - QPointF(side * 0.2, 0), c + QPointF(side * 0.2, 0));
    painter.drawLine(c - QPointF(0, side * 0.2), c + QPointF(0, side * 0.2));
    painter.restore();
}

void paintLeave(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double u = std::min(rect.width(), rect.height()) / 10;
    const QPointF o = rect.center() - QPointF(5 * u, 5 * u);
    painter.setPen(QPen(Qt::white, u * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF{o + QPointF(5, 1) * u, o + QPointF(9, 1) * u, o + QPointF(9, 9) * u, o + QPointF(5, 9) * u});
    painter.drawLine(o + QPointF(1, 5) * u, o + QPointF(7, 5) * u);
    painter.drawPolyline(QPolygonF{o + QPointF(3.5, 2.5) * u, o + QPointF(1, 5) * u, o + QPointF(3.5, 7.5) * u});
    painter.restore();
}

void registerTablePainters()
{
    const auto exact = [](const QString& name, std::function<void(QPainter&, const QRectF&)> paint) {
        engine::Sprites::registerPainter(name, [name, paint](QPainter& p, const QRectF& r, const QString& asked) {
            if (asked == name)
                paint(p, r);
            else
                engine::Sprites::drawPlaceholder(p, r, asked);
        });
    };
    exact(QString::fromLatin1(kAddPlayerPicture), &paintAddPlayer);
    exact(QString::fromLatin1(kLeavePicture), &paintLeave);
    for (std::size_t i = 0; i < kTableFelts.size(); ++i)
        exact(QString::fromLatin1(kBackgroundPrefix) + QString::number(i),
              [i](QPainter& p, const QRectF& r) { paintTable(p, r, int(i)); });
}

// What the help pages say until the real guide ships: how to arrange, then how it is counted.
const char kHelpArrange[] =
    "Mỗi người được chia 13 lá và xếp thành 3 chi: chi 1 và chi 2 năm lá, chi 3 ba lá.\n"
    "Kéo một lá lên lá khác để đổi chỗ hai lá. Chi 1 phải mạnh hơn hoặc bằng chi 2, chi 2 mạnh hơn "
    "hoặc bằng chi 3, nếu không là binh lủng.\n"
    "Từ mạnh đến yếu: thùng phá sảnh, tứ quý, cù lũ, thùng, sảnh, sám cô, thú, đôi, mậu thầu.";
const char kHelpCount[] =
    "Hết giờ hoặc khi mọi người xếp xong, bài được so từng chi với từng người: thắng một chi được "
    "1 chi, thua mất 1 chi. Thắng cả 3 chi là sập 3 chi, được gấp đôi.\n"
    "Binh lủng thua cả 3 chi. Sảnh rồng, lục phé bôn, 5 đôi 1 sám, 3 cái thùng, 3 cái sảnh thắng trắng.";

void buildHelp(engine::Layout& screen, MaubinhWidgets& w)
{
    engine::Layout help = entry::style::addTitledPanel(screen, QStringLiteral("HelpPanel"), 1100, 640,
                                                       QStringLiteral("HƯỚNG DẪN"));
    help.component<ui::BtnHoldEvent>();
    help.inside([&](engine::Layout& p) {
        const std::array<const char*, 2> texts{kHelpArrange, kHelpCount};
        const std::array<QString, 2> tabs{QStringLiteral("Cách xếp"), QStringLiteral("Cách tính")};
        for (std::size_t page = 0; page < 2; ++page) {
            engine::Text* body = entry::style::addBodyText(p, -40, 980, 400, Qt::AlignLeft | Qt::AlignVCenter, 28);
            body->setText(QString::fromUtf8(texts[page]));
            body->node()->setActive(page == 0);
            w.helpPages[page] = body->node();
            w.helpTabs[page] = entry::style::addButton(p, QStringLiteral("HelpTab%1").arg(page), tabs[page],
                                                       page == 0 ? -140 : 140, 200, entry::style::kPanel, 240)->node();
        }
        entry::style::addButton(p, QStringLiteral("HelpClose"), QStringLiteral("Đóng"), 0, -260,
                                entry::style::kCancelButton, 180);
    });
    w.help = help.node();
}

// A text in a small panel, hidden.
engine::Text* labelIn(engine::Layout& parent, const QString& name, QPointF at, double width, int fontSize,
                      engine::Node*& panelOut, const QColor& colour = Qt::white)
{
    engine::Layout panel = parent.add(name);
    panel.pos(at.x(), at.y()).size(width, 44).rect(kPanel, 12).active(false);
    panelOut = panel.node();
    return textOf(panel.add("Text").stretch().plainText(QString(), fontSize, colour).node());
}

void buildBands(engine::Layout& parent, int seat, MaubinhWidgets& w)
{
    const std::size_t kind = seat == 0 ? 0 : 1;
    for (int b = 0; b < MaubinhWidgets::kBands; ++b) {
        engine::Layout row = parent.add(QStringLiteral("Band%1").arg(b));
        row.pos(0, kRowGap[kind] * (b - 1)).size(10, 10);
        w.bands[std::size_t(seat)][std::size_t(b)] = row.node();
    }
}

engine::Button* buildSeat(engine::Layout& screen, int seat, MaubinhWidgets& w)
{
    table::SeatView view;
    view.balanceLead = QStringLiteral(" ");
    const QPointF at = kSeatAt[std::size_t(seat)];
    engine::Layout s = screen.add(QStringLiteral("Seat%1").arg(seat));
    s.pos(at.x(), at.y()).size(160, 160);
    if (seat != 0) {
        engine::Layout bands = s.add("Bands");
        const QPointF b = kBandsAt[std::size_t(seat)];
        bands.pos(b.x(), b.y()).size(10, 10);
        buildBands(bands, seat, w);
    }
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
    view.grade = textOf(s.add("Result").pos(resultAt.x(), resultAt.y()).size(260, 90)
                            .plainText(QString(), 32, kGold).active(false).node());
    view.grade->setBold(true);
    const std::size_t i = std::size_t(seat);
    w.handLabels[i] = labelIn(s, QStringLiteral("HandLabel"), kLabelAt[i], 240, 26, w.handLabelPanels[i], kGold);
    w.points[i] = labelIn(s, QStringLiteral("Points"), kPointsAt[i], 200, 28, w.pointsPanels[i]);
    w.points[i]->node()->setActive(false);
    // Above the side seats, beside the top one (the screen's edge is close above it).
    const QPointF statusAt = seat == 2 ? QPointF(0, -150) : QPointF(0, 112);
    if (seat != 0)
        w.statuses[i] = textOf(s.add("Status").pos(statusAt.x(), statusAt.y()).size(240, 40)
                                   .plainText(QString(), 26, kGold).active(false).node());
    w.coinPoints[i] = at + QPointF(kReferenceWidth / 2, kReferenceHeight / 2);
    w.seats.push_back(view);
    return tap;
}

void buildOwnBoard(engine::Layout& screen, MaubinhWidgets& w)
{
    engine::Layout board = screen.add("OwnBoard");
    board.pos(kBoardAt.x(), kBoardAt.y()).size(10, 10);
    w.ownBoard = board.node();
    buildBands(board, 0, w);
    for (int b = 0; b < MaubinhWidgets::kBands; ++b) {
        const double y = kRowGap[0] * (b - 1);
        const int cards = b < 2 ? 5 : 3;
        const double width = kCardStep[0] * (cards - 1) + kCardSize.width() * kOwnCardScale + 10;
        w.bandCovers[std::size_t(b)] = board.add(QStringLiteral("Cover%1").arg(b)).pos(0, y)
                                           .size(width, kCardSize.height() * kOwnCardScale + 6).rect(kCover, 6)
                                           .active(false).node();
        engine::Layout box = board.add(QStringLiteral("NameBox%1").arg(b));
        box.pos(170, y).size(130, 30).rect(kPanel, 8).active(false);
        w.bandNameBoxes[std::size_t(b)] = box.node();
        w.bandNames[std::size_t(b)] = textOf(box.add("Name").stretch().plainText(QString(), 17, kGold).node());
    }
    w.doneImage = board.add("Done").pos(-200, 0).size(200, 56).rect(QColor(30, 120, 60, 210), 14).active(false).node();
    engine::Layout(w.doneImage, QStringLiteral("Text")).stretch().plainText(QStringLiteral("XẾP XONG"), 26, Qt::white);
    engine::Layout blocker = board.add("Blocker");
    blocker.size(420, 260).rect(QColor(0, 0, 0, 0)).active(false);
    blocker.component<ui::BtnHoldEvent>();
    w.blocker = blocker.node();
    w.dragLayer = board.add("DragLayer").size(10, 10).node();
}

void buildBaiDep(engine::Layout& screen, MaubinhWidgets& w)
{
    engine::Layout rules = entry::style::addTitledPanel(screen, QStringLiteral("BaiDepRules"), 900, 560,
                                                        QStringLiteral("THỂ LỆ BÀI ĐẸP"));
    rules.component<ui::BtnHoldEvent>();
    engine::Text* rulesText = nullptr;
    rules.inside([&](engine::Layout& p) {
        rulesText = entry::style::addBodyText(p, -10, 800, 380, Qt::AlignLeft | Qt::AlignTop, 26);
        entry::style::addButton(p, QStringLiteral("RulesClose"), QStringLiteral("Đóng"), 0, -220,
                                entry::style::kCancelButton, 180);
    });
    rules.active(false);
    w.baiDepRules = rules.node();
    engine::Layout panel = screen.add("BaiDep");
    panel.pos(790, -330).size(110, 110).rect(QColor(150, 40, 40, 230), 55);
    panel.add("Caption").size(100, 40).plainText(QStringLiteral("Bài đẹp"), 22, kGold);
    entry::style::addButton(panel, QStringLiteral("Rule"), QStringLiteral("Thể lệ"), 0, 95, entry::style::kPanel, 120);
    entry::style::addButton(panel, QStringLiteral("Send"), QStringLiteral("Gửi"), 0, -95, entry::style::kOkButton, 120);
    panel.component<table::VuaBaiDepController>(w.baiDepRules, rulesText);
    w.baiDep = panel.node();
}
} // namespace

QPointF bandSlot(int seat, int band, int k)
{
    const std::size_t kind = seat == 0 ? 0 : 1;
    const int cards = band < 2 ? 5 : 3;
    return {kCardStep[kind] * (k - (cards - 1) / 2.0), 0};
}

MauBinhController* buildMaubinhScene(engine::Node& root)
{
    registerCardPainters();
    registerTablePainters();
    entry::AvatarArt::registerPainters();
    MaubinhWidgets w;
    for (std::size_t i = 0; i < kTableFelts.size(); ++i)
        w.backgrounds << QString::fromLatin1(kBackgroundPrefix) + QString::number(i);
    w.addPlayerIcon = QString::fromLatin1(kAddPlayerPicture);
    w.fonts = {table::TextLook{34, true, kGold}, table::TextLook{30, false, QColor(200, 210, 230)},
               table::TextLook{30, true, Qt::white}};
    w.dealPoint = QPointF(0, 60);
    std::array<engine::Button*, MaubinhWidgets::kSeats> seatTaps{};
    engine::Layout screen(&root, QStringLiteral("MauBinh"));
    screen.stretch().rect(kFelt);
    w.screen = screen.node();
    screen.inside([&](engine::Layout& s) {
        w.background = s.add("Table").pos(0, 20).size(1300, 640).image(w.backgrounds.front()).node()->getComponent<engine::Image>();
        w.title = textOf(s.add("Title").pos(-380, 440).size(560, 50).plainText(QStringLiteral("MẬU BINH"), 28, kGold).node());
        for (int seat = 0; seat < MaubinhWidgets::kSeats; ++seat)
            seatTaps[std::size_t(seat)] = buildSeat(s, seat, w);
        buildOwnBoard(s, w);
        const std::array<const char*, MaubinhWidgets::kButtons> names{"Arrange0", "Arrange1", "Arrange2", "Arrange3"};
        const std::array<QString, MaubinhWidgets::kButtons> captions{QStringLiteral("Xếp xong"), QStringLiteral("Xếp lại"),
                                                                     QStringLiteral("Thu bài"), QStringLiteral("Gửi bài")};
        const std::array<QPointF, MaubinhWidgets::kButtons> at{QPointF(560, -290), QPointF(560, -290), QPointF(560, -380),
                                                               QPointF(560, -380)};
        for (std::size_t i = 0; i < w.buttons.size(); ++i) {
            engine::Button* b = entry::style::addButton(s, QString::fromLatin1(names[i]), captions[i], at[i].x(), at[i].y(),
                                                        i % 2 == 0 ? entry::style::kOkButton : entry::style::kPanel, 200);
            b->node()->setActive(false);
            w.buttons[i] = b->node();
        }
        w.summary = textOf(s.add("Summary").pos(0, 80).size(600, 70).plainText(QString(), 44, kGold).active(false).node());
        w.summary->setBold(true);
        w.countdown = textOf(s.add("Countdown").pos(0, 170).size(700, 110).plainText(QString(), 64, kGold).active(false).node());
        w.countdown->setBold(true);
        engine::Layout banner = s.add("Banner");
        banner.pos(0, 240).size(700, 90).rect(QColor(120, 20, 20, 220), 20).active(false);
        w.bannerPanel = banner.node();
        w.banner = textOf(banner.add("Text").stretch().plainText(QString(), 46, kGold).node());
        engine::Layout notice = s.add("LeaveNotice");
        notice.pos(0, 300).size(720, 70).rect(kPanel, 16).active(false);
        w.leaveNotice = notice.node();
        w.leaveNoticeText = textOf(notice.add("Text").stretch().plainText(QString(), 28).node());
        w.leaveButton = entry::style::addButton(s, QStringLiteral("LeaveButton"), QStringLiteral("Rời bàn"), -740, 430,
                                                entry::style::kCancelButton, 210)->node();
        w.leaveIcon = engine::Layout(w.leaveButton, QStringLiteral("Icon"))
                          .pos(-78, 0).size(38, 38).image(QString::fromLatin1(kLeavePicture)).node();
        w.leaveIcon->getComponent<engine::Image>()->setRaycastTarget(false);
        entry::style::addButton(s, QStringLiteral("ChatButton"), QStringLiteral("Chat"), 760, 430, entry::style::kPanel, 150);
        entry::style::addButton(s, QStringLiteral("SettingsButton"), QStringLiteral("Cài đặt"), 590, 430,
                                entry::style::kPanel, 150);
        entry::style::addButton(s, QStringLiteral("HelpButton"), QStringLiteral("Hướng dẫn"), 410, 430, entry::style::kPanel,
                                170);
        buildHelp(s, w);
        buildBaiDep(s, w);
    });
    auto* controller = screen.component<MauBinhController>(w);
    engine::Weak<MauBinhController> weak(controller);
    const auto bind = [&](engine::Node* node, std::function<void(MauBinhController&)> call) {
        if (auto* button = node ? node->getComponent<engine::Button>() : nullptr)
            button->addOnClick([weak, call] {
                if (MauBinhController* c = weak.get())
                    call(*c);
            });
    };
    for (int seat = 0; seat < MaubinhWidgets::kSeats; ++seat)
        bind(seatTaps[std::size_t(seat)]->node(), [seat](MauBinhController& c) { c.showPlayerInfo(seat); });
    bind(w.leaveButton, [](MauBinhController& c) { c.showNoti(); });
    bind(w.screen->findChild(u"ChatButton"), [](MauBinhController& c) { c.showChatBox(); });
    bind(w.screen->findChild(u"SettingsButton"), [](MauBinhController& c) { c.openSettingPanel(); });
    bind(w.screen->findChild(u"HelpButton"), [](MauBinhController& c) { c.showHelp(true); });
    bind(w.help->findChild(u"HelpClose"), [](MauBinhController& c) { c.showHelp(false); });
    bind(w.helpTabs[0], [](MauBinhController& c) { c.changeHelpTog(0); });
    bind(w.helpTabs[1], [](MauBinhController& c) { c.changeHelpTog(1); });
    bind(w.buttons[0], [](MauBinhController& c) { c.arrangeButton(0); });
    bind(w.buttons[1], [](MauBinhController& c) { c.arrangeButton(1); });
    bind(w.buttons[2], [](MauBinhController& c) { c.arrangeButton(2); });
    bind(w.buttons[3], [](MauBinhController& c) { c.arrangeButton(3); });
    auto* panel = w.baiDep->getComponent<table::VuaBaiDepController>();
    engine::Weak<table::VuaBaiDepController> weakPanel(panel);
    const auto bindPanel = [&](engine::Node* node, std::function<void(table::VuaBaiDepController&)> call) {
        if (auto* button = node ? node->getComponent<engine::Button>() : nullptr)
            button->addOnClick([weakPanel, call] {
                if (table::VuaBaiDepController* p = weakPanel.get())
                    call(*p);
            });
    };
    bindPanel(w.baiDep->findChild(u"Rule"), [](table::VuaBaiDepController& p) { p.showRule(); });
    bindPanel(w.baiDep->findChild(u"Send"),
              [](table::VuaBaiDepController& p) { p.showBaiDep(QString::fromLatin1(MauBinhController::kBaiDepCommand)); });
    bindPanel(w.baiDepRules->findChild(u"RulesClose"), [](table::VuaBaiDepController& p) { p.closeRule(); });
    return controller;
}

} // namespace games::cards::maubinh
