/*
 * Builds the widgets for reviewing a game: a strip of playback buttons, a dimming layer, and one
 * popup each for the start and the end. All of it starts hidden, and the pointers are handed back
 * in ReviewWidgets for other code to show and wire up. Both popups come from one helper and differ
 * in name, title and the slots they fill.
 */
#include "games/boards/common/review_layout.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "entry/shell_style.h"
#include "games/boards/common/board_style.h"
#include "games/boards/common/popup_pieces.h"

namespace games::boards {

namespace {

constexpr double kPopupWidth = 760;
constexpr double kPopupHeight = 460;
constexpr double kControlWidth = 84;
// Buttons 84 wide at a step of 92 leave 8 between neighbours.
constexpr double kControlStep = 92;

engine::Text* addText(engine::Layout& parent, const char* name, double y, double height, int font)
{
    engine::Layout line = parent.add(name);
    line.pos(0, y).size(kPopupWidth - 80, height).text(QString(), font, entry::style::kBody);
    return line.node()->getComponent<engine::Text>();
}

// The two texts and the button are returned through the reference parameters, so the caller passes
// the very slots of ReviewWidgets to be filled.
engine::Node* addPopup(engine::Layout& screen, const QString& name, const QString& title, engine::Text*& top,
                       engine::Text*& bottom, engine::Button*& close)
{
    engine::Layout popup = popup::addPanel(screen, name, kPopupWidth, kPopupHeight, title);
    popup.inside([&](engine::Layout& p) {
        top = addText(p, "Top", 110, 120, 28);
        bottom = addText(p, "Bottom", -40, 170, 24);
        close = entry::style::addButton(p, QStringLiteral("Close"), QStringLiteral("Đóng"), 0, -175,
                                        entry::style::kOkButton, 220);
    });
    popup.node()->setActive(false);
    return popup;
}

} // namespace

ReviewWidgets buildReviewLayout(engine::Node& root)
{
    ReviewWidgets w;
    engine::Layout screen(&root);
    // Beside the board between the captured rows, below the chat button; the table's action
    // buttons are hidden in a review.
    engine::Layout media = screen.add("ReviewMedia");
    // Five steps plus 12 make the strip 472 wide; the buttons cover 452 of it, which leaves 10 at
    // either end.
    media.pos(610, 20).size(5 * kControlStep + 12, 200).active(false);
    w.media = media;
    media.inside([&](engine::Layout& m) {
        using entry::style::addButton;
        // Slot 2 is the middle: slots 0 to 4 fall at x -184, -92, 0, 92 and 184.
        const auto x = [](int i) { return (i - 2) * kControlStep; };
        w.first = addButton(m, QStringLiteral("first"), QStringLiteral("Đầu"), x(0), 40, look::kButton, kControlWidth);
        w.pre = addButton(m, QStringLiteral("pre"), QStringLiteral("Lùi"), x(1), 40, look::kButton, kControlWidth);
        w.play = addButton(m, QStringLiteral("play"), QStringLiteral("Chạy"), x(2), 40, entry::style::kOkButton,
                           kControlWidth);
        // Pause shares slot 2 with play, so the two cover each other unless just one of them is
        // active.
        w.pause = addButton(m, QStringLiteral("pause"), QStringLiteral("Dừng"), x(2), 40, entry::style::kCancelButton,
                            kControlWidth);
        w.next = addButton(m, QStringLiteral("next"), QStringLiteral("Tới"), x(3), 40, look::kButton, kControlWidth);
        w.last = addButton(m, QStringLiteral("last"), QStringLiteral("Cuối"), x(4), 40, look::kButton, kControlWidth);
        // The info button has a row of its own below the five, so it can be wider than a slot.
        w.info = addButton(m, QStringLiteral("info"), QStringLiteral("Thông tin"), 0, -50, look::kButton, 220);
    });
    w.dim = screen.add("ReviewDim").stretch().rect(entry::style::kDim).active(false);
    // The start popup takes texts 0 and 1, the end popup 2 and 3, with the upper text first in
    // each pair.
    w.startPopup = addPopup(screen, QStringLiteral("ReviewStart"), QStringLiteral("Xem lại ván đấu"), w.texts[0],
                            w.texts[1], w.closeStart);
    w.endPopup = addPopup(screen, QStringLiteral("ReviewEnd"), QStringLiteral("Kết thúc ván đấu"), w.texts[2],
                          w.texts[3], w.closeEnd);
    return w;
}

} // namespace games::boards
