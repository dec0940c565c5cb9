/*
 * Builds one screen that exercises the shared UI behaviours with made-up data in place of a
 * server. Small builders each add a panel under the screen's layout, attach the behaviour
 * components and wire their events to a status text. The reel columns share one state object, kept
 * alive by the handlers that capture it. Handlers reach nodes through weak pointers, since a node
 * may be gone by the time an event or a delayed call runs.
 */
#include "app/behaviours_demo.h"

#include "core/ui/draggable_window.h"
#include "core/ui/link_label.h"
#include "core/ui/link_opener.h"
#include "core/ui/loop_text.h"
#include "core/ui/multi_finger_drag.h"
#include "core/ui/typewriter.h"
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/markup.h"
#include "engine/widgets/text.h"
#include "platform/services.h"
#include "slots/common/bxb_char_container.h"
#include "slots/common/item_move_container.h"

#include <array>
#include <memory>

namespace app {

namespace {

using engine::Layout;

const QColor kBackground(22, 28, 40);
const QColor kPanel(36, 46, 66);
const QColor kLabel(200, 210, 230);

struct Symbol {
    const char* face;
    QColor color;
};
// As many symbols as a column has items, so a column starts out showing each symbol once.
const std::array<Symbol, 5> kSymbols{{{"7", QColor(200, 50, 60)},
                                      {"BAR", QColor(60, 120, 200)},
                                      {"★", QColor(220, 170, 40)},
                                      {"♣", QColor(50, 160, 90)},
                                      {"♦", QColor(150, 70, 190)}}};

// What the three columns share: how many are still turning, and the status line.
struct ReelState {
    // Weak, because the columns' own handlers hold this state: owning pointers here would make a
    // cycle that frees neither side.
    std::vector<engine::Weak<slotgames::ItemMoveContainer>> columns;
    engine::Weak<engine::Text> status;
    int turning = 0;

    void say(const QString& text) const
    {
        // Does nothing while status is unset, which is the case until buildReels has made the
        // columns, or once the text is gone.
        if (engine::Text* t = status.get())
            t->setText(text);
    }
};

void showSymbol(engine::Node& item, const Symbol& s)
{
    // The letters sit on a child of the item, the colour on the item itself; a missing part is
    // skipped.
    if (auto* face = item.getComponentInChildren<engine::Text>(true))
        face->setText(QStringLiteral("<b>%1</b>").arg(s.face));
    if (auto* picture = item.getComponent<engine::Image>())
        picture->setColor(s.color);
}

// The "result": new symbols on the column's items while it still turns.
void showResult(slotgames::ItemMoveContainer& reel)
{
    for (engine::Node* item : reel.items())
        showSymbol(*item, kSymbols[size_t(platform::services().random().integer(0, int(kSymbols.size())))]);
}

// Builds column n: a clipped mask, a stretched column inside it and five items that the reel
// moves. The handlers are subscribed with the reel itself as owner, and the returned pointer is
// for the caller to keep weakly.
slotgames::ItemMoveContainer* buildColumn(Layout& area, int n, double x, const std::shared_ptr<ReelState>& state)
{
    Layout mask = area.add(QStringLiteral("Mask%1").arg(n));
    mask.pos(x, 60).size(130, 330).rect(QColor(12, 14, 22), 8).clip();
    Layout column = mask.add("Column");
    column.stretch();
    for (int i = 0; i < 5; ++i) {
        // Shifts the starting symbols by two a column, so neighbours differ: column 1 starts at
        // index 2 and runs 2, 3, 4, 0, 1.
        const Symbol& s = kSymbols[size_t((i + n * 2) % 5)];
        Layout item = column.add(QStringLiteral("Item%1").arg(i));
        // The top is the item's point, so an item is recycled only once it is wholly out.
        item.pivot(0.5, 1).pos(0, -110 + 110 * i + 50).size(116, 100).rect(s.color, 10);
        // The face gets its size here with no text; showSymbol then fills it, as it needs the Text
        // to be there.
        item.add("Face").stretch().text(QString(), 44);
        showSymbol(*item.node(), s);
        item.component<slotgames::BXBCharContainer>();
    }
    auto* reel = column.component<slotgames::ItemMoveContainer>();
    reel->setMaskPanel(mask);
    // Each column is faster than the one to its left: 1300, 1550, then 1800.
    reel->setNormalSpeed(QPointF(0, 1300 + 250 * n));
    reel->setFastSpeed(QPointF(0, 2600));
    reel->setLoopTimesGoal(3);
    // The request handler and its delayed call take this weak pointer, not reel, because half a
    // second later the column may have been destroyed with its scene.
    const engine::Weak<slotgames::ItemMoveContainer> self(reel);
    reel->StartRollEvent().subscribe(reel, [state] {
        ++state->turning;
        state->say("Đang quay...");
    });
    // The "server" answers half a second after the column asks.
    reel->SendRequestEvent().subscribe(reel, [self, state] {
        state->say("Đang chờ kết quả...");
        if (auto* r = self.get())
            r->engine()->delay(r, 0.5, [self] {
                if (!self)
                    return;
                // The new symbols go on before the column is allowed to stop, so that it comes to
                // rest on the result.
                showResult(*self);
                self->setWillStopNextLoop(true);
            });
    });
    reel->EndRollEvent().subscribe(reel, [state] {
        // The status changes only when the last column ends: with three turning the count goes 3,
        // 2, 1, 0. An end without a counted start would go below zero, so the count is set back to
        // 0 for the next spin.
        if (--state->turning <= 0) {
            state->turning = 0;
            state->say("Đã dừng");
        }
    });
    return reel;
}

// Returns the button so that the caller can attach its click handler.
engine::Button* addButton(Layout& area, const QString& name, const QString& caption, double x, double y, const QColor& c)
{
    Layout b = area.add(name);
    b.pos(x, y).size(170, 64).rect(c, 12);
    b.add("Caption").stretch().text(QStringLiteral("<b>%1</b>").arg(caption), 28);
    return b.component<engine::Button>();
}

void buildReels(Layout& screen)
{
    Layout area = screen.add("Reels");
    area.pos(-520, -20).size(560, 620).rect(kPanel, 16);
    area.add("Title").pos(0, 270).size(520, 50).text("<b>Cột quay</b>", 30, kLabel);
    // Shared rather than local: the column and button handlers use it long after this function has
    // returned.
    auto state = std::make_shared<ReelState>();
    // Centres at -150, 0 and 150 leave a gap of 20 between masks 130 wide.
    for (int n = 0; n < 3; ++n)
        state->columns.emplace_back(buildColumn(area, n, -150 + 150 * n, state));
    Layout status = area.add("Status");
    status.pos(0, -260).size(520, 40).text("Bấm Quay để quay", 24, kLabel);
    state->status = status.node()->getComponent<engine::Text>();
    addButton(area, "Spin", "Quay", -95, -180, QColor(40, 150, 80))->addOnClick([state] {
        // Asks every column that still exists; the count in the state follows from their start
        // events, not from this click.
        for (auto& c : state->columns)
            if (c)
                c->Spin(false);
    });
    addButton(area, "Stop", "Dừng", 95, -180, QColor(190, 70, 50))->addOnClick([state] {
        for (auto& c : state->columns)
            if (c)
                c->ForceStop();
    });
}

void buildTicker(Layout& screen)
{
    Layout mask = screen.add("TickerMask");
    mask.pos(0, 385).size(1560, 56).rect(QColor(10, 60, 90), 10).clip();
    Layout ticker = mask.add("Ticker");
    ticker.stretch();
    const QStringList start{"Chào mừng đến cổng game!", "Tin chạy qua cửa sổ này", "Dòng mới đến từ máy chủ",
                            "Mỗi dòng đi hết lại quay về"};
    // x is the left edge of the next line. The pivot is on the right edge, so a line is placed at
    // x + w. With w = 300 the first sits at -260 and the next line starts at -160, after a gap of
    // 100.
    double x = -560;
    for (int i = 0; i < start.size(); ++i) {
        Layout item = ticker.add(QStringLiteral("Line%1").arg(i));
        item.pivot(1, 0.5).size(420, 50).plainText(start[i], 26, QColor(240, 230, 180), Qt::AlignLeft | Qt::AlignVCenter);
        auto* text = item.node()->getComponent<engine::Text>();
        // The width of 420 is only a start: the real one is measured from the text, rounded up
        // with 2 to spare, so lines of different length keep equal gaps.
        const double w = std::ceil(text->preferredSize(0).width()) + 2;
        item.size(w, 50).pos(x + w, 0);
        x += w + 100;
    }
    auto* loop = ticker.component<ui::LoopText>();
    loop->setMaskPanel(mask);
    loop->setDirection(QPointF(-1, 0));
    loop->setSpeed(QPointF(160, 0));
    // A demo has no login; the server's lines are given at once, one of them with tags that
    // must show as typed.
    loop->setLoginCheck([] { return true; });
    loop->OnLoginSuccess({"Hũ nổ: 1.250.000 chip", "Sự kiện cuối tuần: nạp thẻ tặng 20%",
                          "Tin từ người chơi: <b>không phải chữ đậm</b> & <color=red>không đỏ</color>",
                          "Bảo trì lúc 2 giờ sáng"});
}

void buildLinkLabel(Layout& screen)
{
    Layout area = screen.add("Links");
    area.pos(370, 190).size(860, 250).rect(kPanel, 16);
    area.add("Title").pos(0, 95).size(820, 40).text("<b>Nhãn liên kết</b> (chạm để mở)", 28, kLabel);
    Layout label = area.add("Label");
    label.pos(0, 10).size(800, 110);
    auto* link = label.component<ui::LinkUGUIText>(
        "Tin hệ thống: xem https://example.com và https://example.com/tin-tuc, hoặc www.example.org. "
        "Chữ <b>này</b> không phải markup.",
        26);
    Layout status = area.add("Opened");
    status.pos(0, -90).size(820, 36).text("Chưa mở liên kết nào", 22, QColor(140, 200, 255));
    // Held weakly, as the link's handler may outlive the status text.
    const engine::Weak<engine::Text> shown(status.node()->getComponent<engine::Text>());
    link->onClicked().subscribe(link, [shown](const QString& address) {
        const bool opened = ui::openLinkAddress(address);
        // The status text reads markup, so the address is escaped to show a & or < in it as typed.
        if (engine::Text* t = shown.get())
            t->setText((opened ? QStringLiteral("Đã mở: ") : QStringLiteral("Không mở được: ")) + engine::escapeMarkup(address));
    });

    Layout typing = screen.add("Typewriter");
    // The empty text sets size, colour and alignment; the sentence itself goes to the typing
    // component below.
    typing.pos(370, 30).size(860, 50).plainText("", 26, QColor(180, 240, 190), Qt::AlignLeft | Qt::AlignVCenter);
    auto* typer = typing.component<ui::TypeOutScript>();
    typer->setFinalText("Máy đánh chữ: từng chữ hiện ra một...");
    typer->setTypeRate(0.06);
}

// Returns the window's Touchable, which does not make the window part of the shared dragging until
// it is in the manager's list.
ui::Touchable* buildWindow(Layout& screen, const QString& name, const QString& title, double x, const QColor& c)
{
    Layout window = screen.add(name);
    window.pos(x, -270).size(330, 210).rect(c, 14);
    window.add("Title").pos(0, 60).size(300, 50).text(QStringLiteral("<b>%1</b>").arg(title), 30);
    window.add("Hint").pos(0, -20).size(300, 80).text("Kéo bằng một ngón;\nhai cửa sổ cùng lúc", 22, kLabel);
    return window.component<ui::Touchable>();
}

} // namespace

void buildBehavioursDemo(engine::Node& root)
{
    Layout screen(&root, "BehavioursDemo");
    screen.stretch().rect(kBackground);
    buildTicker(screen);
    buildReels(screen);
    buildLinkLabel(screen);
    ui::Touchable* first = buildWindow(screen, "Window1", "Cửa sổ 1", 170, QColor(120, 60, 140));
    ui::Touchable* second = buildWindow(screen, "Window2", "Cửa sổ 2", 570, QColor(40, 110, 120));
    // One manager on the screen gets both windows, so they must be built first; another draggable
    // window has to be added to this list.
    screen.component<ui::MultipleManager>()->setDraggableMiniGameList({first, second});
}

} // namespace app
