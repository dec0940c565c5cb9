/*
 * Holds the building blocks the board popups share: a hidden panel with a title, a label with its
 * value, and a close button. Places are worked out from the sizes passed in, measured from the
 * parent's middle.
 */
#include "games/boards/common/popup_pieces.h"

#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "entry/floating_cover.h"
#include "games/boards/common/board_style.h"

namespace games::boards::popup {

engine::Layout addPanel(engine::Layout& parent, const QString& name, double width, double height, const QString& title)
{
    engine::Layout panel = parent.add(name);
    // The panel starts both inactive and at kHiddenY, so a popup has to be activated and moved to
    // be seen.
    panel.pos(0, kHiddenY).size(width, height).rect(look::kPanel, 24).active(false);
    // The shell's floating buttons step aside while a popup is up.
    panel.component<entry::FloatingCover>();
    panel.add("Title").pos(0, height / 2 - 48).size(width - 200, 56).text(title, 34, entry::style::kTitle);
    return panel;
}

engine::Text* addValueLine(engine::Layout& parent, const QString& name, const QString& label, double x, double y,
                           double width)
{
    engine::Layout line = parent.add(name);
    line.pos(x, y).size(width, 44);
    engine::Text* value = nullptr;
    line.inside([&](engine::Layout& l) {
        // Label and value take half the line each: for a width of 460 they are 230 wide, at x -115
        // and 115.
        l.add("Label").pos(-width / 4, 0).size(width / 2, 44).text(label, 24, look::kMuted, Qt::AlignLeft | Qt::AlignVCenter);
        engine::Layout v = l.add("Value");
        v.pos(width / 4, 0).size(width / 2, 44).plainText(QString(), 26, entry::style::kBody,
                                                           Qt::AlignLeft | Qt::AlignVCenter);
        // The callback has run by the time inside returns, which is why value can be returned
        // below.
        value = v.node()->getComponent<engine::Text>();
    });
    return value;
}

engine::Button* addClose(engine::Layout& panel, double width, double height)
{
    engine::Layout b = panel.add("Close");
    // A corner radius of half the 64 side makes the button a circle.
    b.pos(width / 2 - 50, height / 2 - 50).size(64, 64).rect(entry::style::kCancelButton, 32);
    auto* button = b.component<engine::Button>();
    b.add("Caption").stretch().text(QStringLiteral("X"), 30, Qt::white);
    return button;
}

} // namespace games::boards::popup
