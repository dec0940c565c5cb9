/*
 * Builds the button, body text and titled panel that the overlay's panels share. Each helper adds
 * a child to the given parent and returns a handle for the caller to fill or bind. Positions count
 * from the parent's centre with y upwards.
 */
#include "entry/shell_style.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace entry::style {

engine::Button* addButton(engine::Layout& parent, const QString& name, const QString& caption, double x, double y,
                          const QColor& color, double width)
{
    engine::Layout b = parent.add(name);
    b.pos(x, y).size(width, kButtonHeight).rect(color, 14);
    auto* button = b.component<engine::Button>();
    b.add("Caption").stretch().text(caption, 28, Qt::white);
    return button;
}

engine::Text* addBodyText(engine::Layout& parent, double y, double width, double height, int alignment, int fontSize)
{
    engine::Layout t = parent.add("Text");
    // Starts empty; the caller sets the text through the returned pointer.
    t.pos(0, y).size(width, height).plainText(QString(), fontSize, kBody, alignment);
    return t.node()->getComponent<engine::Text>();
}

engine::Layout addTitledPanel(engine::Layout& parent, const QString& name, double width, double height,
                              const QString& title)
{
    engine::Layout panel = parent.add(name);
    // Inactive from the start, so the owner has to activate it.
    panel.size(width, height).rect(kPanel, 24).active(false);
    // For a height of 400 the title is centred at 150 and spans 120 to 180, 20 below the top edge.
    panel.add("Title").pos(0, height / 2 - 50).size(width - 60, 60).text(title, 34, kTitle);
    return panel;
}

} // namespace entry::style
